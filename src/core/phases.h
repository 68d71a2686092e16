// The principal phases of the Moon, as almanacs define them: the instants at
// which the Moon's apparent geocentric longitude minus the Sun's (sky's
// apparentElongationDeg) reaches 0, 90, 180 or 270 degrees.
//
// Instants are clock readings of Japan Standard Time, as in the date and time
// fields. Delta-T is the modern one (sky::modernDeltaTSeconds) at each
// instant, unless a fixed value is given. A phase is found by the sky's
// phase finder (sky/phases.h, to a millisecond) and reported rounded to the
// nearest second.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar.h"
#include "core/platform.h"

namespace korvel::core {

enum class PhaseKind { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

// The phase angle the kind stands for: 0, 90, 180 or 270 degrees.
double phaseTarget(PhaseKind kind);

struct PrincipalPhase {
  PhaseKind kind = PhaseKind::NewMoon;
  // Julian day of the crossing itself (not rounded), dynamical time.
  double jdTT = 0;
  // Delta-T used for it, seconds.
  double deltaT = 0;
  // The crossing in Japan Standard Time, rounded to the nearest second.
  LocalTime time;
  // The same rounded instant in seconds since 1970-01-01 00:00:00 UTC.
  std::int64_t unixSeconds = 0;
};

// A request the engine cannot answer: an impossible date, TO before FROM, an
// unusable Delta-T. The message is meant for the user.
class PhaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A search that would leave the years the program computes (1583-01-01
// 00:00:00 up to 32767-12-31 23:59:59, Japan Standard Time). `found` holds
// the phases that lie inside, in order; the message names the limit.
class PhaseRangeError : public PhaseError {
 public:
  PhaseRangeError(const std::string& message, std::vector<PrincipalPhase> inside)
      : PhaseError(message), found(std::move(inside)) {}
  std::vector<PrincipalPhase> found;
};

// The largest Delta-T, either way, that a request may fix: 1e9 seconds,
// about 31.7 years.
inline constexpr double kMaxFixedDeltaT = 1e9;

// Takes one phase as it is found; returns false to end the walk.
using PhaseSink = std::function<bool(const PrincipalPhase&)>;

// Every phase with from <= instant < to (instants rounded to the second),
// handed to `emit` in order as the walk along the series finds it: nothing
// is kept, so memory and the time a phase takes do not grow with the span.
// Throws PhaseError for an invalid request, before any phase, and
// PhaseRangeError (with `found` empty: the phases went to `emit`) when
// FROM lies outside the range or TO after its end, once the phases up to
// the end have gone out.
void forEachPhase(const LocalTime& from, const LocalTime& to, std::optional<double> deltaT, const PhaseSink& emit);

// The next `count` phases at or after FROM, the same way. Throws
// PhaseRangeError when fewer than `count` lie before the end of the range.
void forEachPhase(const LocalTime& from, long long count, std::optional<double> deltaT, const PhaseSink& emit);

// Every phase with from <= instant < to (instants rounded to the second), in
// order. Throws PhaseError for an invalid request and PhaseRangeError when
// FROM lies before the first computable instant or TO after the last one.
// A fixed Delta-T below 1 second counts as 0, as in the Delta-T field.
std::vector<PrincipalPhase> phasesBetween(const LocalTime& from, const LocalTime& to,
                                          std::optional<double> deltaT = std::nullopt);

// The next `count` phases at or after FROM. Throws PhaseRangeError (with the
// phases found) when fewer than `count` lie before the end of the range.
std::vector<PrincipalPhase> nextPhases(const LocalTime& from, int count, std::optional<double> deltaT = std::nullopt);

// The same clock reading one year later; 29 February becomes 1 March.
LocalTime oneYearFrom(const LocalTime& from);

// Every phase in the year from FROM: phasesBetween(from, oneYearFrom(from)).
std::vector<PrincipalPhase> phasesOfYearFrom(const LocalTime& from, std::optional<double> deltaT = std::nullopt);

// The phase angle, 0 <= p < 360, that the recalculation shows for a clock
// reading of Japan Standard Time and a Delta-T in seconds, formed with the
// same time steps and series.
double phaseAngleAt(const LocalTime& t, double deltaT);

}  // namespace korvel::core
