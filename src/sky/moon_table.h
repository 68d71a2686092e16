// The Moon's geocentric place from the lunar theory ELP 2000-82B in full,
// as Chebyshev series fitted once to libnova's implementation of it
// (ln_get_lunar_geo_posn at full precision) by korvel-moon-table
// (moon_table_gen.cpp). The theory costs some 1.7 ms a call; the series a
// fraction of a microsecond. The generated coefficients are kept in the
// source tree (moon_table_data.cpp): making them again takes minutes.
//
// The place is geometric: rectangular coordinates in kilometres referred to
// the mean ecliptic and equinox of J2000, as the theory gives them.
//
// The series cover TT 1849-12-31 12h to 2149-12-26 12h in segments of 16
// days, each the series of degree 20 through the theory at its 21
// Chebyshev-Lobatto points (the segment's ends among them, so that
// adjacent segments meet), the coefficients rounded to the metre. Largest
// difference from the theory, at 40 random instants of every segment:
// 0.0020″ and 3 m as seen from the Earth's centre (tests/accuracy_test.cpp checks a
// sample of them).
//
// How good the theory is: against a modern numerical ephemeris its
// longitude is within 0.2–0.35″ RMS over 1950–2050 and about 1″ over
// 1900–2100, drifting further out (about 2″ in 2100–2150). The program
// trusts it over 1900–2100.
#pragma once

#include <cstdint>

namespace korvel::sky::moon_table {

inline constexpr double kFirstTT = 2396758.0;  // TT 1849-12-31 12h
inline constexpr double kSegmentDays = 16.0;
inline constexpr int kSegments = 6848;  // to TT 2506326.0, 2149-12-26 12h
inline constexpr int kDegree = 20;
inline constexpr int kPerSegment = 3 * (kDegree + 1);  // x, y, z, lowest degree first

// The generated coefficients in metres, kSegments segments one after the other.
extern const std::int32_t kCoefficients[kSegments * kPerSegment];

// The years whose places the program trusts, those of the Earth's table as
// well (TT Julian days, both included): 1899-12-31 12h to 2101-01-01 0h.
inline constexpr double kTrustedFirstTT = 2415020.0;
inline constexpr double kTrustedLastTT = 2488434.5;

// The Moon's geometric geocentric position (km, mean ecliptic and equinox of
// J2000) and velocity (km/day) at a terrestrial time given in two parts, as
// ERFA takes them. False, and `position` left as it was, outside the table.
bool moonAt(double tt1, double tt2, double position[3], double velocity[3]);

}  // namespace korvel::sky::moon_table
