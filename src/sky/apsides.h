// The Moon's perigees and apogees, and the year's largest and smallest full
// moons as the national almanac announces them.
//
// A perigee (apogee) is a least (greatest) geocentric distance of the Moon:
// the centre-to-centre distance of moonDistanceKm (ephemeris.h), the lunar
// theory's table over 1850-2149 and the program's series outside. The
// distance is sampled on a fixed grid of Julian days, so that an apsis comes
// out the same in any span that holds it, and each turn is refined by the
// extremum finder of search.h to about a minute (the distance is flat there:
// a minute moves it by well under a metre).
//
// A full moon's size is its distance at the full moon's instant (phases.h)
// and the apparent diameter (視直径) of a sphere of the mean lunar radius at
// that distance, 2 asin(1737.4 km / distance).
//
// Instants are Julian days of universal time; Delta-T is the modern one
// unless a fixed value is given.
#pragma once

#include <optional>
#include <vector>

namespace korvel::sky {

// The Moon's mean radius (IAU Working Group on Cartographic Coordinates and
// Rotational Elements, report of 2015: 1737.4 km), which the almanac's
// apparent diameters take.
inline constexpr double kMoonMeanRadiusKm = 1737.4;

// The apparent diameter (degrees) of the Moon at a centre-to-centre distance.
double moonApparentDiameterDeg(double distanceKm);

struct Apsis {
  bool perigee = true;  // false: an apogee
  double jdUT = 0;
  double distanceKm = 0;
};

// Every perigee and apogee with fromJdUT <= jdUT < toJdUT, in order (they
// alternate).
std::vector<Apsis> apsidesBetween(double fromJdUT, double toJdUT,
                                  std::optional<double> fixedDeltaTSeconds = std::nullopt);

// A full moon's instant, distance and apparent diameter.
struct FullMoonSize {
  double jdUT = 0;
  double distanceKm = 0;
  double apparentDiameterDeg = 0;
};

// The largest (nearest) and smallest (farthest) full moons of a calendar
// year of Japan Standard Time. A year has at least twelve full moons.
struct YearsFullMoons {
  FullMoonSize largest, smallest;
};
YearsFullMoons fullMoonExtremesOfYear(int year, std::optional<double> fixedDeltaTSeconds = std::nullopt);

}  // namespace korvel::sky
