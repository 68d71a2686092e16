// Trigonometry in degrees, and the one π.
#pragma once

namespace korvel::astro {

// π to the precision of a double, and the degree it makes: for whatever is
// not the series' own trigonometry (the sky's geometry, the searches, the
// pictures' angles).
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRadiansPerDegree = kPi / 180.0;
inline constexpr double kDegreesPerRadian = 180.0 / kPi;

// The series' degree functions below carry fourteen significant digits and
// are used as written: every displayed result depends on them.
inline constexpr double kDegreeFactor = 0.017453292519943;  // radians per degree
inline constexpr double kRadianFactor = 57.295779513082;    // degrees per radian
inline constexpr double kRightAngle = 1.5707963267949;      // radians

double dsin(double degrees);
double dcos(double degrees);
// Arcsine and arccosine through the arctangent; |x| >= 1 gives NaN. These
// and `deg` complete the module of degree functions; no series needs them,
// and the tests hold them to the same constants as the rest.
double dasin(double x);
double dacos(double x);
double deg(double radians);

}  // namespace korvel::astro
