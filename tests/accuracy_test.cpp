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
#include "nova_support.h"
#include "sky/apsides.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/moon_table.h"

namespace {

namespace astro = korvel::astro;
namespace core = korvel::core;

using korvel::sky::wrap180;
using korvel::test::eclipticOfDate;
using korvel::test::kJ2000;
constexpr double kFirstDay = 2415020.5;  // 1900-01-01 0h
constexpr double kLastDay = 2488069.5;   // 2101-01-01 0h
constexpr int kSamples = 1000;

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
  const ln_lnlat_posn moonDate = eclipticOfDate(moonJ2000, jd);
  const ln_lnlat_posn sunDate = eclipticOfDate(ln_lnlat_posn{sun.L, sun.B}, jd);
  return {moonDate.lng + nutation.longitude,
          moonDate.lat,
          std::sqrt(moon.X * moon.X + moon.Y * moon.Y + moon.Z * moon.Z),
          sunDate.lng,
          sun.R,
          nutation.longitude};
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
  Spread moonLong, moonLongMean, moonLat, moonDist, sunLong, sunDist;
  for (const double jd : sampleDays()) {
    const double T = centuries(jd);
    const Reference r = reference(jd);
    moonLong.add(wrap180(astro::moonLongitude(astro::moonMeanLongitude(T), T) - r.moonLongitude) * 3600);
    moonLongMean.add(wrap180(astro::moonLongitude(astro::moonMeanLongitude(T), T) - (r.moonLongitude - r.nutation)) *
                     3600);
    moonLat.add((astro::moonLatitude(T) - r.moonLatitude) * 3600);
    moonDist.add(astro::moonDistance(T) - r.moonDistance);
    sunLong.add(wrap180(astro::sunLongitude(T) - r.sunLongitude) * 3600);
    sunDist.add(astro::sunDistance(T) - r.sunDistance);
  }
  std::printf("measured over %d instants, 1900-2100 (max / RMS):\n", kSamples);
  std::printf("  Moon longitude  %6.2f\" / %5.2f\"\n", moonLong.max, moonLong.rms());
  std::printf("  (Moon longitude against the mean equinox, no nutation: %6.2f\" / %5.2f\")\n", moonLongMean.max,
              moonLongMean.rms());
  std::printf("  Moon latitude   %6.2f\" / %5.2f\"\n", moonLat.max, moonLat.rms());
  std::printf("  Moon distance   %6.2f km / %5.2f km\n", moonDist.max, moonDist.rms());
  std::printf("  Sun longitude   %6.2f\" / %5.2f\"\n", sunLong.max, sunLong.rms());
  std::printf("  Sun distance    %.2e au / %.2e au\n", sunDist.max, sunDist.rms());

  EXPECT_LT(moonLong.max, 15.0);
  EXPECT_LT(moonLong.rms(), 4.5);
  // The series' longitude counts the nutation: without libnova's it is
  // several times further off, so the apparent Moon takes it as it stands.
  EXPECT_GT(moonLongMean.rms(), 2 * moonLong.rms());
  EXPECT_LT(moonLat.max, 16.5);
  EXPECT_LT(moonLat.rms(), 3.2);
  EXPECT_LT(moonDist.max, 18.5);
  EXPECT_LT(moonDist.rms(), 5.5);
  EXPECT_LT(sunLong.max, 7.0);
  EXPECT_LT(sunLong.rms(), 2.3);
  EXPECT_LT(sunDist.max, 2.6e-5);
  EXPECT_LT(sunDist.rms(), 1.0e-5);
}

// The Moon's table against the lunar theory it was fitted to, at full
// precision: at random instants of every year it covers, the direction as
// seen from the Earth's centre and the distance.
TEST(Accuracy, MoonTableAgainstTheTheory) {
  namespace moon_table = korvel::sky::moon_table;
  const double first = moon_table::kFirstTT;
  const double span = moon_table::kSegments * moon_table::kSegmentDays;
  Spread angle, distance;
  for (int i = 0; i <= 3000; ++i) {
    const double jd = first + span * (i == 3000 ? 1.0 : std::fmod(i * 0.618034, 1.0));
    double p[3], v[3];
    ASSERT_TRUE(moon_table::moonAt(jd, 0, p, v)) << jd;
    ln_rect_posn m{};
    ln_get_lunar_geo_posn(jd, &m, 0);
    const double r = std::sqrt(m.X * m.X + m.Y * m.Y + m.Z * m.Z);
    const double d[3] = {p[0] - m.X, p[1] - m.Y, p[2] - m.Z};
    const double across = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    angle.add(across / r * 206264.806);
    distance.add((std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]) - r) * 1000);
    // The velocity is the derivative of the same series: against a
    // difference of the theory over a minute.
    if (i % 100 == 0) {
      ln_rect_posn a{}, b{};
      ln_get_lunar_geo_posn(jd - 30.0 / 86400, &a, 0);
      ln_get_lunar_geo_posn(jd + 30.0 / 86400, &b, 0);
      EXPECT_NEAR(v[0], (b.X - a.X) * 1440, 0.05) << jd;
      EXPECT_NEAR(v[1], (b.Y - a.Y) * 1440, 0.05) << jd;
      EXPECT_NEAR(v[2], (b.Z - a.Z) * 1440, 0.05) << jd;
    }
  }
  std::printf("the Moon's table against ELP 2000-82B: %.5f\" / %.1f m at most\n", angle.max, distance.max);
  EXPECT_LT(angle.max, 0.003);
  EXPECT_LT(distance.max, 5.0);
  double p[3], v[3];
  EXPECT_FALSE(moon_table::moonAt(first - 1e-6, 0, p, v));
  EXPECT_FALSE(moon_table::moonAt(first + span, 1e-6, p, v));
}

TEST(Accuracy, PhaseInstantsAgainstLibnova1900To2100) {
  // Every principal phase from 1900 to 2100 against libnova's apparent
  // elongation: its Moon (ELP 2000-82B at full precision) where it stood
  // when the light left it (the light-time, r / c), with its nutation in
  // longitude, its Sun with the same nutation and the annual aberration
  // (20.4898" / R). Independent of ERFA and of the Moon's table, which the
  // program's apparent places come from: this checks the table and the
  // reduction to the apparent place of date, not the theory.
  auto apparent = [](double jd) {
    const Reference r = reference(jd);
    const Reference m = reference(jd - r.moonDistance / (299792.458 * 86400));
    const double moonLongitude = m.moonLongitude - m.nutation + r.nutation;
    const double aberration = 20.4898 / 3600 / r.sunDistance;
    return moonLongitude - (r.sunLongitude + r.nutation - aberration);
  };
  // The Earth's series of ERFA is fitted to 1900-01-01 12h ... 2100-01-01
  // 12h (TT) and is used on through 2100: those phases are reported apart.
  constexpr double kFittedEnd = 2488070.0;
  Spread fitted, after, central;
  double worstJd = 0;
  const std::vector<core::PrincipalPhase> phases = core::phasesBetween({1900, 1, 2, 0, 0, 0}, {2101, 1, 1, 0, 0, 0});
  for (const core::PrincipalPhase& p : phases) {
    const double target = core::phaseTarget(p.kind);
    // One Newton step from the program's crossing, with the series' rate
    // (within 0.01 % of libnova's): the crossings lie within a minute, where
    // a second step moves the instant by under a millisecond.
    const double d = wrap180(apparent(p.jdTT) - target) / seriesRate(p.jdTT) * 86400;
    Spread& s = p.jdTT < kFittedEnd ? fitted : after;
    if (&s == &fitted && std::fabs(d) > fitted.max) worstJd = p.jdTT;
    s.add(d);
    if (p.jdTT >= 2433282.5 && p.jdTT < 2469807.5) central.add(d);  // 1950-2050
  }
  std::printf("principal phases against libnova's apparent elongation (max / RMS):\n");
  std::printf("  %d phases 1900-2100: %.3f s (at JD %.3f TT) / %.3f s\n", fitted.n, fitted.max, worstJd, fitted.rms());
  std::printf("  %d phases 1950-2050: %.3f s / %.3f s\n", central.n, central.max, central.rms());
  std::printf("  %d phases of 2100, past the Earth series' fit: %.3f s / %.3f s\n", after.n, after.max, after.rms());

  EXPECT_GT(fitted.n, 9890);
  EXPECT_LT(central.max, 0.5);
  EXPECT_LT(fitted.max, 1.0);
  EXPECT_LT(after.max, 1.0);
}

}  // namespace

namespace {

// libnova's geocentric distance of the Moon (its full ELP 2000-82B
// series, km) at a dynamical time, and its least or greatest value near
// `jdTT`, found by the test's own golden-section search. (libnova's
// ln_get_lunar_earth_dist is a shorter series, some 6 km and up to 15
// minutes of an apsis away from the full one.)
struct NovaExtreme {
  double jdTT, distanceKm;
};

double novaMoonDistanceKm(double jdTT) {
  ln_rect_posn p{};
  ln_get_lunar_geo_posn(jdTT, &p, 0);
  return std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z);
}

NovaExtreme novaApsisNear(double jdTT, bool perigee) {
  const auto f = [perigee](double jd) {
    const double d = novaMoonDistanceKm(jd);
    return perigee ? d : -d;
  };
  const double g = (std::sqrt(5.0) - 1) / 2;
  double a = jdTT - 1.0, b = jdTT + 1.0;
  double c = b - g * (b - a), d = a + g * (b - a);
  while (b - a > 1e-6) {
    if (f(c) < f(d)) {
      b = d;
    } else {
      a = c;
    }
    c = b - g * (b - a);
    d = a + g * (b - a);
  }
  const double at = (a + b) / 2;
  return {at, novaMoonDistanceKm(at)};
}

}  // namespace

// Every perigee and apogee of 1900-2100 against an independent computation:
// the extreme of libnova's lunar distance near it. The extreme is flat, so
// its instant is loose: the goal is 10 minutes and 20 km.
TEST(Accuracy, ApsidesAgainstLibnova1900To2100) {
  double worstMinutes = 0, worstKm = 0;
  std::size_t count = 0;
  for (int year = 1900; year < 2100; year += 4) {
    const double from = 2451544.5 + 365.25 * (year - 2000);
    for (const korvel::sky::Apsis& a : korvel::sky::apsidesBetween(from, from + 365.25)) {
      const double jdTT = a.jdUT + korvel::sky::instantAt(a.jdUT).deltaTSeconds / 86400.0;
      const NovaExtreme nova = novaApsisNear(jdTT, a.perigee);
      const double minutes = std::fabs(nova.jdTT - jdTT) * 1440.0;
      const double km = std::fabs(nova.distanceKm - a.distanceKm);
      EXPECT_LT(minutes, 10.0) << year << (a.perigee ? " perigee " : " apogee ") << a.jdUT;
      EXPECT_LT(km, 20.0) << year << (a.perigee ? " perigee " : " apogee ") << a.jdUT;
      worstMinutes = std::max(worstMinutes, minutes);
      worstKm = std::max(worstKm, km);
      ++count;
    }
  }
  EXPECT_GT(count, 1300u);
  std::printf("apsides against libnova: %zu, largest differences %.2f min, %.2f km\n", count, worstMinutes, worstKm);
}
