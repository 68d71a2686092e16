#include "sky/ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/julian.h"
#include "astro/series.h"

namespace korvel::sky {

namespace {

constexpr double kDegPerRad = 180.0 / ERFA_DPI;
constexpr double kKmPerAu = ERFA_DAU / 1000.0;
// The speed of light in au a day.
constexpr double kLightAuPerDay = ERFA_CMPS * ERFA_DAYSEC / ERFA_DAU;
// The constant of aberration, degrees (20.49552″).
constexpr double kAberrationDeg = 20.49552 / 3600.0;

// Precession and nutation of a terrestrial time (two-part Julian day).
struct Frame {
  double rbpn[3][3];     // GCRS to the true equator and equinox of date
  double dpsi;           // radians
  double trueObliquity;  // radians
};

Frame frameAt(double tt1, double tt2) {
  Frame f{};
  double deps = 0;
  eraNut00b(tt1, tt2, &f.dpsi, &deps);
  double epsa = 0;
  double rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
  eraPn06(tt1, tt2, f.dpsi, deps, &epsa, rb, rp, rbp, rn, f.rbpn);
  f.trueObliquity = epsa + deps;
  return f;
}

// Equatorial of date (a direction) to a body's place; distance in au.
BodyOfDate placeFromEquatorial(double p[3], double trueObliquity, double distanceAu) {
  double ra = 0, dec = 0;
  eraC2s(p, &ra, &dec);
  const double ce = std::cos(trueObliquity);
  const double se = std::sin(trueObliquity);
  double ecl[3] = {p[0], p[1] * ce + p[2] * se, -p[1] * se + p[2] * ce};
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
  const double ce = std::cos(trueObliquity);
  const double se = std::sin(trueObliquity);
  double equ[3] = {ecl[0], ecl[1] * ce - ecl[2] * se, ecl[1] * se + ecl[2] * ce};
  BodyOfDate b = placeFromEquatorial(equ, trueObliquity, distanceAu);
  b.longitudeDeg = wrap360(lonDeg);
  b.latitudeDeg = latDeg;
  return b;
}

// eraEpv00 is fitted to J2000 +- 100 Julian years (TT 1899-12-31 12h to
// 2100-01-01 12h) and warns beyond; its series run on smoothly, losing
// accuracy only slowly, so the Earth is taken from it through the end of
// the year 2100 (TT 2101-01-01 0h), the last of the almanac's century.
constexpr double kEarthSeriesFromTT = 2415020.0;
constexpr double kEarthSeriesUntilTT = 2488434.5;

// The Sun's apparent direction in the true equator of date and its distance
// (au). False outside the years the Earth's series is used for; the result
// is then the program's Sun series with nutation and aberration.
bool sunOfDate(double tt1, double tt2, Frame& f, double out[3], double& distanceAu) {
  double pvh[2][3], pvb[2][3];
  const double jdTT = tt1 + tt2;
  if (jdTT >= kEarthSeriesFromTT && jdTT <= kEarthSeriesUntilTT && eraEpv00(tt1, tt2, pvh, pvb) <= 1) {
    // The Sun as seen from the Earth: geometric, then back by the light-time
    // along the Sun's own (barycentric) motion.
    double p[3], vs[3];
    eraSxp(-1.0, pvh[0], p);
    eraPmp(pvb[1], pvh[1], vs);
    const double tau = eraPm(p) / kLightAuPerDay;
    for (int i = 0; i < 3; ++i) p[i] -= vs[i] * tau;
    distanceAu = eraPm(pvh[0]);
    double u[3], v[3], ab[3];
    double pathAu = 0;
    eraPn(p, &pathAu, u);
    eraSxp(1.0 / kLightAuPerDay, pvb[1], v);
    const double bm1 = std::sqrt(1.0 - eraPm(v) * eraPm(v));
    eraAb(u, v, distanceAu, bm1, ab);
    eraRxp(f.rbpn, ab, out);
    return true;
  }
  const double T = centuriesTT(tt1 + tt2);
  distanceAu = astro::sunDistance(T);
  const double lon = astro::sunLongitude(T) + f.dpsi * kDegPerRad - kAberrationDeg / distanceAu;
  double ecl[3];
  eraS2c(lon / kDegPerRad, 0.0, ecl);
  const double ce = std::cos(f.trueObliquity);
  const double se = std::sin(f.trueObliquity);
  out[0] = ecl[0];
  out[1] = ecl[1] * ce - ecl[2] * se;
  out[2] = ecl[1] * se + ecl[2] * ce;
  return false;
}

double sunLongitudeOfDate(double tt1, double tt2, Frame f, bool* trusted) {
  double p[3];
  double r = 0;
  const bool ok = sunOfDate(tt1, tt2, f, p, r);
  if (trusted) *trusted = ok;
  const double ce = std::cos(f.trueObliquity);
  const double se = std::sin(f.trueObliquity);
  return wrap360(std::atan2(p[1] * ce + p[2] * se, p[0]) * kDegPerRad);
}

// The two parts of a terrestrial time for ERFA: the UT Julian day, and
// Delta-T as a fraction of a day.
struct TwoPart {
  double a, b;
};
TwoPart ttOf(const Instant& at) { return {at.jdUT, at.deltaTSeconds / 86400.0}; }

double moonLongitudeAt(double T) { return astro::moonLongitude(astro::moonMeanLongitude(T), T); }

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
  Frame f = frameAt(tt.a, tt.b);
  Apparent a{};
  a.trueObliquityDeg = f.trueObliquity * kDegPerRad;
  a.nutationLongitudeDeg = f.dpsi * kDegPerRad;
  double p[3];
  double r = 0;
  a.trusted = sunOfDate(tt.a, tt.b, f, p, r);
  a.sun = placeFromEquatorial(p, f.trueObliquity, r);
  const double T = centuriesTT(at.jdTT());
  a.moon =
      placeFromEcliptic(moonLongitudeAt(T), astro::moonLatitude(T), f.trueObliquity, astro::moonDistance(T) / kKmPerAu);
  a.gastHours = eraAnp(eraGst06(at.jdUT, 0.0, tt.a, tt.b, f.rbpn)) * kDegPerRad / 15.0;
  return a;
}

double apparentSunLongitudeDeg(const Instant& at) {
  const TwoPart tt = ttOf(at);
  return sunLongitudeOfDate(tt.a, tt.b, frameAt(tt.a, tt.b), nullptr);
}

double apparentElongationDeg(const Instant& at) {
  const double T = centuriesTT(at.jdTT());
  return wrap360(moonLongitudeAt(T) - apparentSunLongitudeDeg(at));
}

double programElongationDeg(double jdTT) {
  const double T = centuriesTT(jdTT);
  return wrap360(moonLongitudeAt(T) - astro::sunLongitude(T));
}

}  // namespace korvel::sky
