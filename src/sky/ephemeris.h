// The Sun and the Moon as numbers: the program's own values, exactly those
// the window shows, and apparent positions of date for almanac work.
#pragma once

#include "sky/time.h"

namespace korvel::sky {

// The program's own numbers for a clock reading of Japan Standard Time and
// a Delta-T in seconds, formed with the window's time steps and series, bit
// for bit what the window formats.
struct ProgramValues {
  double julianDay;        // JD 0h UT of the date + the time of day with Delta-T (the window's "Julian day")
  double T;                // Julian centuries from J2000.0 the series are evaluated at
  double sunLongitudeDeg;  // 0 <= x < 360
  double sunDistanceAu;
  double moonLongitudeDeg;  // 0 <= x < 360
  double moonLatitudeDeg;
  double moonDistanceKm;
  double phaseAngleDeg;  // 0 < p <= 360
  double illuminatedFraction;
};
ProgramValues evaluate(const LocalTime& jst, double deltaTSeconds);

// The light part only: longitudes, phase angle and fraction (the latitude
// and the distances are left 0). What a search over the phase repeats.
ProgramValues evaluatePhase(const LocalTime& jst, double deltaTSeconds);

// The window's time steps from the Julian day of the date at 0h UT (as the
// window holds it) and the clock's time of day: the Julian day with Delta-T
// it shows, and the T the series take.
double programJulianDay(double jd0h, int hour, int minute, int second, double deltaTSeconds);
double programCenturies(double jd0h, int hour, int minute, int second, double deltaTSeconds);

// evaluate and evaluatePhase from those parts.
ProgramValues evaluateFrom(double jd0h, int hour, int minute, int second, double deltaTSeconds);
ProgramValues evaluatePhaseFrom(double jd0h, int hour, int minute, int second, double deltaTSeconds);

// Kilometres in an astronomical unit (IAU 2012).
inline constexpr double kKmPerAu = 149597870.7;

// A body's apparent geocentric place: true equator and equinox of date.
struct BodyOfDate {
  double longitudeDeg;  // ecliptic of date, 0 <= x < 360
  double latitudeDeg;
  double rightAscensionHours;  // 0 <= x < 24
  double declinationDeg;
  double distanceKm;
  double distanceAu;
};

struct Apparent {
  BodyOfDate sun;
  BodyOfDate moon;
  double trueObliquityDeg;
  double gastHours;             // Greenwich apparent sidereal time, 0 <= x < 24
  double nutationLongitudeDeg;  // nutation in longitude
  // False outside 1900-2100 (TT 1899-12-31 12h to 2101-01-01 0h), the years
  // the Earth's series is used for and the lunar theory is trusted over: the
  // Sun then comes from the program's own series with nutation and
  // aberration added, good to some arcseconds; the Moon from the theory's
  // table through 2150 (drifting to some 2″ by then), beyond from the
  // program's own series.
  bool trusted;
};

// The Sun from ERFA: the Earth's heliocentric and barycentric position
// (eraEpv00), light-time, annual aberration (eraAb), frame bias, precession
// (IAU 2006) and nutation (IAU 2000B, eraNut00b), giving the apparent place
// of date; sidereal time eraGmst06 with the equation of the equinoxes. In
// 1900-2100 the Earth, the nutation and the equation's complementary terms
// come from Chebyshev series fitted to those ERFA functions at build time
// (sky/earth_table.h), within 0.00002″ of them; a call costs a few
// microseconds instead of some 40. The Moon from the lunar theory ELP
// 2000-82B in full (sky/moon_table.h, 1850-2150): its geometric place back by
// the light-time, from the theory's J2000 ecliptic to the GCRS (eraEcm06) and
// by the same precession-nutation to the date; outside those years from the
// program's own series, whose longitude already counts the nutation. See the
// README's Accuracy section.
Apparent apparentAt(const Instant& at);

// The Moon's distance from the Earth's centre (km), that of
// apparentAt(at).moon.distanceKm without the rest of the sky: what a search
// over the distance repeats.
double moonDistanceKm(const Instant& at);

// The Sun's apparent longitude of date, degrees, 0 <= x < 360.
double apparentSunLongitudeDeg(const Instant& at);

// The Moon's apparent longitude minus the Sun's, 0 <= x < 360: the Moon of
// apparentAt.
double apparentElongationDeg(const Instant& at);

// The program's own phase angle (Moon series minus Sun series, 0 <= x < 360)
// at a terrestrial time (Julian day). Cheap: what a search brackets with.
double programElongationDeg(double jdTT);

// An angle in degrees reduced to 0 <= x < 360, and to -180 < x <= 180.
double wrap360(double degrees);
double wrap180(double degrees);

// Julian centuries of TT from J2000.0.
inline double centuriesTT(double jdTT) { return (jdTT - 2451545.0) / 36525.0; }

}  // namespace korvel::sky
