#include "sky/koyomi.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/search.h"
#include "sky/time.h"

namespace korvel::sky {

namespace {

// Mean rates of the angles searched, degrees a day: the Sun's longitude and
// the Moon's elongation from the Sun.
constexpr double kSunRate = 360.0 / 365.2422;
constexpr double kElongationRate = 360.0 / 29.530589;
// How closely a crossing is found: about 10 ms.
constexpr double kToleranceDays = 1e-7;

double wrap180(double deg) {
  deg = std::fmod(deg, 360.0);
  if (deg >= 180) deg -= 360;
  if (deg < -180) deg += 360;
  return deg;
}

double wrap360(double deg) {
  deg = std::fmod(deg, 360.0);
  return deg < 0 ? deg + 360 : deg;
}

double jdUTOfJstMidnight(std::int64_t day) { return kJdUnixEpoch + static_cast<double>(day) - kJstOffsetDays; }

double sunLongitudeAt(double jdUT) { return apparentSunLongitudeDeg(instantAt(jdUT)); }
double elongationAt(double jdUT) { return apparentElongationDeg(instantAt(jdUT)); }

// The instant near `guess` at which `angle` (increasing, wrapping at 360)
// reaches `target`: secant steps from the mean rate close in, then the one
// root finder settles it inside a bracket around them.
double crossingNear(const std::function<double(double)>& angle, double target, double guess, double meanRate) {
  const auto f = [&](double jd) { return wrap180(angle(jd) - target); };
  double t0 = guess, f0 = f(t0);
  double t1 = t0 - f0 / meanRate;
  for (int i = 0; i < 3; ++i) {
    const double f1 = f(t1);
    double rate = (f1 - f0) / (t1 - t0);
    if (!(rate > 0.5 * meanRate && rate < 2 * meanRate)) rate = meanRate;
    t0 = t1, f0 = f1;
    t1 = t1 - f1 / rate;
    if (std::abs(t1 - t0) < 1e-5) break;
  }
  for (double half = 2e-4; half < 20; half *= 8) {
    if (const auto root = findRoot(f, t1 - half, t1 + half, kToleranceDays)) return *root;
  }
  return t1;  // not reached for a monotonic angle
}

// Every crossing of the targets (sorted, in [0, 360)) by an increasing angle
// on the dates [firstDay, endDay), in order, each with the target's index.
std::vector<std::pair<int, double>> crossings(const std::function<double(double)>& angle, double meanRate,
                                              const std::vector<double>& targets, std::int64_t firstDay,
                                              std::int64_t endDay) {
  std::vector<std::pair<int, double>> out;
  if (targets.empty() || endDay <= firstDay) return out;
  const double start = jdUTOfJstMidnight(firstDay);
  const double end = jdUTOfJstMidnight(endDay);
  const double a0 = wrap360(angle(start));
  // The first target at or after the angle at the start.
  std::size_t k = static_cast<std::size_t>(std::lower_bound(targets.begin(), targets.end(), a0) - targets.begin());
  if (k == targets.size()) k = 0;
  double previousTime = start, previousAngle = a0;
  for (bool first = true;; first = false) {
    const double target = targets[k];
    double ahead = wrap360(target - previousAngle);
    // A single target comes round again a whole turn later.
    if (!first && ahead == 0) ahead = 360;
    const double guess = previousTime + ahead / meanRate;
    const double t = crossingNear(angle, target, guess, meanRate);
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

std::vector<MoonPhase> phasesOf(std::int64_t firstDay, std::int64_t endDay, bool newMoonsOnly) {
  const std::vector<double> targets = newMoonsOnly ? std::vector<double>{0.0} : everyDegrees(90);
  std::vector<MoonPhase> out;
  for (const auto& [k, t] : crossings(elongationAt, kElongationRate, targets, firstDay, endDay))
    out.push_back({newMoonsOnly ? 0 : k, t});
  return out;
}

// Longitudes that fix the 雑節 besides the terms.
const std::vector<int> kZassetsuLongitudes = {27, 80, 100, 117, 207, 297};

}  // namespace

std::vector<SunCrossing> sunCrossingsBetween(std::int64_t firstDay, std::int64_t endDay,
                                             const std::vector<int>& longitudesDeg) {
  std::vector<int> sorted = longitudesDeg;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<double> targets(sorted.begin(), sorted.end());
  std::vector<SunCrossing> out;
  for (const auto& [k, t] : crossings(sunLongitudeAt, kSunRate, targets, firstDay, endDay))
    out.push_back({sorted[static_cast<std::size_t>(k)], t});
  return out;
}

std::vector<SolarTerm> solarTermsBetween(std::int64_t firstDay, std::int64_t endDay) {
  std::vector<SolarTerm> out;
  for (const auto& [k, t] : crossings(sunLongitudeAt, kSunRate, everyDegrees(15), firstDay, endDay))
    out.push_back({k, t});
  return out;
}

const char* moonPhaseName(int quarter) {
  static const char* const kNames[] = {"新月", "上弦", "満月", "下弦"};
  return kNames[quarter & 3];
}

std::vector<MoonPhase> moonPhasesBetween(std::int64_t firstDay, std::int64_t endDay) {
  return phasesOf(firstDay, endDay, false);
}

std::vector<KoyomiDay> koyomiBetween(std::int64_t firstDay, std::int64_t endDay, bool withLunar) {
  if (endDay <= firstDay) throw std::invalid_argument("an empty span of days");
  if (withLunar && firstDay < kFirstLunarDay)
    throw std::invalid_argument("the old calendar is given from 1844-01-01 on");

  // The terms and the crossings of the 雑節: 八十八夜 and the like count from
  // a 立春 up to 220 days before, 彼岸 and 社日 reach 5 days from their term.
  std::vector<int> sunLongitudes = kZassetsuLongitudes;
  for (int a = 0; a < 360; a += 15) sunLongitudes.push_back(a);
  const std::vector<SunCrossing> sun = sunCrossingsBetween(firstDay - 230, endDay + 10, sunLongitudes);

  // New moons from the 冬至 month before the first day to the one after the
  // last; for the noon age alone, from a month before.
  const std::int64_t moonFrom = withLunar ? firstDay - 400 : firstDay - 31;
  const std::int64_t moonTo = withLunar ? endDay + 400 : endDay;
  std::vector<MoonPhase> newMoons = phasesOf(moonFrom, moonTo, true);
  const std::vector<MoonPhase> phases = phasesOf(firstDay, endDay, false);

  std::vector<LunarMonth> months;
  if (withLunar) {
    std::vector<std::int64_t> newMoonDays;
    for (const MoonPhase& p : newMoons) newMoonDays.push_back(jstDayOf(p.jdUT));
    std::vector<ChukiDay> chuki;
    std::vector<int> chukiLongitudes;
    for (int a = 0; a < 360; a += 30) chukiLongitudes.push_back(a);
    for (const SunCrossing& c : sunCrossingsBetween(moonFrom, moonTo, chukiLongitudes))
      chuki.push_back({c.longitudeDeg, jstDayOf(c.jdUT)});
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

}  // namespace korvel::sky
