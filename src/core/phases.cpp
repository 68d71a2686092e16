#include "core/phases.h"

#include <cmath>
#include <cstdint>

#include "core/calendar.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/search.h"

namespace korvel::core {

namespace {

void checkValid(const LocalTime& t, const char* what) {
  const bool ok = t.year >= -1000000 && t.year <= 1000000 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                  t.day <= gregorianMonthDays(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
                  t.minute <= 59 && t.second >= 0 && t.second <= 59;
  if (!ok) throw PhaseError(std::string(what) + " is not a valid date and time: " + instantText(t));
}

const std::int64_t kFirst = secondsOf(firstComputableInstant());
const std::int64_t kEnd = secondsOf(lastComputableInstant()) + 1;  // first instant past the range

constexpr double kPi = 3.14159265358979323846;
// The scan's step, days. The elongation grows by 10 to 15 degrees a day, so
// the principal phases lie at least 5.8 days apart and a step of four days
// holds at most one.
constexpr double kScanStepDays = 4.0;
// The span the scan walks at a time, days, so that a search for the next
// few phases does not scan to the end of the range.
constexpr double kChunkDays = 32.0;
// The program's own elongation crosses up to a few minutes away from the
// apparent one: the scan reaches this far (days) beyond both ends.
constexpr double kMarginDays = 0.1;
// A refined instant this close to the estimate it started from needs no
// second correction (days; the correction changes by far less than a
// millisecond over it).
constexpr double kSettledDays = 600.0 / 86400.0;

// The instants of the principal phases by the almanac's definition: the
// Moon's apparent geocentric longitude minus the Sun's is 0, 90, 180 or 270
// degrees, with the modern Delta-T (or a fixed one).
//
// The scan brackets the roots of sin(2 E) on the program's own elongation
// E, which is cheap and continuous, and refines each to a millisecond. The
// apparent elongation differs from it by a few tens of arcseconds that
// change by well under an arcsecond a day (the nutation and aberration of
// the Sun, and its series' error); that difference is taken at the first
// estimate and the crossing refined with it, once more if the instant moved
// by more than a few minutes.
class PhaseFinder {
 public:
  explicit PhaseFinder(std::optional<double> fixedDeltaT) : fixed_(fixedDeltaT) {}

  sky::Instant instant(double jdUT) const { return sky::instantAt(jdUT, fixed_); }

  // Every phase whose crossing lies in [from, to) (Julian days, UT), in
  // order, handed to take(jdUT, quarter); false when take stopped.
  template <typename Take>
  bool crossings(double from, double to, Take take) const {
    const auto twice = [&](double jd) { return std::sin(2 * programElongation(jd) * kPi / 180); };
    for (const double rough : sky::findRoots(twice, from, to, kScanStepDays, 1e-3 / 86400)) {
      const int quarter = static_cast<int>(std::floor(programElongation(rough) / 90 + 0.5)) % 4;
      if (!take(refine(rough, quarter * 90.0), quarter)) return false;
    }
    return true;
  }

 private:
  double programElongation(double jdUT) const { return sky::programElongationDeg(instant(jdUT).jdTT()); }

  double refine(double rough, double target) const {
    double estimate = rough;
    for (int i = 0; i < 4; ++i) {
      const double correction =
          sky::wrap180(sky::apparentElongationDeg(instant(estimate)) - programElongation(estimate));
      const auto offset = [&](double jd) { return sky::wrap180(programElongation(jd) + correction - target); };
      // The Moon gains on the Sun by at least 10 degrees a day: a tenth of a
      // day either side holds a correction of up to a degree.
      const std::optional<double> root = sky::findRoot(offset, estimate - 0.1, estimate + 0.1);
      if (!root) return estimate;
      const bool settled = std::fabs(*root - estimate) < kSettledDays;
      estimate = *root;
      if (settled) break;
    }
    return estimate;
  }

  std::optional<double> fixed_;
};

double jdUTOfSeconds(double jstSeconds) {
  return sky::kUnixEpochJd + (jstSeconds - static_cast<double>(kJapanStandardTimeOffsetSeconds)) / 86400.0;
}

// Walks forward from `from` and hands every phase whose rounded instant lies
// in [from, end) to `take`, in order; stops when `take` returns false or the
// walk has passed `end`.
template <typename Take>
void scan(const PhaseFinder& finder, std::int64_t from, std::int64_t end, Take take) {
  // The scan reaches beyond both ends; what counts is the refined instant,
  // rounded (a crossing up to half a second before FROM rounds to FROM).
  double a = jdUTOfSeconds(static_cast<double>(from)) - kMarginDays;
  const double last = jdUTOfSeconds(static_cast<double>(end)) + kMarginDays;
  bool more = true;
  while (more && a < last) {
    const double b = std::fmin(a + kChunkDays, last);
    more = finder.crossings(a, b, [&](double jdUT, int quarter) {
      const std::int64_t rounded = sky::jstSecondsFromJdUT(jdUT);
      if (rounded < from) return true;
      if (rounded >= end) return false;
      const sky::Instant at = finder.instant(jdUT);
      PrincipalPhase p;
      p.kind = static_cast<PhaseKind>(quarter);
      p.jdTT = at.jdTT();
      p.deltaT = at.deltaTSeconds;
      p.time = readingOf(rounded);
      p.unixSeconds = rounded - kJapanStandardTimeOffsetSeconds;
      return take(p);
    });
    a = b;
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
  const PhaseFinder finder(dT);
  bool stopped = false;
  scan(finder, f, t < kEnd ? t : kEnd, [&](const PrincipalPhase& p) {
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
  const PhaseFinder finder(dT);
  scan(finder, secondsOf(from), kEnd, [&](const PrincipalPhase& p) {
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
  const double p = sky::evaluatePhase(t, deltaT).phaseAngleDeg;
  return p >= 360 ? p - 360 : p;
}

}  // namespace korvel::core
