#include "sky/ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/julian.h"
#include "astro/series.h"
#include "sky/earth_table.h"
#include "sky/moon_table.h"

namespace korvel::sky {

namespace {

constexpr double kDegPerRad = astro::kDegreesPerRadian;
static_assert(kDegPerRad == 180.0 / ERFA_DPI);
static_assert(kKmPerAu == ERFA_DAU / 1000.0);
// The speed of light in au a day.
constexpr double kLightAuPerDay = ERFA_CMPS * ERFA_DAYSEC / ERFA_DAU;
// The constant of aberration, degrees (20.49552″).
constexpr double kAberrationDeg = 20.49552 / 3600.0;

// Precession and nutation of a terrestrial time (two-part Julian day).
struct Frame {
  double rbpn[3][3];     // GCRS to the true equator and equinox of date
  double dpsi;           // radians
  double meanObliquity;  // radians
  double trueObliquity;  // radians
};

// The nutation from the Earth's table where there is one, else eraNut00b.
Frame frameAt(double tt1, double tt2, const earth_table::EarthAt* earth) {
  Frame f{};
  double deps = 0;
  if (earth) {
    f.dpsi = earth->dpsiRadians;
    deps = earth->depsRadians;
  } else {
    eraNut00b(tt1, tt2, &f.dpsi, &deps);
  }
  double rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
  eraPn06(tt1, tt2, f.dpsi, deps, &f.meanObliquity, rb, rp, rbp, rn, f.rbpn);
  f.trueObliquity = f.meanObliquity + deps;
  return f;
}

// A vector of the true equator of date turned into the ecliptic of date by
// the true obliquity, and back.
void equatorialToEcliptic(const double p[3], double trueObliquity, double out[3]) {
  const double ce = std::cos(trueObliquity);
  const double se = std::sin(trueObliquity);
  const double y = p[1] * ce + p[2] * se;
  const double z = -p[1] * se + p[2] * ce;
  out[0] = p[0], out[1] = y, out[2] = z;
}
void eclipticToEquatorial(const double p[3], double trueObliquity, double out[3]) {
  const double ce = std::cos(trueObliquity);
  const double se = std::sin(trueObliquity);
  const double y = p[1] * ce - p[2] * se;
  const double z = p[1] * se + p[2] * ce;
  out[0] = p[0], out[1] = y, out[2] = z;
}

// Equatorial of date (a direction) to a body's place; distance in au.
BodyOfDate placeFromEquatorial(double p[3], double trueObliquity, double distanceAu) {
  double ra = 0, dec = 0;
  eraC2s(p, &ra, &dec);
  double ecl[3];
  equatorialToEcliptic(p, trueObliquity, ecl);
  double lon = 0, lat = 0;
  eraC2s(ecl, &lon, &lat);
  BodyOfDate b{};
  b.longitudeDeg = wrap360(lon * kDegPerRad);
  b.latitudeDeg = lat * kDegPerRad;
  b.rightAscensionHours = eraAnp(ra) * kDegPerRad / 15.0;
  b.declinationDeg = dec * kDegPerRad;
  b.distanceAu = distanceAu;
  b.distanceKm = distanceAu * kKmPerAu;
  return b;
}

// Ecliptic of date to a body's place.
BodyOfDate placeFromEcliptic(double lonDeg, double latDeg, double trueObliquity, double distanceAu) {
  double ecl[3];
  eraS2c(lonDeg / kDegPerRad, latDeg / kDegPerRad, ecl);
  double equ[3];
  eclipticToEquatorial(ecl, trueObliquity, equ);
  BodyOfDate b = placeFromEquatorial(equ, trueObliquity, distanceAu);
  b.longitudeDeg = wrap360(lonDeg);
  b.latitudeDeg = latDeg;
  return b;
}

// eraEpv00 is fitted to J2000 +- 100 Julian years (TT 1899-12-31 12h to
// 2100-01-01 12h) and warns beyond; its series run on smoothly, losing
// accuracy only slowly, so the Earth is taken from it through the end of
// the year 2100 (TT 2101-01-01 0h), the last of the almanac's century. It
// comes from the table fitted to eraEpv00 at build time (earth_table.h),
// which covers those years.
constexpr double kEarthSeriesFromTT = 2415020.0;
constexpr double kEarthSeriesUntilTT = 2488434.5;
static_assert(earth_table::kFirstTT <= kEarthSeriesFromTT &&
              earth_table::kFirstTT + earth_table::kSegments * earth_table::kSegmentDays >= kEarthSeriesUntilTT);

// The Earth from the table in the years its series is used for.
bool earthOfDate(double tt1, double tt2, earth_table::EarthAt& earth) {
  const double jdTT = tt1 + tt2;
  return jdTT >= kEarthSeriesFromTT && jdTT <= kEarthSeriesUntilTT && earth_table::earthAt(tt1, tt2, earth);
}

// The Sun's apparent direction in the true equator of date and its distance
// (au), from the Earth of the table. Without it (outside the years the
// Earth's series is used for) the program's Sun series with nutation and
// aberration, and false.
bool sunOfDate(double tt1, double tt2, Frame& f, earth_table::EarthAt* earth, double out[3], double& distanceAu) {
  if (earth) {
    // The Sun as seen from the Earth: geometric, then back by the light-time
    // along the Sun's own (barycentric) motion.
    double p[3];
    eraSxp(-1.0, earth->heliocentricPosition, p);
    const double tau = eraPm(p) / kLightAuPerDay;
    for (int i = 0; i < 3; ++i) p[i] -= earth->sunBarycentricVelocity[i] * tau;
    distanceAu = eraPm(earth->heliocentricPosition);
    double u[3], v[3], ab[3];
    double pathAu = 0;
    eraPn(p, &pathAu, u);
    eraSxp(1.0 / kLightAuPerDay, earth->barycentricVelocity, v);
    const double speed = eraPm(v);
    const double bm1 = std::sqrt(1.0 - speed * speed);
    eraAb(u, v, distanceAu, bm1, ab);
    eraRxp(f.rbpn, ab, out);
    return true;
  }
  const double T = centuriesTT(tt1 + tt2);
  distanceAu = astro::sunDistance(T);
  const double lon = astro::sunLongitude(T) + f.dpsi * kDegPerRad - kAberrationDeg / distanceAu;
  double ecl[3];
  eraS2c(lon / kDegPerRad, 0.0, ecl);
  eclipticToEquatorial(ecl, f.trueObliquity, out);
  return false;
}

double sunLongitudeOfDate(double tt1, double tt2) {
  earth_table::EarthAt earth;
  const bool haveEarth = earthOfDate(tt1, tt2, earth);
  Frame f = frameAt(tt1, tt2, haveEarth ? &earth : nullptr);
  double p[3];
  double r = 0;
  sunOfDate(tt1, tt2, f, haveEarth ? &earth : nullptr, p, r);
  double ecl[3];
  equatorialToEcliptic(p, f.trueObliquity, ecl);
  return wrap360(std::atan2(ecl[1], ecl[0]) * kDegPerRad);
}

// The program's own Moon series: its longitude of date, with the nutation.
double moonLongitudeAt(double T) { return astro::moonLongitude(astro::moonMeanLongitude(T), T); }

// The theory's frame, the mean ecliptic and equinox of J2000, to the GCRS:
// the transpose of ERFA's GCRS-to-ecliptic matrix at J2000 (IAU 2006, frame
// bias included).
struct EclipticJ2000 {
  double toGcrs[3][3];
  EclipticJ2000() {
    double rm[3][3];
    eraEcm06(ERFA_DJ00, 0.0, rm);
    eraTr(rm, toGcrs);
  }
};

// The speed of light in km a day.
constexpr double kLightKmPerDay = ERFA_CMPS / 1000.0 * ERFA_DAYSEC;

// The Moon's apparent direction in the true equator of date and its
// distance (km), from the lunar theory's table: its geometric place when the
// light left it (back by the light-time, some 1.3 s, along its motion) turned
// from the theory's frame to the GCRS and by the precession-nutation to the
// date. Annual aberration is left out: the Moon shares the Earth's motion
// about the Sun, and its own motion is what the light-time accounts for.
// False outside the table's years.
bool moonOfDate(double tt1, double tt2, Frame& f, double out[3], double& distanceKm) {
  double p[3], v[3];
  if (!moon_table::moonAt(tt1, tt2, p, v)) return false;
  const double tau = eraPm(p) / kLightKmPerDay;
  for (int i = 0; i < 3; ++i) p[i] -= v[i] * tau;
  static EclipticJ2000 frame;
  double gcrs[3];
  eraRxp(frame.toGcrs, p, gcrs);
  eraRxp(f.rbpn, gcrs, out);
  distanceKm = eraPm(out);
  return true;
}

// The Moon's place of date: from the lunar theory's table where it has one,
// else from the program's own series (whose longitude counts the nutation).
// `trusted` false outside the theory's trusted years.
BodyOfDate moonPlaceOfDate(double tt1, double tt2, Frame& f, bool& trusted) {
  double p[3];
  double r = 0;
  if (moonOfDate(tt1, tt2, f, p, r)) {
    const double jdTT = tt1 + tt2;
    trusted = jdTT >= moon_table::kTrustedFirstTT && jdTT <= moon_table::kTrustedLastTT;
    return placeFromEquatorial(p, f.trueObliquity, r / kKmPerAu);
  }
  trusted = false;
  const double T = centuriesTT(tt1 + tt2);
  return placeFromEcliptic(moonLongitudeAt(T), astro::moonLatitude(T), f.trueObliquity,
                           astro::moonDistance(T) / kKmPerAu);
}

// The two parts of a terrestrial time for ERFA: the UT Julian day, and
// Delta-T as a fraction of a day.
struct TwoPart {
  double a, b;
};
TwoPart ttOf(const Instant& at) { return {at.jdUT, at.deltaTSeconds / 86400.0}; }

}  // namespace

double wrap360(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0 ? r + 360.0 : r;
}

double wrap180(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

double programJulianDay(double jd0h, int hour, int minute, int second, double deltaT) {
  return jd0h + astro::dayFractionDays(hour, minute, second, deltaT);
}

double programCenturies(double jd0h, int hour, int minute, int second, double deltaT) {
  return astro::centuriesOf(jd0h) + astro::dayFractionCenturies(hour, minute, second, deltaT);
}

ProgramValues evaluatePhaseFrom(double jd0h, int hour, int minute, int second, double deltaT) {
  ProgramValues v{};
  v.julianDay = programJulianDay(jd0h, hour, minute, second, deltaT);
  v.T = programCenturies(jd0h, hour, minute, second, deltaT);
  v.sunLongitudeDeg = astro::sunLongitude(v.T);
  v.moonLongitudeDeg = astro::moonLongitude(astro::moonMeanLongitude(v.T), v.T);
  v.phaseAngleDeg = astro::phaseAngle(v.moonLongitudeDeg, v.sunLongitudeDeg);
  v.illuminatedFraction = astro::illuminatedFraction(v.phaseAngleDeg);
  return v;
}

ProgramValues evaluateFrom(double jd0h, int hour, int minute, int second, double deltaT) {
  ProgramValues v = evaluatePhaseFrom(jd0h, hour, minute, second, deltaT);
  v.moonLatitudeDeg = astro::moonLatitude(v.T);
  v.sunDistanceAu = astro::sunDistance(v.T);
  v.moonDistanceKm = astro::moonDistance(v.T);
  return v;
}

ProgramValues evaluatePhase(const LocalTime& jst, double deltaT) {
  return evaluatePhaseFrom(astro::julianDay0h(jst.year, jst.month, jst.day), jst.hour, jst.minute, jst.second, deltaT);
}

ProgramValues evaluate(const LocalTime& jst, double deltaT) {
  return evaluateFrom(astro::julianDay0h(jst.year, jst.month, jst.day), jst.hour, jst.minute, jst.second, deltaT);
}

Apparent apparentAt(const Instant& at) {
  const TwoPart tt = ttOf(at);
  earth_table::EarthAt earth;
  const bool haveEarth = earthOfDate(tt.a, tt.b, earth);
  Frame f = frameAt(tt.a, tt.b, haveEarth ? &earth : nullptr);
  Apparent a{};
  a.trueObliquityDeg = f.trueObliquity * kDegPerRad;
  a.nutationLongitudeDeg = f.dpsi * kDegPerRad;
  double p[3];
  double r = 0;
  const bool sunTrusted = sunOfDate(tt.a, tt.b, f, haveEarth ? &earth : nullptr, p, r);
  a.sun = placeFromEquatorial(p, f.trueObliquity, r);
  bool moonTrusted = false;
  a.moon = moonPlaceOfDate(tt.a, tt.b, f, moonTrusted);
  a.trusted = sunTrusted && moonTrusted;
  // Greenwich apparent sidereal time as IAU 2006/2000A composes it (ERFA's
  // eraGst06a = eraGmst06 + eraEe06a), with the nutation in longitude
  // already at hand: the mean sidereal time, plus the equation of the
  // equinoxes, dpsi cos(eps_A) and the complementary terms. With ERFA's own
  // nutation and complementary terms it differs from eraGst06 on the same
  // frame by at most 0.9 µas over 1900-2100 (measured every 0.37 days); with
  // the table's, by 1.8 µas.
  const double eect = haveEarth ? earth.eectRadians : eraEect00(tt.a, tt.b);
  const double gast = eraGmst06(at.jdUT, 0.0, tt.a, tt.b) + f.dpsi * std::cos(f.meanObliquity) + eect;
  a.gastHours = eraAnp(gast) * kDegPerRad / 15.0;
  return a;
}

double moonDistanceKm(const Instant& at) {
  const TwoPart tt = ttOf(at);
  double p[3], v[3];
  if (moon_table::moonAt(tt.a, tt.b, p, v)) {
    // As moonOfDate: back by the light-time; the frames' rotations keep the length.
    const double tau = eraPm(p) / kLightKmPerDay;
    for (int i = 0; i < 3; ++i) p[i] -= v[i] * tau;
    return eraPm(p);
  }
  return astro::moonDistance(centuriesTT(tt.a + tt.b));
}

double apparentSunLongitudeDeg(const Instant& at) {
  const TwoPart tt = ttOf(at);
  return sunLongitudeOfDate(tt.a, tt.b);
}

double apparentElongationDeg(const Instant& at) {
  const TwoPart tt = ttOf(at);
  earth_table::EarthAt earth;
  const bool haveEarth = earthOfDate(tt.a, tt.b, earth);
  Frame f = frameAt(tt.a, tt.b, haveEarth ? &earth : nullptr);
  double p[3];
  double r = 0;
  sunOfDate(tt.a, tt.b, f, haveEarth ? &earth : nullptr, p, r);
  bool trusted = false;
  const BodyOfDate moon = moonPlaceOfDate(tt.a, tt.b, f, trusted);
  double ecl[3];
  equatorialToEcliptic(p, f.trueObliquity, ecl);
  return wrap360(moon.longitudeDeg - std::atan2(ecl[1], ecl[0]) * kDegPerRad);
}

double programElongationDeg(double jdTT) {
  const double T = centuriesTT(jdTT);
  return wrap360(moonLongitudeAt(T) - astro::sunLongitude(T));
}

}  // namespace korvel::sky
