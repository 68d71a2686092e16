// The Earth's place, the nutation and the complementary terms of the
// equation of the equinoxes as Chebyshev series, fitted at build time to
// ERFA itself (eraEpv00, eraNut00b and eraEect00) by korvel-earth-table
// (earth_table_gen.cpp): the same numbers ERFA gives, for a fraction of the
// time its calls cost (eraEpv00 alone some 40 µs, eraNut00b 2 µs).
//
// The series cover TT 1899-12-31 12h to 2101-01-11 12h in segments of 32
// days. In each segment the position interpolates eraEpv00 at the 23
// Chebyshev-Lobatto points of degree 22 and the nutation eraNut00b at the
// 27 of degree 26 (the segment's two ends among them, so adjacent segments
// meet exactly); the smoother quantities keep the first terms of the
// position's series. The largest differences from ERFA measured at every
// segment's start and 40 random instants in each (tests/sky_test.cpp
// checks a sample of them):
//   heliocentric position         3.7e-11 au (0.000008″ as seen from the Earth)
//   heliocentric velocity         7.6e-11 au/day (the position's derivative)
//   barycentric velocity          1.2e-10 au/day (0.0000014″ of aberration)
//   nutation in longitude         1.4 µas, in obliquity 0.6 µas
//   complementary terms           0.1 µas
// The generated source is some 8 MB (2,295 segments of 151 doubles, 2.8 MB
// of data in the library).
#pragma once

namespace korvel::sky::earth_table {

inline constexpr double kFirstTT = 2415020.0;  // TT 1899-12-31 12h
inline constexpr double kSegmentDays = 32.0;
inline constexpr int kSegments = 2295;  // to TT 2488460.0, past 2101-01-01 0h

// Degrees of the series: the Earth's heliocentric position (x, y, z of the
// GCRS axes, au), the Sun's barycentric velocity (au/day) and the
// complementary terms (radians).
inline constexpr int kPositionDegree = 22;
inline constexpr int kSunVelocityDegree = 4;
inline constexpr int kEectDegree = 12;
inline constexpr int kNutationDegree = 26;  // dpsi and deps, radians

// One segment's coefficients, each series lowest degree first: x, y, z of
// the position, x, y, z of the Sun's velocity, the complementary terms,
// then the nutation in longitude and in obliquity.
inline constexpr int kPerSegment =
    3 * (kPositionDegree + 1) + 3 * (kSunVelocityDegree + 1) + (kEectDegree + 1) + 2 * (kNutationDegree + 1);

// The generated coefficients, kSegments segments one after the other.
extern const double kCoefficients[kSegments * kPerSegment];

// The Earth at a terrestrial time, in eraEpv00's terms (GCRS axes, au and
// au/day), with the IAU 2000B nutation (eraNut00b) and the complementary
// terms (eraEect00) of that time, radians.
struct EarthAt {
  double heliocentricPosition[3];
  double heliocentricVelocity[3];
  double barycentricVelocity[3];
  double sunBarycentricVelocity[3];
  double eectRadians;
  double dpsiRadians;
  double depsRadians;
};

// False (and out left as it was) outside the table's years; the two parts
// of the Julian day as ERFA takes them.
bool earthAt(double tt1, double tt2, EarthAt& out);

}  // namespace korvel::sky::earth_table
