#include "sky/phases.h"

#include <cmath>

#include "astro/angles.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/search.h"

namespace korvel::sky {

namespace {

// The scan's step, days. The elongation grows by 10 to 15 degrees a day, so
// the principal phases lie at least 5.8 days apart and a step of four days
// holds at most one.
constexpr double kScanStepDays = 4.0;
// How closely the scan's crossing of the program's own elongation is found,
// days: a millisecond.
constexpr double kScanToleranceDays = 1e-3 / 86400;
// The span the walk scans at a time, days, so that a search for the next
// few phases does not scan to the end of its span.
constexpr double kChunkDays = 32.0;
// A refined instant this close to the estimate it started from needs no
// further correction (days; the correction changes by far less than a
// millisecond of the crossing over it).
constexpr double kSettledDays = 0.5 / 86400.0;

// The scan brackets the roots of sin(2 E) on the program's own elongation
// E, which is cheap and continuous, and refines each to a millisecond. The
// apparent elongation (the lunar theory's Moon) differs from it by a few
// tens of arcseconds that change slowly (the nutation and aberration of the
// Sun, and the series' errors, whose terms take days); that difference is
// taken at the estimate and the crossing refined with it, again from the new
// estimate until it moves by less than half a second.
class Finder {
 public:
  explicit Finder(std::optional<double> fixedDeltaT) : fixed_(fixedDeltaT) {}

  // Every phase of the quarters whose crossing of the program's elongation
  // lies in [from, to), in order, refined and handed to take; false when
  // take stopped.
  bool crossings(double from, double to, unsigned quarters, const MoonPhaseSink& take) const {
    const auto twice = [&](double jd) { return std::sin(2 * programElongation(jd) * astro::kPi / 180); };
    for (const double rough : findRoots(twice, from, to, kScanStepDays, kScanToleranceDays)) {
      const int quarter = static_cast<int>(std::floor(programElongation(rough) / 90 + 0.5)) % 4;
      if ((quarters & (1U << quarter)) == 0) continue;
      if (!take({quarter, refine(rough, quarter * 90.0)})) return false;
    }
    return true;
  }

 private:
  Instant instant(double jdUT) const { return instantAt(jdUT, fixed_); }
  double programElongation(double jdUT) const { return programElongationDeg(instant(jdUT).jdTT()); }

  double refine(double rough, double target) const {
    double estimate = rough;
    for (int i = 0; i < 4; ++i) {
      const double correction = wrap180(apparentElongationDeg(instant(estimate)) - programElongation(estimate));
      const auto offset = [&](double jd) { return wrap180(programElongation(jd) + correction - target); };
      // The Moon gains on the Sun by at least 10 degrees a day: a tenth of a
      // day either side holds a correction of up to a degree.
      const std::optional<double> root = findRoot(offset, estimate - 0.1, estimate + 0.1);
      if (!root) return estimate;
      const bool settled = std::fabs(*root - estimate) < kSettledDays;
      estimate = *root;
      if (settled) break;
    }
    return estimate;
  }

  std::optional<double> fixed_;
};

}  // namespace

bool forEachPrincipalPhase(double fromJdUT, double toJdUT, std::optional<double> fixedDeltaTSeconds, unsigned quarters,
                           const MoonPhaseSink& take) {
  const Finder finder(fixedDeltaTSeconds);
  double a = fromJdUT - kPhaseWalkMarginDays;
  const double last = toJdUT + kPhaseWalkMarginDays;
  while (a < last) {
    const double b = std::fmin(a + kChunkDays, last);
    if (!finder.crossings(a, b, quarters, take)) return false;
    a = b;
  }
  return true;
}

std::vector<MoonPhase> principalPhasesBetween(double fromJdUT, double toJdUT, unsigned quarters,
                                              std::optional<double> fixedDeltaTSeconds) {
  std::vector<MoonPhase> out;
  forEachPrincipalPhase(fromJdUT, toJdUT, fixedDeltaTSeconds, quarters, [&](const MoonPhase& p) {
    if (p.jdUT >= toJdUT) return false;
    if (p.jdUT >= fromJdUT) out.push_back(p);
    return true;
  });
  return out;
}

}  // namespace korvel::sky
