#include "sky/koyomi.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "astro/series.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/phases.h"
#include "sky/search.h"
#include "sky/time.h"

namespace korvel::sky {

namespace {

// The Sun's mean rate in longitude, degrees a day.
constexpr double kSunRate = 360.0 / 365.2422;
// How closely a term is found: about 0.1 s.
constexpr double kToleranceDays = 1e-6;

double jdUTOfJstMidnight(std::int64_t day) { return kUnixEpochJd + static_cast<double>(day) - kJstOffsetDays; }

// The Sun's apparent longitude, which decides, and the program's own
// series, which is cheaper and close to it (within a minute or two of
// time), to come near a crossing first.
double apparentSun(double jdUT, std::optional<double> deltaT) {
  return apparentSunLongitudeDeg(instantAt(jdUT, deltaT));
}
double seriesSun(double jdTT) { return astro::sunLongitude(centuriesTT(jdTT)); }

// The instant near `guess` at which the Sun's longitude reaches `target`.
// Secant steps on the series close in; one step on the apparent longitude
// corrects for what the series leaves out (aberration, nutation); the one
// root finder settles the crossing of the apparent longitude inside a
// bracket around it.
double sunCrossingNear(double target, double guess, std::optional<double> deltaT) {
  const double deltaTDays = deltaT.value_or(modernDeltaTSeconds(decimalYearOf(guess))) / 86400.0;
  const auto series = [&](double jdUT) { return wrap180(seriesSun(jdUT + deltaTDays) - target); };
  double t0 = guess, f0 = series(t0);
  double t1 = t0 - f0 / kSunRate;
  double rate = kSunRate;
  for (int i = 0; i < 8 && std::abs(t1 - t0) > 1e-5; ++i) {
    const double f1 = series(t1);
    const double r = (f1 - f0) / (t1 - t0);
    if (r > 0.5 * kSunRate && r < 2 * kSunRate) rate = r;
    t0 = t1, f0 = f1;
    t1 = t1 - f1 / rate;
  }
  const auto apparent = [&](double jdUT) { return wrap180(apparentSun(jdUT, deltaT) - target); };
  const double t = t1 - apparent(t1) / rate;
  // The step lands within a few milliseconds: a bracket narrower than the
  // tolerance is only checked for the sign change; wider ones are searched.
  for (double half = 0.45 * kToleranceDays; half < 20; half *= 16) {
    if (const auto root = findRoot(apparent, t - half, t + half, kToleranceDays)) return *root;
  }
  return t;  // not reached for an increasing angle
}

// Every crossing of the given longitudes (sorted, in [0, 360)) by the Sun
// on the dates [firstDay, endDay), in order, each with the target's index.
std::vector<std::pair<int, double>> sunCrossings(const std::vector<double>& targets, std::int64_t firstDay,
                                                 std::int64_t endDay, std::optional<double> deltaT) {
  std::vector<std::pair<int, double>> out;
  if (targets.empty() || endDay <= firstDay) return out;
  const double start = jdUTOfJstMidnight(firstDay);
  const double end = jdUTOfJstMidnight(endDay);
  const double a0 = wrap360(seriesSun(start + deltaT.value_or(modernDeltaTSeconds(decimalYearOf(start))) / 86400.0));
  // The first target at or after the longitude at the start.
  std::size_t k = static_cast<std::size_t>(std::lower_bound(targets.begin(), targets.end(), a0) - targets.begin());
  if (k == targets.size()) k = 0;
  double previousTime = start, previousAngle = a0;
  for (bool first = true;; first = false) {
    const double target = targets[k];
    double ahead = wrap360(target - previousAngle);
    // A single target comes round again a whole turn later.
    if (!first && ahead == 0) ahead = 360;
    const double guess = previousTime + ahead / kSunRate;
    const double t = sunCrossingNear(target, guess, deltaT);
    if (t >= end) break;
    if (t >= start) out.emplace_back(static_cast<int>(k), t);
    previousTime = std::max(t, previousTime);
    previousAngle = target;
    k = (k + 1) % targets.size();
  }
  return out;
}

std::vector<double> everyDegrees(double step) {
  std::vector<double> out;
  for (double a = 0; a < 360; a += step) out.push_back(a);
  return out;
}

// The phases of the given quarters (kAllQuarters, kNewMoonsOnly ...) on the
// dates [firstDay, endDay).
std::vector<MoonPhase> phasesOn(std::int64_t firstDay, std::int64_t endDay, unsigned quarters,
                                std::optional<double> deltaT) {
  if (endDay <= firstDay) return {};
  return principalPhasesBetween(jdUTOfJstMidnight(firstDay), jdUTOfJstMidnight(endDay), quarters, deltaT);
}

// Longitudes that fix the 雑節 besides the terms.
const std::vector<int> kZassetsuLongitudes = {27, 80, 100, 117, 207, 297};

}  // namespace

std::vector<SunCrossing> sunCrossingsBetween(std::int64_t firstDay, std::int64_t endDay,
                                             const std::vector<int>& longitudesDeg,
                                             std::optional<double> fixedDeltaTSeconds) {
  std::vector<int> sorted = longitudesDeg;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<double> targets(sorted.begin(), sorted.end());
  std::vector<SunCrossing> out;
  for (const auto& [k, t] : sunCrossings(targets, firstDay, endDay, fixedDeltaTSeconds))
    out.push_back({sorted[static_cast<std::size_t>(k)], t});
  return out;
}

std::vector<SolarTerm> solarTermsBetween(std::int64_t firstDay, std::int64_t endDay,
                                         std::optional<double> fixedDeltaTSeconds) {
  std::vector<SolarTerm> out;
  for (const auto& [k, t] : sunCrossings(everyDegrees(15), firstDay, endDay, fixedDeltaTSeconds)) out.push_back({k, t});
  return out;
}

const char* moonPhaseName(int quarter) {
  static const char* const kNames[] = {"新月", "上弦", "満月", "下弦"};
  return kNames[quarter & 3];
}

std::vector<MoonPhase> moonPhasesBetween(std::int64_t firstDay, std::int64_t endDay,
                                         std::optional<double> fixedDeltaTSeconds) {
  return phasesOn(firstDay, endDay, kAllQuarters, fixedDeltaTSeconds);
}

std::vector<KoyomiDay> koyomiBetween(std::int64_t firstDay, std::int64_t endDay, bool withLunar,
                                     std::optional<double> deltaT) {
  if (endDay <= firstDay) throw std::invalid_argument("an empty span of days");
  if (withLunar && firstDay < kFirstLunarDay)
    throw std::invalid_argument("the old calendar is given from 1844-01-01 on");

  // The months of the old calendar are numbered between 冬至 months: new
  // moons and 中気 from the month of the 冬至 before the first day to the
  // month after that of the 冬至 after the last day. For the noon age alone,
  // new moons from a month before.
  std::int64_t spanFrom = firstDay - 31, spanTo = endDay;
  if (withLunar) {
    const auto before = sunCrossingsBetween(firstDay - 370, firstDay + 1, {270}, deltaT);
    // The 冬至 month closing the last year starts after the last day: its
    // 冬至 comes at least a month after it (a month holding the last day
    // would be left unnumbered).
    const auto after = sunCrossingsBetween(endDay + 30, endDay + 400, {270}, deltaT);
    if (!before.empty()) spanFrom = std::min(spanFrom, jstDayOf(before.back().jdUT) - 31);
    if (!after.empty()) spanTo = std::max(spanTo, jstDayOf(after.front().jdUT) + 31);
  }

  // The Sun: the 中気 over the whole span; the other terms and the 雑節's
  // longitudes around the days (彼岸 and 社日 reach 5 days from their term);
  // 立春 up to 230 days before (八十八夜 ... 二百二十日 count from it).
  std::vector<int> chukiLongitudes, otherLongitudes = kZassetsuLongitudes;
  for (int a = 0; a < 360; a += 30) chukiLongitudes.push_back(a);
  for (int a = 15; a < 360; a += 30) otherLongitudes.push_back(a);
  std::vector<SunCrossing> sun =
      sunCrossingsBetween(std::min(spanFrom, firstDay - 6), std::max(spanTo, endDay + 6), chukiLongitudes, deltaT);
  std::vector<ChukiDay> chuki;
  chuki.reserve(sun.size());
  for (const SunCrossing& c : sun) chuki.push_back({c.longitudeDeg, jstDayOf(c.jdUT)});
  for (const auto& part : {sunCrossingsBetween(firstDay - 6, endDay + 6, otherLongitudes, deltaT),
                           sunCrossingsBetween(firstDay - 230, firstDay - 6, {315}, deltaT)})
    sun.insert(sun.end(), part.begin(), part.end());
  std::sort(sun.begin(), sun.end(), [](const SunCrossing& a, const SunCrossing& b) { return a.jdUT < b.jdUT; });

  // The Moon: new moons over the span, the other phases on the days.
  const std::vector<MoonPhase> newMoons = phasesOn(spanFrom, spanTo, kNewMoonsOnly, deltaT);
  std::vector<MoonPhase> phases;
  for (const MoonPhase& p : newMoons)
    if (jstDayOf(p.jdUT) >= firstDay && jstDayOf(p.jdUT) < endDay) phases.push_back(p);
  for (const MoonPhase& p : phasesOn(firstDay, endDay, kAllQuarters & ~kNewMoonsOnly, deltaT)) phases.push_back(p);
  std::sort(phases.begin(), phases.end(), [](const MoonPhase& a, const MoonPhase& b) { return a.jdUT < b.jdUT; });

  std::vector<LunarMonth> months;
  if (withLunar) {
    std::vector<std::int64_t> newMoonDays;
    newMoonDays.reserve(newMoons.size());
    for (const MoonPhase& p : newMoons) newMoonDays.push_back(jstDayOf(p.jdUT));
    months = numberLunarMonths(newMoonDays, chuki);
  }
  const std::vector<NamedDay> zassetsu = zassetsuDays(sun);

  std::vector<KoyomiDay> out;
  out.reserve(static_cast<std::size_t>(endDay - firstDay));
  std::size_t monthAt = 0, moonAt = 0, phaseAt = 0, sunAt = 0, zassetsuAt = 0;
  for (std::int64_t d = firstDay; d < endDay; ++d) {
    KoyomiDay k;
    k.day = d;
    const LocalTime date = civilFromDays(d);
    k.year = date.year, k.month = date.month, k.dayOfMonth = date.day;
    k.weekday = static_cast<int>(((d + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday

    while (monthAt + 1 < months.size() && months[monthAt + 1].firstDay <= d) ++monthAt;
    if (monthAt < months.size() && months[monthAt].firstDay <= d &&
        (monthAt + 1 < months.size() || d - months[monthAt].firstDay < 30)) {
      const LunarMonth& m = months[monthAt];
      k.lunar = LunarDate{m.number, m.leap, static_cast<int>(d - m.firstDay) + 1, m.byWinterSolsticeAlone};
      k.rokuyo = rokuyoIndex(m.number, k.lunar->day);
      k.tide = tideOfLunarDay(k.lunar->day);
      if (const char* e = lunarEventName(m.number, m.leap, k.lunar->day)) k.events.push_back(e);
    }

    const double noon = jdUTOfJstNoon(d);
    while (moonAt + 1 < newMoons.size() && newMoons[moonAt + 1].jdUT <= noon) ++moonAt;
    if (moonAt < newMoons.size() && newMoons[moonAt].jdUT <= noon) k.noonAge = noonAge(newMoons[moonAt].jdUT, d);

    while (phaseAt < phases.size() && jstDayOf(phases[phaseAt].jdUT) < d) ++phaseAt;
    if (phaseAt < phases.size() && jstDayOf(phases[phaseAt].jdUT) == d) k.phase = phases[phaseAt];

    while (sunAt < sun.size() && jstDayOf(sun[sunAt].jdUT) < d) ++sunAt;
    for (std::size_t i = sunAt; i < sun.size() && jstDayOf(sun[i].jdUT) == d; ++i)
      if (sun[i].longitudeDeg % 15 == 0) k.terms.push_back({sun[i].longitudeDeg / 15, sun[i].jdUT});

    while (zassetsuAt < zassetsu.size() && zassetsu[zassetsuAt].day < d) ++zassetsuAt;
    for (std::size_t i = zassetsuAt; i < zassetsu.size() && zassetsu[i].day == d; ++i)
      k.zassetsu.push_back(zassetsu[i].name);

    out.push_back(std::move(k));
  }
  return out;
}

ProgramValues noonValues(const KoyomiDay& day) {
  const LocalTime noon{day.year, day.month, day.dayOfMonth, 12, 0, 0};
  return evaluate(noon, modernDeltaTSeconds(day.year + (day.month - 0.5) / 12.0));
}

}  // namespace korvel::sky
