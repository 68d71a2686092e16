// The one root finder and the one extremum finder over time. The variable is
// a Julian day in whatever scale the caller uses; tolerances are in days
// (1 ms by default).
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace korvel::sky {

inline constexpr double kMillisecondDays = 1.0 / 86400000.0;

// A root of f in [lo, hi], where f(lo) and f(hi) have opposite signs (or one
// is 0): regula falsi with the Illinois correction, which keeps the bracket,
// until it is narrower than the tolerance. Nothing when f(lo) and f(hi) have
// the same sign or either is not a number.
std::optional<double> findRoot(const std::function<double(double)>& f, double lo, double hi,
                               double toleranceDays = kMillisecondDays);

// Every root of f in [from, to), in order: f is sampled every scanStepDays
// and each change of sign refined with findRoot. A step must be short
// enough that no two roots fall within one. f must be continuous on the
// brackets the scan finds; crossings of a wrapping angle are the caller's
// to unwrap.
std::vector<double> findRoots(const std::function<double(double)>& f, double from, double to, double scanStepDays,
                              double toleranceDays = kMillisecondDays);

// The instant of the largest (or smallest) value of f in [lo, hi], for a
// function with one extremum there: golden-section search down to the
// tolerance. Nothing when the extremum lies at an end of the interval.
std::optional<double> findExtremum(const std::function<double(double)>& f, double lo, double hi, bool maximum,
                                   double toleranceDays = kMillisecondDays);

}  // namespace korvel::sky
