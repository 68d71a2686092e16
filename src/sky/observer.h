// An observer on the Earth: the topocentric place of a body, its horizontal
// coordinates, refraction, and the angles of the Moon's picture.
#pragma once

#include "sky/ephemeris.h"

namespace korvel::sky {

// A place on the GRS80 ellipsoid: geodetic latitude and longitude in degrees
// (east positive), height above the ellipsoid in metres.
struct Observer {
  double latitudeDeg = 0;
  double longitudeDeg = 0;
  double heightM = 0;
};

struct Horizontal {
  double altitudeDeg;          // airless, topocentric
  double azimuthFromNorthDeg;  // from north through east, 0 <= x < 360
  double hourAngleHours;       // topocentric, -12 < x <= 12
  double rightAscensionHours;  // topocentric, 0 <= x < 24
  double declinationDeg;       // topocentric
  double distanceKm;           // from the observer
};

// The body seen from the observer (parallax from the observer's place on
// the GRS80 ellipsoid; no refraction), given its geocentric place of date
// and the Greenwich apparent sidereal time. Polar motion is neglected.
Horizontal topocentric(const Observer& o, const BodyOfDate& geocentric, double gastHours);

// Refraction for an airless altitude, degrees to add (Saemundsson's formula
// for 10 °C and 1010 hPa: R = 1.02′ / tan(h + 10.3 / (h + 5.11))). Below
// -1° it falls linearly to 0 at -2°, and is 0 lower down.
double refractionDeg(double airlessAltitudeDeg);

// The parallactic angle, degrees: the angle at the body between the
// directions to the celestial pole and to the zenith.
double parallacticAngleDeg(const Observer& o, double hourAngleHours, double declinationDeg);

// The position angle of the Moon's bright limb, degrees from north through
// east, 0 <= x < 360 (the midpoint of the lit edge points this way).
double brightLimbAngleDeg(const BodyOfDate& moon, const BodyOfDate& sun);

// The Moon's illuminated fraction from the two apparent places: (1 - cos E) / 2
// with E the elongation of the Moon from the Sun.
double illuminatedFractionOf(const BodyOfDate& moon, const BodyOfDate& sun);

}  // namespace korvel::sky
