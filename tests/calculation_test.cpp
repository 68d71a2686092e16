#include <optional>
#include <string>

#include "app_fixture.h"
#include "core/calculation.h"
#include "core/calendar.h"
#include "core/result_lines.h"

namespace korvel::test {

namespace {

struct Start {
  LocalTime at;
  std::optional<std::string> deltaT;     // typed into the Delta-T field, the automatic box cleared
  std::optional<std::string> reference;  // typed into the reference field
};

// The window started at the instant with the options, then 月齢推算 (or 基準指定
// where the fraction already reads zero) when `age`. The new moon, when found.
std::optional<LocalTime> windowAt(App& a, HeadlessPlatform& platform, const Start& s, bool age) {
  platform.clock = s.at;
  a.Form_Load();
  if (s.deltaT) {
    a.Check3.setValue(0);
    a.Text12.setText(*s.deltaT);
  }
  if (s.reference) a.Text13.setText(*s.reference);
  a.recalc();
  if (!age) return std::nullopt;
  if (a.Text11.value() == 0) {
    a.Command20_Click();
    a.recalc();
    return a.instant();
  }
  a.agecalc();
  return a.searchStop;
}

core::ResultTexts textsOf(const App& a) {
  return {a.Text12.text(), a.Text4.text(),  a.Text5.text(),  a.Text15.text(), a.Text6.text(), a.Text20.text(),
          a.Text16.text(), a.Text10.text(), a.Text11.text(), a.Text13.text(), a.Text14.text()};
}

void expectSame(const core::ResultTexts& a, const core::ResultTexts& b, const std::string& where) {
  EXPECT_EQ(a.deltaT, b.deltaT) << where;
  EXPECT_EQ(a.julianDay, b.julianDay) << where;
  EXPECT_EQ(a.sunLongitude, b.sunLongitude) << where;
  EXPECT_EQ(a.sunDistance, b.sunDistance) << where;
  EXPECT_EQ(a.moonLongitude, b.moonLongitude) << where;
  EXPECT_EQ(a.moonLatitude, b.moonLatitude) << where;
  EXPECT_EQ(a.moonDistance, b.moonDistance) << where;
  EXPECT_EQ(a.phaseAngle, b.phaseAngle) << where;
  EXPECT_EQ(a.fraction, b.fraction) << where;
  EXPECT_EQ(a.reference, b.reference) << where;
  EXPECT_EQ(a.age, b.age) << where;
}

std::string text(const std::optional<LocalTime>& t) { return t ? core::instantText(*t) : "none"; }

}  // namespace

// The computation of one instant on numbers (what korvel-cli calc prints)
// shows what the window shows started at that instant, and its new-moon
// search on numbers stops where the window's search on its fields stops.
TEST(Calculation, ShowsWhatTheWindowShows) {
  const Start starts[] = {
      {{2024, 7, 5, 8, 9, 3}, std::nullopt, std::nullopt},
      {{2000, 1, 1, 12, 0, 0}, std::nullopt, std::nullopt},
      {{2000, 1, 1, 12, 0, 0}, "-5", "2451520.5"},
      {{2024, 3, 1, 0, 0, 30}, "69.25", "1e7"},
      {{1900, 3, 1, 0, 0, 0}, std::nullopt, std::nullopt},
      // The search crosses into 1934, where the automatic Delta-T keeps the
      // text the field has.
      {{1935, 1, 3, 0, 0, 0}, std::nullopt, std::nullopt},
      // The search crosses a year, the automatic Delta-T following it.
      {{2001, 1, 2, 0, 0, 0}, std::nullopt, std::nullopt},
      // No new moon within the years computed: the search gives up.
      {{1583, 1, 10, 0, 0, 0}, std::nullopt, std::nullopt},
      {{32767, 12, 31, 23, 59, 59}, "1000000000", std::nullopt},
      // A Delta-T beyond any number is refused: the field keeps its text.
      {{2024, 7, 5, 8, 9, 3}, "1e999", std::nullopt},
  };
  for (const Start& s : starts) {
    for (const bool age : {false, true}) {
      HeadlessPlatform platform;
      App app(platform);
      const std::optional<LocalTime> windowNewMoon = windowAt(app, platform, s, age);
      core::Calculation calculation;
      calculation.startAt(s.at, s.deltaT, s.reference);
      const std::optional<LocalTime> newMoon = age ? calculation.referToLastNewMoon() : std::nullopt;
      const std::string where = core::instantText(s.at) + (age ? " --age" : "");
      EXPECT_EQ(text(newMoon), text(windowNewMoon)) << where;
      expectSame(calculation.texts(), textsOf(app), where);
      EXPECT_EQ(calculation.state().jd, app.calculation().state().jd) << where;
      EXPECT_EQ(calculation.state().deltat, app.calculation().state().deltat) << where;
      EXPECT_EQ(core::instantText(calculation.instant()), core::instantText(app.instant())) << where;
    }
  }
}

// At the new moon itself the fraction already reads zero: the instant
// becomes the reference without a search, in both.
TEST(Calculation, AtTheNewMoonTheInstantIsTheReference) {
  core::Calculation before;
  before.startAt({2000, 1, 10, 0, 0, 0}, std::nullopt, std::nullopt);
  const std::optional<LocalTime> newMoon = before.referToLastNewMoon();
  ASSERT_TRUE(newMoon);
  HeadlessPlatform platform;
  App app(platform);
  const Start at{*newMoon, std::nullopt, std::nullopt};
  ASSERT_EQ(windowAt(app, platform, at, true).has_value(), true);
  ASSERT_EQ(app.Text11.value(), 0);
  core::Calculation calculation;
  calculation.startAt(*newMoon, std::nullopt, std::nullopt);
  EXPECT_EQ(text(calculation.referToLastNewMoon()), text(newMoon));
  expectSame(calculation.texts(), textsOf(app), core::instantText(*newMoon));
  EXPECT_EQ(calculation.texts().reference, calculation.texts().julianDay);
}

}  // namespace korvel::test

namespace korvel::test {

namespace {

struct Stepping {
  LocalTime at;
  int unit;     // 1 year, 2 month, 3 day, 7 hour, 8 minute, 9 second
  int step;     // signed: negative runs into the past
  bool rebase;  // 朔月自動基準化
};

// The window's continuous calculation: started at the instant, the unit,
// the step and the direction chosen, a tick at a time; each line as the
// output file writes it, with the reference.
std::vector<std::string> windowLines(const Stepping& s, int ticks) {
  HeadlessPlatform platform;
  App app(platform);
  const Start start{s.at, std::nullopt, std::nullopt};
  windowAt(app, platform, start, false);
  if (s.rebase) {
    if (app.Text11.value() == 0) app.Command20_Click();
    app.Check1.setValue(1);
    app.recalc();
  }
  core::OptionButton* units[10] = {nullptr, &app.Option3, &app.Option4, &app.Option5, nullptr,
                                   nullptr, nullptr,      &app.Option6, &app.Option7, &app.Option8};
  units[s.unit]->select();
  if (s.step < 0) app.Option9.select();
  app.Text17.setText(std::to_string(std::abs(s.step)));
  app.startContinuous();
  std::vector<std::string> lines;
  for (int n = 0; n < ticks; ++n) {
    if (n > 0) app.Timer1_Timer();
    lines.push_back(app.fileLineText("csv") + " ref" + app.Text13.text());
  }
  return lines;
}

// The same on the calculation alone, as korvel-cli table steps it.
std::vector<std::string> calculationLines(const Stepping& s, int ticks) {
  core::Calculation calculation;
  calculation.startAt(s.at, std::nullopt, std::nullopt);
  if (s.rebase) calculation.referToLastNewMoon();
  const core::ResultLines lines(calculation);
  std::vector<std::string> out;
  for (int n = 0; n < ticks; ++n) {
    if (n > 0) {
      EXPECT_TRUE(calculation.step(s.unit, s.step));
      calculation.calculate();
      if (s.rebase) calculation.keepReferenceCurrent();
    }
    out.push_back(lines.fileLine("csv") + " ref" + calculation.texts().reference);
  }
  return out;
}

}  // namespace

// Stepped on its own, the calculation carries, reads and re-bases as the
// window's fields do tick by tick: every line and reference the same,
// through month ends, 29 February, years, the turn of a century and steps
// of up to an hour of seconds.
TEST(Calculation, StepsAsTheWindowsContinuousCalculation) {
  const Stepping cases[] = {
      {{2024, 1, 31, 0, 0, 0}, 2, 1, false},   // 31 February, then the carries
      {{2024, 2, 29, 12, 0, 0}, 1, 1, false},  // a leap day a year on: 1 March
      {{2023, 12, 29, 6, 0, 0}, 2, 2, false},  // a month step into a leap February
      {{2023, 1, 29, 6, 0, 0}, 2, 1, false},   // 29 February of a common year kept
      {{2000, 3, 1, 0, 0, 0}, 3, -1, false},   // back over a leap day
      {{1999, 12, 31, 23, 59, 0}, 9, 3600, false},
      {{2001, 1, 1, 0, 0, 0}, 8, -37, false},
      {{2026, 6, 30, 22, 0, 0}, 7, 5, true},  // the reference follows the new moons
      {{2026, 12, 1, 0, 0, 0}, 3, 1, true},
      {{1935, 1, 20, 0, 0, 0}, 3, -2, true},  // back over 1934, where Delta-T stops following
      {{2100, 2, 27, 0, 0, 0}, 3, 1, false},  // 2100 is no leap year
  };
  for (const Stepping& s : cases) {
    const std::string where = core::instantText(s.at) + " unit " + std::to_string(s.unit) + " step " +
                              std::to_string(s.step) + (s.rebase ? " rebase" : "");
    const std::vector<std::string> window = windowLines(s, 40);
    const std::vector<std::string> calculation = calculationLines(s, 40);
    ASSERT_EQ(window.size(), calculation.size()) << where;
    for (std::size_t n = 0; n < window.size(); ++n) EXPECT_EQ(calculation[n], window[n]) << where << " line " << n;
  }
}

// A step that would leave the range the program computes is refused and
// moves nothing.
TEST(Calculation, AStepPastTheRangeMovesNothing) {
  core::Calculation calculation;
  calculation.startAt({32767, 12, 31, 23, 0, 0}, std::nullopt, std::nullopt);
  EXPECT_FALSE(calculation.step(7, 1));
  EXPECT_FALSE(calculation.step(2, 1));
  EXPECT_EQ(calculation.entered().year(), "32767");
  EXPECT_TRUE(calculation.step(8, 59));
  EXPECT_EQ(calculation.entered().minute(), "59");
  calculation.startAt({1583, 1, 1, 0, 0, 0}, std::nullopt, std::nullopt);
  EXPECT_FALSE(calculation.step(9, -1));
  EXPECT_TRUE(calculation.step(1, 1));
}

// Listeners hear each calculation, not the search's light steps; one that
// leaves is not told again; an instant set from outside reaches the main
// window's fields as a typed date and 推算 would.
TEST(Calculation, TellsItsListeners) {
  HeadlessPlatform platform;
  platform.clock = {2025, 7, 10, 21, 30, 15};
  App app(platform);
  app.Form_Load();
  int calculated = 0;
  const int key = app.calculation().onCalculated([&] { ++calculated; });
  app.agecalc();  // the search's steps are light: no calculation told
  EXPECT_EQ(calculated, 0);
  app.Command1_Click();
  EXPECT_EQ(calculated, 1);
  app.calculation().setDate(2025, 2, 31);  // the fields carry it to 3 March
  EXPECT_EQ(calculated, 2);
  EXPECT_EQ(core::instantText(app.instant()), "2025-03-03 21:30:15");
  EXPECT_EQ(app.Text2.text(), "3");
  EXPECT_EQ(app.Text3.text(), "3");
  EXPECT_EQ(app.Text7.text(), "21");
  app.calculation().forget(key);
  app.Command1_Click();
  EXPECT_EQ(calculated, 2);
}

}  // namespace korvel::test
