#include "core/phases.h"

#include <cmath>
#include <cstdint>

#include "astro/julian.h"
#include "astro/series.h"
#include "core/calendar.h"

namespace korvel::core {

namespace {

constexpr std::int64_t kDay = 86400;
// The scan's step. The phase angle grows by 10 to 15 degrees a day, so a
// step of four days crosses at most one multiple of 90 degrees.
constexpr double kStep = 4.0 * kDay;
// The root-finder stops when the bracket is narrower than this (seconds).
constexpr double kTolerance = 1e-3;

void checkValid(const LocalTime& t, const char* what) {
  const bool ok = t.year >= -1000000 && t.year <= 1000000 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                  t.day <= gregorianMonthDays(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
                  t.minute <= 59 && t.second >= 0 && t.second <= 59;
  if (!ok) throw PhaseError(std::string(what) + " is not a valid date and time: " + instantText(t));
}

const std::int64_t kFirst = secondsOf(firstComputableInstant());
const std::int64_t kEnd = secondsOf(lastComputableInstant()) + 1;  // first instant past the range

// The series at a continuous clock reading x (seconds of Japan Standard
// Time since 1970-01-01 00:00:00), with the time steps of the recalculation:
// the Julian day of the date at 0h universal time, then the time of day with
// Delta-T, in centuries. At whole seconds this is the recalculation's T.
struct Evaluation {
  double phase;   // 0 <= phase < 360
  double deltaT;  // seconds
  double jdTT;
};

class Series {
 public:
  explicit Series(std::optional<double> fixedDeltaT) : fixed_(fixedDeltaT) {}

  Evaluation at(double x) const {
    const double dayIndex = std::floor(x / kDay);
    const double sod = x - dayIndex * kDay;
    const std::int64_t days = static_cast<std::int64_t>(dayIndex);
    if (days != cachedDays_) {
      const LocalTime date = civilFromDays(days);
      cachedDays_ = days;
      cachedJd_ = astro::julianDay0h(date.year, date.month, date.day);
      cachedDeltaT_ = fixed_ ? *fixed_ : astro::automaticDeltaT(date.year);
    }
    const double hour = std::floor(sod / 3600);
    const double minute = std::floor((sod - hour * 3600) / 60);
    const double second = sod - hour * 3600 - minute * 60;
    const double dT = cachedDeltaT_;
    const double dayFrac =
        astro::dayFractionDays(static_cast<int>(hour), static_cast<int>(minute), second, dT);
    const double T = astro::centuriesOf(cachedJd_) + dayFrac / 36525;
    const double sun = astro::sunLongitude(T);
    const double moon = astro::moonLongitude(astro::moonMeanLongitude(T), T);
    double p = astro::phaseAngle(moon, sun);
    if (p >= 360) p -= 360;
    return {p, dT, cachedJd_ + dayFrac};
  }

 private:
  std::optional<double> fixed_;
  mutable std::int64_t cachedDays_ = INT64_MIN;
  mutable double cachedJd_ = 0;
  mutable double cachedDeltaT_ = 0;
};

int quarterOf(double phase) {
  const int q = static_cast<int>(phase / 90);
  return q > 3 ? 3 : q;
}

// Phase angle minus the target, in -180 ... 180.
double offset(double phase, double target) {
  double g = phase - target;
  if (g > 180) g -= 360;
  if (g <= -180) g += 360;
  return g;
}

// The crossing of `target` within [a, b], where the phase lies below the
// target at a and at or above it at b: regula falsi with the Illinois
// correction, which keeps the bracket and converges quickly on the smooth
// series (and still ends on the one-second step of Delta-T at a new year).
double crossing(const Series& s, double target, double a, double b) {
  double ga = offset(s.at(a).phase, target);
  double gb = offset(s.at(b).phase, target);
  int side = 0;
  for (int i = 0; i < 200 && b - a > kTolerance; ++i) {
    double x = (ga - gb) != 0 ? b - gb * (b - a) / (gb - ga) : (a + b) / 2;
    if (!(x > a && x < b)) x = (a + b) / 2;
    const double g = offset(s.at(x).phase, target);
    if (g >= 0) {
      b = x;
      gb = g;
      if (side == 1) ga /= 2;
      side = 1;
    } else {
      a = x;
      ga = g;
      if (side == -1) gb /= 2;
      side = -1;
    }
    if (g == 0) break;
  }
  return gb == 0 ? b : (a + b) / 2;
}

// Walks the series forward from `start` and hands every phase whose rounded
// instant lies in [from, end) to `take`, in order; stops when `take` returns
// false or the walk has passed `end`.
template <typename Take>
void scan(const Series& s, std::int64_t from, std::int64_t end, Take take) {
  // A crossing up to half a second before FROM still rounds to FROM.
  double a = static_cast<double>(from) - 1;
  Evaluation ea = s.at(a);
  // Finds the crossings in [a, b] (with evaluations ea, eb); false to stop.
  auto within = [&](auto& self, double lo, const Evaluation& elo, double hi, const Evaluation& ehi,
                    int depth) -> bool {
    const int qa = quarterOf(elo.phase);
    const int qb = quarterOf(ehi.phase);
    if (qa == qb) return true;
    if ((qb - qa + 4) % 4 != 1 && depth < 30) {
      // More than one quarter in the step: split it.
      const double mid = (lo + hi) / 2;
      const Evaluation em = s.at(mid);
      return self(self, lo, elo, mid, em, depth + 1) && self(self, mid, em, hi, ehi, depth + 1);
    }
    const double target = qb * 90.0;
    const double x = crossing(s, target, lo, hi);
    const auto rounded = static_cast<std::int64_t>(std::floor(x + 0.5));
    if (rounded < from) return true;
    if (rounded >= end) return false;
    const Evaluation ex = s.at(x);
    PrincipalPhase p;
    p.kind = static_cast<PhaseKind>(qb);
    p.jdTT = ex.jdTT;
    p.deltaT = ex.deltaT;
    p.time = readingOf(rounded);
    p.unixSeconds = rounded - kJapanStandardTimeOffsetSeconds;
    return take(p);
  };
  while (a < static_cast<double>(end)) {
    const double b = a + kStep;
    const Evaluation eb = s.at(b);
    if (!within(within, a, ea, b, eb, 0)) return;
    a = b;
    ea = eb;
  }
}

std::optional<double> checkedDeltaT(std::optional<double> deltaT) {
  if (!deltaT) return deltaT;
  if (!std::isfinite(*deltaT)) throw PhaseError("Delta-T must be a finite number of seconds");
  if (std::fabs(*deltaT) > kMaxFixedDeltaT)
    throw PhaseError("Delta-T must lie within -1000000000 to 1000000000 seconds");
  // As the Delta-T field: anything below one second counts as 0.
  if (*deltaT < 1) return 0.0;
  return deltaT;
}

void checkStart(const LocalTime& from) {
  checkValid(from, "FROM");
  const std::int64_t f = secondsOf(from);
  if (f < kFirst)
    throw PhaseRangeError("FROM " + instantText(from) + " lies before " + instantText(firstComputableInstant()) +
                              ", the first instant the program computes",
                          {});
  if (f >= kEnd)
    throw PhaseRangeError("FROM " + instantText(from) + " lies after " + instantText(lastComputableInstant()) +
                              ", the last instant the program computes",
                          {});
}

std::string beyondEnd() {
  return "no phase can be computed after " + instantText(lastComputableInstant()) +
         ", the last instant the program computes";
}

}  // namespace

double phaseTarget(PhaseKind kind) { return 90.0 * static_cast<int>(kind); }

void forEachPhase(const LocalTime& from, const LocalTime& to, std::optional<double> deltaT, const PhaseSink& emit) {
  checkStart(from);
  checkValid(to, "TO");
  const std::optional<double> dT = checkedDeltaT(deltaT);
  const std::int64_t f = secondsOf(from);
  const std::int64_t t = secondsOf(to);
  if (t < f) throw PhaseError("TO " + instantText(to) + " lies before FROM " + instantText(from));
  const Series series(dT);
  bool stopped = false;
  scan(series, f, t < kEnd ? t : kEnd, [&](const PrincipalPhase& p) {
    stopped = !emit(p);
    return !stopped;
  });
  if (!stopped && t > kEnd) throw PhaseRangeError(beyondEnd(), {});
}

void forEachPhase(const LocalTime& from, long long count, std::optional<double> deltaT, const PhaseSink& emit) {
  checkStart(from);
  if (count < 0) throw PhaseError("the count of phases must not be negative");
  const std::optional<double> dT = checkedDeltaT(deltaT);
  if (count == 0) return;
  long long given = 0;
  bool stopped = false;
  const Series series(dT);
  scan(series, secondsOf(from), kEnd, [&](const PrincipalPhase& p) {
    ++given;
    stopped = !emit(p);
    return !stopped && given < count;
  });
  if (!stopped && given < count) throw PhaseRangeError(beyondEnd(), {});
}

namespace {

// Runs a walk and keeps what it finds; a range error carries the phases found.
template <typename Walk>
std::vector<PrincipalPhase> collected(Walk walk) {
  std::vector<PrincipalPhase> found;
  try {
    walk([&found](const PrincipalPhase& p) {
      found.push_back(p);
      return true;
    });
  } catch (const PhaseRangeError& e) {
    throw PhaseRangeError(e.what(), std::move(found));
  }
  return found;
}

}  // namespace

std::vector<PrincipalPhase> phasesBetween(const LocalTime& from, const LocalTime& to, std::optional<double> deltaT) {
  return collected([&](const PhaseSink& emit) { forEachPhase(from, to, deltaT, emit); });
}

std::vector<PrincipalPhase> nextPhases(const LocalTime& from, int count, std::optional<double> deltaT) {
  return collected([&](const PhaseSink& emit) { forEachPhase(from, static_cast<long long>(count), deltaT, emit); });
}

LocalTime oneYearFrom(const LocalTime& from) {
  LocalTime to = from;
  ++to.year;
  if (to.month == 2 && to.day == 29 && !isGregorianLeapYear(to.year)) {
    to.month = 3;
    to.day = 1;
  }
  return to;
}

std::vector<PrincipalPhase> phasesOfYearFrom(const LocalTime& from, std::optional<double> deltaT) {
  checkValid(from, "FROM");
  return phasesBetween(from, oneYearFrom(from), deltaT);
}

double phaseAngleAt(const LocalTime& t, double deltaT) {
  return Series(deltaT).at(static_cast<double>(secondsOf(t))).phase;
}


}  // namespace korvel::core
