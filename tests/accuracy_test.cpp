// How close the program's series come to an independent ephemeris: libnova
// (ELP 2000-82B for the Moon, VSOP87 for the Earth) over 1900-2100.
//
// Frames: libnova gives ecliptic coordinates of the J2000 equinox. They are
// turned into equatorial J2000, precessed to the date and turned back into
// the ecliptic of the date. The Moon series includes the nutation in
// longitude, so libnova's is added to the Moon; the Sun series is geometric
// (no nutation, no aberration) and is compared as it is.
//
// The bounds asserted are the figures measured here plus a small margin;
// the README's accuracy table states the same figures.
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "astro/series.h"
#include "core/jst_clock.h"
#include "core/phases.h"

namespace {

namespace astro = korvel::astro;
namespace core = korvel::core;

constexpr double kJ2000 = 2451545.0;
constexpr double kFirstDay = 2415020.5;  // 1900-01-01 0h
constexpr double kLastDay = 2488069.5;   // 2101-01-01 0h
constexpr int kSamples = 1000;

double wrap180(double d) {
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Ecliptic coordinates of the J2000 equinox to those of the date.
ln_lnlat_posn toDate(ln_lnlat_posn j2000, double jd) {
  ln_equ_posn equ{};
  ln_equ_posn equDate{};
  ln_lnlat_posn date{};
  ln_get_equ_from_ecl(&j2000, kJ2000, &equ);
  ln_get_equ_prec2(&equ, kJ2000, jd, &equDate);
  ln_get_ecl_from_equ(&equDate, jd, &date);
  return date;
}

struct Reference {
  double moonLongitude;  // of date, with the nutation in longitude
  double moonLatitude;
  double moonDistance;  // km
  double sunLongitude;  // geometric, of date
  double sunDistance;   // au
  double nutation;      // in longitude, degrees
};

Reference reference(double jd) {
  // One ELP evaluation (full precision) gives the three coordinates.
  ln_rect_posn moon{};
  ln_get_lunar_geo_posn(jd, &moon, 0);
  const double toDegrees = 180 / M_PI;
  const ln_lnlat_posn moonJ2000{std::atan2(moon.Y, moon.X) * toDegrees,
                                std::atan2(moon.Z, std::hypot(moon.X, moon.Y)) * toDegrees};
  ln_helio_posn sun{};
  ln_get_solar_geom_coords(jd, &sun);
  ln_nutation nutation{};
  ln_get_nutation(jd, &nutation);
  const ln_lnlat_posn moonDate = toDate(moonJ2000, jd);
  const ln_lnlat_posn sunDate = toDate(ln_lnlat_posn{sun.L, sun.B}, jd);
  return {moonDate.lng + nutation.longitude, moonDate.lat, std::sqrt(moon.X * moon.X + moon.Y * moon.Y + moon.Z * moon.Z),
          sunDate.lng, sun.R, nutation.longitude};
}

double centuries(double jd) { return (jd - kJ2000) / 36525; }

// The instants sampled: evenly spread over 1900-2100, each moved by a
// different fraction of a day so that every time of day occurs.
std::vector<double> sampleDays() {
  std::vector<double> days;
  const double span = (kLastDay - kFirstDay) / kSamples;
  for (int i = 0; i < kSamples; ++i) days.push_back(kFirstDay + i * span + std::fmod(i * 0.618034, 1.0));
  return days;
}

struct Spread {
  double max = 0;
  double sumSquares = 0;
  int n = 0;
  void add(double d) {
    max = std::max(max, std::fabs(d));
    sumSquares += d * d;
    ++n;
  }
  double rms() const { return std::sqrt(sumSquares / n); }
};

// The series' phase angle and its rate, degrees a day.
double seriesPhase(double jd) {
  const double T = centuries(jd);
  return astro::phaseAngle(astro::moonLongitude(astro::moonMeanLongitude(T), T), astro::sunLongitude(T));
}
double seriesRate(double jd) { return wrap180(seriesPhase(jd + 0.001) - seriesPhase(jd - 0.001)) / 0.002; }

TEST(Accuracy, SeriesAgainstLibnova1900To2100) {
  Spread moonLong, moonLat, moonDist, sunLong, sunDist;
  for (const double jd : sampleDays()) {
    const double T = centuries(jd);
    const Reference r = reference(jd);
    moonLong.add(wrap180(astro::moonLongitude(astro::moonMeanLongitude(T), T) - r.moonLongitude) * 3600);
    moonLat.add((astro::moonLatitude(T) - r.moonLatitude) * 3600);
    moonDist.add(astro::moonDistance(T) - r.moonDistance);
    sunLong.add(wrap180(astro::sunLongitude(T) - r.sunLongitude) * 3600);
    sunDist.add(astro::sunDistance(T) - r.sunDistance);
  }
  std::printf("measured over %d instants, 1900-2100 (max / RMS):\n", kSamples);
  std::printf("  Moon longitude  %6.2f\" / %5.2f\"\n", moonLong.max, moonLong.rms());
  std::printf("  Moon latitude   %6.2f\" / %5.2f\"\n", moonLat.max, moonLat.rms());
  std::printf("  Moon distance   %6.2f km / %5.2f km\n", moonDist.max, moonDist.rms());
  std::printf("  Sun longitude   %6.2f\" / %5.2f\"\n", sunLong.max, sunLong.rms());
  std::printf("  Sun distance    %.2e au / %.2e au\n", sunDist.max, sunDist.rms());

  EXPECT_LT(moonLong.max, 15.0);
  EXPECT_LT(moonLong.rms(), 4.5);
  EXPECT_LT(moonLat.max, 16.5);
  EXPECT_LT(moonLat.rms(), 3.2);
  EXPECT_LT(moonDist.max, 18.5);
  EXPECT_LT(moonDist.rms(), 5.5);
  EXPECT_LT(sunLong.max, 7.0);
  EXPECT_LT(sunLong.rms(), 2.3);
  EXPECT_LT(sunDist.max, 2.6e-5);
  EXPECT_LT(sunDist.rms(), 1.0e-5);
}

TEST(Accuracy, PhaseInstantsAgainstLibnova1900To2100) {
  // The series' phase angle against the same angle from libnova's
  // positions (Moon with nutation, geometric Sun), and against the apparent
  // one an almanac gives (both apparent: the Sun's aberration included).
  auto sameDefinition = [](double jd) {
    const Reference r = reference(jd);
    return r.moonLongitude - r.sunLongitude;
  };
  auto apparent = [](double jd) {
    const Reference r = reference(jd);
    const double aberration = 20.4898 / 3600 / r.sunDistance;
    return r.moonLongitude - (r.sunLongitude + r.nutation - aberration);
  };
  Spread same, almanac;
  const std::vector<double> days = sampleDays();
  for (std::size_t i = 0; i < days.size(); i += 2) {
    // The next phase after every other sampled instant.
    const auto unixSeconds = static_cast<std::int64_t>(std::floor((days[i] - 2440587.5) * 86400));
    const core::PrincipalPhase p = core::nextPhases(core::japanStandardTimeAt(unixSeconds), 1).front();
    const double target = core::phaseTarget(p.kind);
    // Two Newton steps from the series' crossing, with the series' rate
    // (within 0.01 % of libnova's): the crossings lie within a minute or two.
    const double rate = seriesRate(p.jdTT);
    const double e0Same = wrap180(sameDefinition(p.jdTT) - target);
    const double e0Apparent = wrap180(apparent(p.jdTT) - target);
    double jdSame = p.jdTT - e0Same / rate;
    double jdApparent = p.jdTT - e0Apparent / rate;
    jdSame -= wrap180(sameDefinition(jdSame) - target) / rate;
    jdApparent -= wrap180(apparent(jdApparent) - target) / rate;
    same.add((p.jdTT - jdSame) * 86400);
    almanac.add((p.jdTT - jdApparent) * 86400);
  }
  std::printf("principal phases, %d of them, 1900-2100 (max / RMS):\n", same.n);
  std::printf("  same definition  %6.1f s / %5.1f s\n", same.max, same.rms());
  std::printf("  apparent         %6.1f s / %5.1f s\n", almanac.max, almanac.rms());

  EXPECT_LT(same.max, 35.0);
  EXPECT_LT(same.rms(), 11.0);
  EXPECT_LT(almanac.max, 100.0);
  EXPECT_LT(almanac.rms(), 52.0);
}

}  // namespace
