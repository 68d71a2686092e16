// The principal phases of the Moon, as almanacs define them: the instants at
// which the Moon's apparent geocentric longitude minus the Sun's
// (apparentElongationDeg) reaches 0, 90, 180 or 270 degrees.
//
// Instants are Julian days of universal time. Delta-T is the modern one
// (modernDeltaTSeconds) at each instant unless a fixed value is given. A
// phase is bracketed by a scan of the program's own elongation and refined
// by the one root finder of search.h to a millisecond.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace korvel::sky {

// A principal phase: quarter 0 new moon, 1 first quarter, 2 full moon,
// 3 last quarter (elongation 90 * quarter degrees), and its instant.
struct MoonPhase {
  int quarter = 0;
  double jdUT = 0;
};

// The quarters a search reports, a bit each: 1 << quarter.
inline constexpr unsigned kAllQuarters = 0xFU;
inline constexpr unsigned kNewMoonsOnly = 0x1U;
inline constexpr unsigned kFullMoonsOnly = 0x4U;

// How far (days) a walk reaches beyond both ends of its span: the program's
// own elongation, which the scan brackets, crosses up to a few minutes away
// from the apparent one.
inline constexpr double kPhaseWalkMarginDays = 0.1;

// Takes one phase as it is found; returns false to end the walk.
using MoonPhaseSink = std::function<bool(const MoonPhase&)>;

// Walks forward over [fromJdUT - margin, toJdUT + margin] a month at a time
// and hands every phase of the given quarters that it finds there to `take`,
// in order. The phases up to the margin outside [fromJdUT, toJdUT) come too:
// which of them count (the exact instant, or the instant rounded to the
// second) is the caller's to decide. The scan starts at fromJdUT - margin
// and steps from there, so the same FROM gives the same instants to the
// last bit. Nothing is kept: the time a phase takes does not grow with the
// span. Returns false when `take` ended the walk.
bool forEachPrincipalPhase(double fromJdUT, double toJdUT, std::optional<double> fixedDeltaTSeconds, unsigned quarters,
                           const MoonPhaseSink& take);

// Every phase of the given quarters with fromJdUT <= jdUT < toJdUT, in order.
std::vector<MoonPhase> principalPhasesBetween(double fromJdUT, double toJdUT, unsigned quarters = kAllQuarters,
                                              std::optional<double> fixedDeltaTSeconds = std::nullopt);

}  // namespace korvel::sky
