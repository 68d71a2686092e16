#include "core/phases.h"

#include <cmath>
#include <cstdint>

#include "core/calendar.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/phases.h"
#include "sky/time.h"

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

double jdUTOfSeconds(double jstSeconds) {
  return sky::kUnixEpochJd + (jstSeconds - static_cast<double>(kJapanStandardTimeOffsetSeconds)) / 86400.0;
}

// Walks forward from `from` and hands every phase whose rounded instant lies
// in [from, end) to `take`, in order; stops when `take` returns false or the
// walk has passed `end`.
template <typename Take>
void scan(std::optional<double> deltaT, std::int64_t from, std::int64_t end, Take take) {
  // The walk reaches beyond both ends; what counts is the refined instant,
  // rounded (a crossing up to half a second before FROM rounds to FROM).
  const auto counted = [&](const sky::MoonPhase& found) {
    const std::int64_t rounded = sky::jstSecondsFromJdUT(found.jdUT);
    if (rounded < from) return true;
    if (rounded >= end) return false;
    const sky::Instant at = sky::instantAt(found.jdUT, deltaT);
    PrincipalPhase p;
    p.kind = static_cast<PhaseKind>(found.quarter);
    p.jdTT = at.jdTT();
    p.deltaT = at.deltaTSeconds;
    p.time = readingOf(rounded);
    p.unixSeconds = rounded - kJapanStandardTimeOffsetSeconds;
    return take(p);
  };
  sky::forEachPrincipalPhase(jdUTOfSeconds(static_cast<double>(from)), jdUTOfSeconds(static_cast<double>(end)), deltaT,
                             sky::kAllQuarters, counted);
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
  bool stopped = false;
  scan(dT, f, t < kEnd ? t : kEnd, [&](const PrincipalPhase& p) {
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
  scan(dT, secondsOf(from), kEnd, [&](const PrincipalPhase& p) {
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
