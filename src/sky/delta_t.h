// Delta-T (TT - UT) of the present model: what the almanac work (principal
// phases, rising and setting, the calendar) uses. The window keeps its own
// rule for its Delta-T field (astro::automaticDeltaT).
#pragma once

#include <optional>

#include "sky/time.h"

namespace korvel::sky {

// Delta-T in seconds for a decimal year (2024.5 is the middle of 2024):
// - 1973.0 to 2018.0: the observed values of 1 January of each year,
//   interpolated linearly (the IERS/USNO table of TT - UT1, "deltat.data");
// - 2018.0 to 2027.0: 69 s, the whole-second value the Japanese almanac
//   (Ephemeris of the National Astronomical Observatory of Japan, 暦象年表)
//   has used since 2018;
// - outside: the polynomials of F. Espenak and J. Meeus ("Polynomial
//   expressions for Delta T", Five Millennium Canon of Solar Eclipses,
//   NASA/TP-2006-214141), from 2027 to 2050 shifted by an amount that falls
//   linearly to zero, so that the value is continuous at 2027 and meets the
//   polynomials unchanged from 2050.
// Trusted to about a second from 1900 to the present; a prediction beyond,
// with an uncertainty that grows to minutes by 2200 and to hours in
// the far past and future.
double modernDeltaTSeconds(double decimalYear);

// The decimal year of a Julian day (UT).
double decimalYearOf(double jdUT);

// An instant with the modern Delta-T, or with the given one.
Instant instantAt(double jdUT, std::optional<double> fixedDeltaTSeconds = std::nullopt);

}  // namespace korvel::sky
