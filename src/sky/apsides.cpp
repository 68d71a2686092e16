#include "sky/apsides.h"
#include "astro/angles.h"

#include <cmath>

#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/phases.h"
#include "sky/search.h"
#include "sky/time.h"

namespace korvel::sky {

namespace {

// The grid the distance is sampled on. Perigee and apogee are 12 to 16
// days apart; two days brackets each turn between three samples.
constexpr double kScanStepDays = 2.0;
// Where the extremum finder stops: about a minute.
constexpr double kToleranceDays = 1.0 / 1440.0;

}  // namespace

double moonApparentDiameterDeg(double distanceKm) {
  return 2.0 * std::asin(kMoonMeanRadiusKm / distanceKm) * astro::kDegreesPerRadian;
}

std::vector<Apsis> apsidesBetween(double fromJdUT, double toJdUT, std::optional<double> fixedDeltaTSeconds) {
  std::vector<Apsis> out;
  if (!(fromJdUT < toJdUT)) return out;
  const auto distance = [&](double jdUT) { return moonDistanceKm(instantAt(jdUT, fixedDeltaTSeconds)); };
  // Samples on the fixed grid, from the point before the span's first to
  // the one after its last: a turn near either end is still bracketed.
  double t0 = (std::floor(fromJdUT / kScanStepDays) - 1) * kScanStepDays;
  double t1 = t0 + kScanStepDays;
  double d0 = distance(t0), d1 = distance(t1);
  while (t1 < toJdUT + kScanStepDays) {
    const double t2 = t1 + kScanStepDays;
    const double d2 = distance(t2);
    const bool low = d1 <= d0 && d1 < d2, high = d1 >= d0 && d1 > d2;
    if (low || high) {
      if (const auto t = findExtremum(distance, t0, t2, high, kToleranceDays)) {
        if (*t >= fromJdUT && *t < toJdUT) out.push_back({low, *t, distance(*t)});
      }
    }
    t0 = t1, d0 = d1;
    t1 = t2, d1 = d2;
  }
  return out;
}

YearsFullMoons fullMoonExtremesOfYear(int year, std::optional<double> fixedDeltaTSeconds) {
  const double from = jdUTFromJst({year, 1, 1, 0, 0, 0});
  const double to = jdUTFromJst({year + 1, 1, 1, 0, 0, 0});
  YearsFullMoons out;
  bool first = true;
  for (const MoonPhase& p : principalPhasesBetween(from, to, kFullMoonsOnly, fixedDeltaTSeconds)) {
    const double d = moonDistanceKm(instantAt(p.jdUT, fixedDeltaTSeconds));
    const FullMoonSize size{p.jdUT, d, moonApparentDiameterDeg(d)};
    if (first || d < out.largest.distanceKm) out.largest = size;
    if (first || d > out.smallest.distanceKm) out.smallest = size;
    first = false;
  }
  return out;
}

}  // namespace korvel::sky
