// The principal phases: found where the apparent elongation of the Moon
// from the Sun crosses 0, 90, 180 and 270 degrees (with the modern Delta-T),
// listed without loss or repetition, and refused clearly outside the years
// the program computes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "astro/julian.h"
#include "astro/lunation.h"
#include "cli/phases_format.h"
#include "core/app.h"
#include "core/jst_clock.h"
#include "core/almanac_text.h"
#include "core/phases.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"

namespace korvel::test {
namespace {

using core::LocalTime;
using core::PhaseError;
using core::PhaseKind;
using core::PhaseRangeError;
using core::PrincipalPhase;

bool same(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second;
}

LocalTime shifted(const PrincipalPhase& p, int seconds) { return core::japanStandardTimeAt(p.unixSeconds + seconds); }

// Phase angle minus the target, in -180 ... 180.
double offset(double phase, PhaseKind kind) {
  double g = phase - core::phaseTarget(kind);
  if (g > 180) g -= 360;
  if (g <= -180) g += 360;
  return g;
}

// The apparent elongation (modern Delta-T) lies below the phase one second
// before the reported instant and above it one second after.
double elongationAt(const PrincipalPhase& p, int seconds, PhaseKind kind) {
  const double jdUT = 2440587.5 + static_cast<double>(p.unixSeconds + seconds) / 86400.0;
  return offset(sky::apparentElongationDeg(sky::instantAt(jdUT)), kind);
}

void expectCrossing(const PrincipalPhase& p) {
  SCOPED_TRACE(core::instantText(p.time));
  const double before = elongationAt(p, -1, p.kind);
  const double after = elongationAt(p, 1, p.kind);
  const double at = elongationAt(p, 0, p.kind);
  EXPECT_LT(before, 0);
  EXPECT_GT(after, 0);
  // Rounded to the nearest second: the reported second lies nearer the
  // crossing than either neighbour.
  EXPECT_LT(std::fabs(at), -before);
  EXPECT_LT(std::fabs(at), after);
}

TEST(Phases, AYearOfPhasesCrossesTheApparentElongation) {
  const std::vector<PrincipalPhase> year = core::phasesBetween({2027, 1, 1, 0, 0, 0}, {2028, 1, 1, 0, 0, 0});
  ASSERT_EQ(year.size(), 49u);
  for (std::size_t i = 0; i < year.size(); ++i) {
    const PrincipalPhase& p = year[i];
    expectCrossing(p);
    EXPECT_EQ(p.time.year, 2027);
    EXPECT_TRUE(same(core::japanStandardTimeAt(p.unixSeconds), p.time));
    // The modern Delta-T of the crossing: a little above 69 s in 2027.
    EXPECT_GT(p.deltaT, 69);
    EXPECT_LT(p.deltaT, 70);
    const double jdUT = p.jdTT - p.deltaT / 86400;
    EXPECT_NEAR(p.deltaT, sky::modernDeltaTSeconds(sky::decimalYearOf(jdUT)), 1e-6);
    // The Julian day of the crossing agrees with the rounded instant.
    const double jdOfInstant = 2440587.5 + (p.unixSeconds + p.deltaT) / 86400.0;
    EXPECT_NEAR(p.jdTT, jdOfInstant, 0.5 / 86400);
    if (i > 0) {
      // The kinds follow each other in order, 6 to 9 days apart.
      EXPECT_EQ(static_cast<int>(p.kind), (static_cast<int>(year[i - 1].kind) + 1) % 4);
      const double days = (p.unixSeconds - year[i - 1].unixSeconds) / 86400.0;
      EXPECT_GT(days, 6);
      EXPECT_LT(days, 9);
    }
  }
  EXPECT_EQ(year.front().kind, PhaseKind::NewMoon);
  EXPECT_TRUE(same(year.front().time, {2027, 1, 8, 5, 24, 23}));
}

// Principal phases as the national almanac publishes them (Japan Standard
// Time, to the minute), each rounded as the almanac rounds.
TEST(Phases, AlmanacInstantsToTheMinute) {
  struct Row {
    LocalTime from;
    PhaseKind kind;
    const char* minute;
  } const rows[] = {
      // 国立天文台 暦要項 2024, 朔弦望: 朔 9月3日 10:56, 望 9月18日 11:34.
      {{2024, 9, 1, 0, 0, 0}, PhaseKind::NewMoon, "2024-09-03 10:56"},
      {{2024, 9, 15, 0, 0, 0}, PhaseKind::FullMoon, "2024-09-18 11:34"},
      // 国立天文台 暦要項 2026, 朔弦望: 望 1月3日 19:03; the new moon of the
      // annular eclipse of 2月17日 at 21:01.
      {{2026, 1, 1, 0, 0, 0}, PhaseKind::FullMoon, "2026-01-03 19:03"},
      {{2026, 2, 15, 0, 0, 0}, PhaseKind::NewMoon, "2026-02-17 21:01"},
  };
  for (const Row& r : rows) {
    const core::PrincipalPhase p = core::nextPhases(r.from, 1).front();
    EXPECT_EQ(p.kind, r.kind) << r.minute;
    EXPECT_EQ(core::almanacDateTimeText(p.jdTT - p.deltaT / 86400), r.minute);
  }
}

// The program started at an instant, as korvel-cli starts it: the clock
// fills the fields, the automatic Delta-T is on, and the start-up runs the
// recalculation.
class Program {
 public:
  // The phase angle the program shows for the instant.
  double phaseAt(const LocalTime& t) {
    platform_.clock = t;
    app_ = std::make_unique<core::App>(platform_);
    app_->Form_Load();
    return app_->Text10.value();
  }
  double deltaT() const { return app_->Text12.value(); }

 private:
  core::HeadlessPlatform platform_;
  std::unique_ptr<core::App> app_;
};

TEST(Phases, PhaseAngleAtIsWhatTheRecalculationShows) {
  Program program;
  for (const LocalTime t : {LocalTime{1583, 1, 1, 0, 0, 0}, LocalTime{1900, 2, 28, 23, 59, 59},
                            LocalTime{2027, 7, 4, 12, 1, 57}, LocalTime{32767, 12, 31, 23, 59, 59}}) {
    const double shown = program.phaseAt(t);
    const double p = core::phaseAngleAt(t, program.deltaT());
    EXPECT_NEAR(p, shown == 360 ? 0 : shown, 6e-13) << core::instantText(t);
  }
}

TEST(Phases, DeltaTFollowsTheYearUnlessFixed) {
  EXPECT_EQ(astro::automaticDeltaT(1900), 0);
  EXPECT_EQ(astro::automaticDeltaT(1934), 0);
  EXPECT_EQ(astro::automaticDeltaT(1935), 1);
  EXPECT_EQ(astro::automaticDeltaT(2027), 93);
  EXPECT_EQ(sky::modernDeltaTSeconds(2026.2), 69);

  const LocalTime from{2027, 3, 1, 0, 0, 0};
  const auto automatic = core::nextPhases(from, 4);
  const auto none = core::nextPhases(from, 4, 0.0);
  const auto below1 = core::nextPhases(from, 4, 0.75);  // the Delta-T field makes this 0
  const auto large = core::nextPhases(from, 4, 3600.0);
  for (int i = 0; i < 4; ++i) {
    // The same moment of dynamical time, reached 69 s (one hour) earlier on
    // the clock by the larger Delta-T.
    EXPECT_NEAR(static_cast<double>(none[i].unixSeconds - automatic[i].unixSeconds), 69, 1);
    EXPECT_NEAR(static_cast<double>(none[i].unixSeconds - large[i].unixSeconds), 3600, 1);
    EXPECT_NEAR(none[i].jdTT, automatic[i].jdTT, 1e-7);
    EXPECT_EQ(below1[i].unixSeconds, none[i].unixSeconds);
    EXPECT_EQ(none[i].deltaT, 0);
    EXPECT_EQ(large[i].deltaT, 3600);
  }
  for (const double bad : {double(NAN), double(INFINITY), 1e10}) EXPECT_THROW(core::nextPhases(from, 1, bad), PhaseError) << bad;
}

TEST(Phases, FromIsIncludedAndToExcluded) {
  const LocalTime from{2027, 1, 1, 0, 0, 0};
  const PrincipalPhase first = core::nextPhases(from, 1).front();
  // FROM exactly at a phase lists it; one second later it is gone.
  EXPECT_TRUE(same(core::nextPhases(first.time, 1).front().time, first.time));
  EXPECT_TRUE(same(core::phasesBetween(first.time, shifted(first, 1)).front().time, first.time));
  EXPECT_NE(core::nextPhases(shifted(first, 1), 1).front().kind, first.kind);
  // TO exactly at a phase leaves it out.
  EXPECT_TRUE(core::phasesBetween(from, first.time).empty());
  EXPECT_TRUE(core::phasesBetween(first.time, first.time).empty());
  EXPECT_EQ(core::phasesBetween(shifted(first, -1), shifted(first, 1)).size(), 1u);
}

TEST(Phases, SplittingASpanNeitherLosesNorRepeats) {
  const LocalTime a{2026, 12, 20, 0, 0, 0};
  const LocalTime c{2028, 2, 1, 0, 0, 0};
  const auto whole = core::phasesBetween(a, c);
  // Splits at ordinary instants and exactly at, just before and just after phases.
  std::vector<LocalTime> splits = {{2027, 6, 15, 12, 0, 0}, {2027, 12, 31, 23, 59, 59}};
  for (int s : {-1, 0, 1}) splits.push_back(shifted(whole[10], s));
  for (const LocalTime& b : splits) {
    auto joined = core::phasesBetween(a, b);
    const auto rest = core::phasesBetween(b, c);
    joined.insert(joined.end(), rest.begin(), rest.end());
    ASSERT_EQ(joined.size(), whole.size()) << core::instantText(b);
    for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(joined[i].unixSeconds, whole[i].unixSeconds);
  }
  // A count is the head of the span.
  const auto five = core::nextPhases(a, 5);
  ASSERT_EQ(five.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(five[i].unixSeconds, whole[i].unixSeconds);
  EXPECT_TRUE(core::nextPhases(a, 0).empty());
  EXPECT_THROW(core::nextPhases(a, -1), PhaseError);
}

// The walk hands each phase on as it is found: the same phases as the
// lists, and it ends as soon as the taker says so.
TEST(Phases, TheWalkGivesWhatTheListsHold) {
  const LocalTime from{2026, 12, 20, 0, 0, 0};
  const LocalTime to{2028, 2, 1, 0, 0, 0};
  const auto whole = core::phasesBetween(from, to);
  std::vector<std::int64_t> walked;
  core::forEachPhase(from, to, std::nullopt, [&](const PrincipalPhase& p) {
    walked.push_back(p.unixSeconds);
    return true;
  });
  ASSERT_EQ(walked.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(walked[i], whole[i].unixSeconds);
  // Stopped by the taker, in a span and in a count: no error, no more phases.
  for (bool counted : {false, true}) {
    int taken = 0;
    auto takeThree = [&](const PrincipalPhase&) { return ++taken < 3; };
    if (counted)
      core::forEachPhase(from, 10LL, std::nullopt, takeThree);
    else
      core::forEachPhase(from, to, std::nullopt, takeThree);
    EXPECT_EQ(taken, 3);
  }
  // Past the end of the range: the phases inside go out, then the error.
  int inside = 0;
  EXPECT_THROW(core::forEachPhase({32767, 12, 1, 0, 0, 0}, 100LL, std::nullopt,
                                  [&](const PrincipalPhase&) { return ++inside > 0; }),
               PhaseRangeError);
  EXPECT_EQ(inside, 4);
  // An invalid request is refused before any phase.
  EXPECT_THROW(core::forEachPhase(from, {2026, 1, 1, 0, 0, 0}, std::nullopt,
                                  [](const PrincipalPhase&) -> bool { throw std::logic_error("a phase"); }),
               PhaseError);
}

// Brown's lunation number: the new moon of 1923-01-17 begins lunation 1 and
// that of 2000-01-06 lunation 953; the number rises by one at each new moon
// and stays for the quarters, at the start, the middle and the end of the
// years the program computes.
TEST(Phases, LunationNumbersCountNewMoons) {
  EXPECT_EQ(astro::brownLunationNumber(core::nextPhases({1923, 1, 16, 0, 0, 0}, 1).front().jdTT, 0), 1);
  EXPECT_EQ(astro::brownLunationNumber(core::nextPhases({2000, 1, 6, 0, 0, 0}, 1).front().jdTT, 0), 953);
  for (const LocalTime from : {LocalTime{1583, 1, 1, 0, 0, 0}, LocalTime{2027, 1, 1, 0, 0, 0},
                               LocalTime{9999, 6, 1, 0, 0, 0}, LocalTime{32766, 6, 1, 0, 0, 0}}) {
    SCOPED_TRACE(core::instantText(from));
    const auto phases = core::nextPhases(from, 60);
    for (std::size_t i = 1; i < phases.size(); ++i) {
      const long long before = astro::brownLunationNumber(phases[i - 1].jdTT, static_cast<int>(phases[i - 1].kind));
      const long long now = astro::brownLunationNumber(phases[i].jdTT, static_cast<int>(phases[i].kind));
      EXPECT_EQ(now - before, phases[i].kind == PhaseKind::NewMoon ? 1 : 0) << core::instantText(phases[i].time);
    }
  }
}

TEST(Phases, TheDefaultSpanIsOneYear) {
  EXPECT_TRUE(same(core::oneYearFrom({2027, 1, 1, 0, 0, 0}), {2028, 1, 1, 0, 0, 0}));
  EXPECT_TRUE(same(core::oneYearFrom({2024, 2, 29, 6, 30, 0}), {2025, 3, 1, 6, 30, 0}));
  EXPECT_TRUE(same(core::oneYearFrom({2023, 2, 28, 6, 30, 0}), {2024, 2, 28, 6, 30, 0}));
  const auto year = core::phasesOfYearFrom({2027, 1, 1, 0, 0, 0});
  EXPECT_EQ(year.size(), core::phasesBetween({2027, 1, 1, 0, 0, 0}, {2028, 1, 1, 0, 0, 0}).size());
  // A year holds 49 or 50 principal phases, wherever it starts.
  for (int y : {1583, 1900, 2000, 2024, 2100, 5000, 32766}) {
    const auto n = core::phasesOfYearFrom({y, 7, 1, 0, 0, 0}).size();
    EXPECT_TRUE(n == 49 || n == 50) << y << ": " << n;
  }
}

TEST(Phases, ImpossibleRequestsAreRefused) {
  const LocalTime ok{2027, 1, 1, 0, 0, 0};
  for (const LocalTime bad : {LocalTime{2100, 2, 29, 0, 0, 0}, LocalTime{2027, 13, 1, 0, 0, 0},
                              LocalTime{2027, 4, 31, 0, 0, 0}, LocalTime{2027, 1, 0, 0, 0, 0},
                              LocalTime{2027, 1, 1, 24, 0, 0}, LocalTime{2027, 1, 1, 0, 60, 0},
                              LocalTime{2027, 1, 1, 0, 0, -1}}) {
    EXPECT_THROW(core::phasesBetween(bad, {2030, 1, 1, 0, 0, 0}), PhaseError) << core::instantText(bad);
    EXPECT_THROW(core::phasesBetween(ok, bad), PhaseError) << core::instantText(bad);
    EXPECT_THROW(core::nextPhases(bad, 1), PhaseError) << core::instantText(bad);
  }
  try {
    core::phasesBetween(ok, {2026, 12, 31, 23, 59, 59});
    ADD_FAILURE() << "TO before FROM accepted";
  } catch (const PhaseError& e) {
    EXPECT_EQ(std::string(e.what()), "TO 2026-12-31 23:59:59 lies before FROM 2027-01-01 00:00:00");
  }
}

TEST(Phases, TheFirstYearStartsAtItsFirstSecond) {
  try {
    core::nextPhases({1582, 12, 31, 23, 59, 59}, 1);
    ADD_FAILURE() << "a start in 1582 accepted";
  } catch (const PhaseRangeError& e) {
    EXPECT_EQ(std::string(e.what()),
              "FROM 1582-12-31 23:59:59 lies before 1583-01-01 00:00:00, the first instant the program computes");
    EXPECT_TRUE(e.found.empty());
  }
  const auto first = core::nextPhases({1583, 1, 1, 0, 0, 0}, 4);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first.front().time.year, 1583);
  // The modern Delta-T of 1583 (Espenak-Meeus): about two minutes.
  EXPECT_NEAR(first.front().deltaT, 129, 1);
  for (const PrincipalPhase& p : first) expectCrossing(p);
}

TEST(Phases, TheLastYearEndsWithAnErrorNotWithWrongPhases) {
  const LocalTime december{32767, 12, 1, 0, 0, 0};
  const auto inside = core::phasesBetween(december, {32768, 1, 1, 0, 0, 0});
  ASSERT_GE(inside.size(), 3u);
  for (const PrincipalPhase& p : inside) {
    EXPECT_EQ(p.time.year, 32767);
    expectCrossing(p);
  }
  const std::string message =
      "no phase can be computed after 32767-12-31 23:59:59, the last instant the program computes";
  // More phases than the year holds: the ones inside, then the error.
  try {
    core::nextPhases(december, 10);
    ADD_FAILURE() << "phases beyond 32767 reported";
  } catch (const PhaseRangeError& e) {
    EXPECT_EQ(std::string(e.what()), message);
    ASSERT_EQ(e.found.size(), inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) EXPECT_EQ(e.found[i].unixSeconds, inside[i].unixSeconds);
  }
  // The default year from a date in 32767 runs past the end.
  try {
    core::phasesOfYearFrom({32767, 6, 1, 0, 0, 0});
    ADD_FAILURE() << "a year past 32767 reported";
  } catch (const PhaseRangeError& e) {
    EXPECT_EQ(std::string(e.what()), message);
    EXPECT_GT(e.found.size(), 20u);
    EXPECT_EQ(e.found.back().unixSeconds, inside.back().unixSeconds);
  }
  EXPECT_THROW(core::nextPhases({32768, 1, 1, 0, 0, 0}, 1), PhaseRangeError);
  EXPECT_EQ(core::nextPhases(core::lastComputableInstant(), 0).size(), 0u);
}

}  // namespace
}  // namespace korvel::test

// ---- the written forms ---------------------------------------------------------

namespace korvel::test {
namespace {

// Two phases as the engine reports them (the last one in a five-digit year).
std::vector<PrincipalPhase> twoPhases() {
  PrincipalPhase full;
  full.kind = PhaseKind::FullMoon;
  full.jdTT = 2461428.0536805554;
  full.deltaT = 93;
  full.time = {2027, 1, 22, 21, 17, 6};
  full.unixSeconds = 1800620226;
  PrincipalPhase last;
  last.kind = PhaseKind::LastQuarter;
  last.jdTT = 2456123.5;
  last.deltaT = 0;
  last.time = {10000, 1, 2, 3, 4, 5};
  last.unixSeconds = 253402441445;
  return {full, last};
}

TEST(PhasesFormat, TextCsvAndJson) {
  const auto phases = twoPhases();
  EXPECT_EQ(cli::phasesText(phases),
            " 2027-01-22 21:17:06  満月\n"
            "10000-01-02 03:04:05  下弦\n");
  EXPECT_EQ(cli::phasesCsv(phases),
            "phase,name,time,jd_tt,delta_t\n"
            "full_moon,満月,2027-01-22T21:17:06+09:00,2461428.0536805554,93\n"
            "last_quarter,下弦,10000-01-02T03:04:05+09:00,2456123.5,0\n");
  EXPECT_EQ(cli::phasesJson(phases),
            "[\n"
            "  {\"phase\": \"full_moon\", \"name\": \"満月\", \"time\": \"2027-01-22T21:17:06+09:00\", "
            "\"jd_tt\": 2461428.0536805554, \"delta_t\": 93},\n"
            "  {\"phase\": \"last_quarter\", \"name\": \"下弦\", \"time\": \"10000-01-02T03:04:05+09:00\", "
            "\"jd_tt\": 2456123.5, \"delta_t\": 0}\n"
            "]\n");
  EXPECT_EQ(cli::phasesText({}), "");
  EXPECT_EQ(cli::phasesCsv({}), "phase,name,time,jd_tt,delta_t\n");
  EXPECT_EQ(cli::phasesJson({}), "[]\n");
  for (const auto& [kind, key, ja, en] :
       {std::tuple{PhaseKind::NewMoon, "new_moon", "新月", "New moon"},
        std::tuple{PhaseKind::FirstQuarter, "first_quarter", "上弦", "First quarter"},
        std::tuple{PhaseKind::FullMoon, "full_moon", "満月", "Full moon"},
        std::tuple{PhaseKind::LastQuarter, "last_quarter", "下弦", "Last quarter"}}) {
    EXPECT_STREQ(cli::phaseKey(kind), key);
    EXPECT_STREQ(cli::phaseNameJa(kind), ja);
    EXPECT_STREQ(cli::phaseNameEn(kind), en);
  }
  EXPECT_EQ(cli::phaseFormatNamed("ics"), cli::PhaseFormat::Ics);
  EXPECT_EQ(cli::phaseFormatNamed("json"), cli::PhaseFormat::Json);
  EXPECT_FALSE(cli::phaseFormatNamed("JSON"));
  EXPECT_FALSE(cli::phaseFormatNamed(""));
}

TEST(PhasesFormat, IcsEventsAreTimedInUtcWithStableIds) {
  const std::string ics = cli::phasesIcs({twoPhases().front()}, 1767225600);  // 2026-01-01 00:00:00 UTC
  EXPECT_EQ(ics,
            "BEGIN:VCALENDAR\r\n"
            "VERSION:2.0\r\n"
            "PRODID:-//Korvel//korvel-cli moon phases//JA\r\n"
            "CALSCALE:GREGORIAN\r\n"
            "METHOD:PUBLISH\r\n"
            "X-WR-CALNAME:月の満ち欠け (Korvel)\r\n"
            "BEGIN:VEVENT\r\n"
            "UID:full-moon-L1287@korvel\r\n"
            "DTSTAMP:20260101T000000Z\r\n"
            "DTSTART:20270122T121706Z\r\n"
            "SUMMARY:満月 Full moon\r\n"
            "DESCRIPTION:満月 2027-01-22 21:17:06 日本標準時 / Full moon 2027-01-\r\n"
            " 22 21:17:06 JST (JD 2461428.0536805554 TT)\r\n"
            "TRANSP:TRANSPARENT\r\n"
            "END:VEVENT\r\n"
            "END:VCALENDAR\r\n");
  // The same phase gives the same UID whenever it is written, and under
  // another Delta-T, which moves its clock time but not its dynamical time.
  const std::string again = cli::phasesIcs({twoPhases().front()}, 0);
  EXPECT_NE(again.find("UID:full-moon-L1287@korvel\r\n"), std::string::npos);
  const LocalTime from{2027, 1, 1, 0, 0, 0};
  const auto automatic = core::nextPhases(from, 8);
  const auto fixed = core::nextPhases(from, 8, 5000.0);
  const std::string a = cli::phasesIcs(automatic, 0);
  const std::string b = cli::phasesIcs(fixed, 0);
  auto uids = [](const std::string& calendar) {
    std::vector<std::string> all;
    for (std::size_t at = calendar.find("UID:"); at != std::string::npos; at = calendar.find("UID:", at + 1))
      all.push_back(calendar.substr(at, calendar.find("\r\n", at) - at));
    return all;
  };
  EXPECT_EQ(uids(a), uids(b));
  EXPECT_NE(automatic[0].unixSeconds, fixed[0].unixSeconds);
  EXPECT_EQ(cli::phasesIcs({}, 0).find("BEGIN:VEVENT"), std::string::npos);
}

TEST(PhasesFormat, IcsLinesFoldAt75OctetsBetweenCharacters) {
  // Three-octet characters after a seven-octet head: the first line can take
  // 22 of them (73 octets) but not 23 (76).
  std::string line = "SUMMARY";
  for (int i = 0; i < 60; ++i) line += "月";
  const std::string folded = cli::foldIcsLine(line);
  std::string unfolded;
  std::size_t start = 0;
  std::vector<std::string> pieces;
  while (start < folded.size()) {
    const std::size_t end = folded.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    pieces.push_back(folded.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].size(), 7u + 22 * 3);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_LE(pieces[i].size(), 75u);
    if (i > 0) {
      ASSERT_EQ(pieces[i][0], ' ');
      // A continuation starts on a whole character.
      EXPECT_NE(static_cast<unsigned char>(pieces[i][1]) & 0xC0, 0x80);
    }
    unfolded += i > 0 ? pieces[i].substr(1) : pieces[i];
  }
  EXPECT_EQ(unfolded, line);
  // Exactly 75 octets stay on one line; 76 ASCII octets fold after 75.
  EXPECT_EQ(cli::foldIcsLine(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
  EXPECT_EQ(cli::foldIcsLine(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
}

}  // namespace
}  // namespace korvel::test
