// The rise, transit and set against an independent computation: libnova's
// positions (ELP 2000-82B for the Moon, VSOP87 for the Sun) and the apparent
// sidereal time, with a topocentric conversion and a root search of this
// file's own. libnova's ln_get_lunar_rst is not the reference: it
// interpolates the Moon's place over a whole day and is minutes off.
//
// A year (2025) at the almanac's Tokyo and at Sapporo, Delta-T fixed at
// 69 s on both sides: every day must have the same events, each within
// 30 s; the figures measured are printed and stated in the README.
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "astro/angles.h"
#include "nova_support.h"
#include "sky/places.h"
#include "sky/riseset.h"

namespace korvel::sky {
namespace {

constexpr double kPi = astro::kPi;
constexpr double kDeg = astro::kRadiansPerDegree;
constexpr double kDeltaT = 69.0;

// libnova's apparent places on a six-hour grid, read in between by
// six-point Lagrange interpolation of the equatorial vectors (km).
class NovaTrack {
 public:
  static constexpr double kStep = 0.25;
  NovaTrack(double from, double to) : first_(from - 3 * kStep) {
    for (double jd = first_; jd <= to + 3 * kStep; jd += kStep) {
      moon_.push_back(moonAt(jd + kDeltaT / 86400));
      sun_.push_back(sunAt(jd + kDeltaT / 86400));
    }
  }
  std::array<double, 3> moon(double jdUT) const { return mix(moon_, jdUT); }
  std::array<double, 3> sun(double jdUT) const { return mix(sun_, jdUT); }

 private:
  static std::array<double, 3> vec(const ln_equ_posn& e, double r) {
    return {r * std::cos(e.dec * kDeg) * std::cos(e.ra * kDeg), r * std::cos(e.dec * kDeg) * std::sin(e.ra * kDeg),
            r * std::sin(e.dec * kDeg)};
  }
  // ELP and VSOP87 give the ecliptic of J2000: to the equator of J2000,
  // precessed to the date, into the ecliptic of date, the nutation in
  // longitude (and for the Sun the annual aberration) added, back to the
  // true equator of date.
  static ln_equ_posn ofDate(ln_lnlat_posn j2000, double jdTT, double addLongitudeDeg) {
    ln_lnlat_posn ecl = test::eclipticOfDate(j2000, jdTT);
    ln_nutation nutation{};
    ln_get_nutation(jdTT, &nutation);
    ecl.lng += nutation.longitude + addLongitudeDeg;
    ln_equ_posn out{};
    ln_get_equ_from_ecl(&ecl, jdTT, &out);
    return out;
  }
  static std::array<double, 3> moonAt(double jdTT) {
    ln_rect_posn m{};
    ln_get_lunar_geo_posn(jdTT, &m, 0);
    const ln_lnlat_posn j2000{std::atan2(m.Y, m.X) / kDeg, std::atan2(m.Z, std::hypot(m.X, m.Y)) / kDeg};
    return vec(ofDate(j2000, jdTT, 0), std::sqrt(m.X * m.X + m.Y * m.Y + m.Z * m.Z));
  }
  static std::array<double, 3> sunAt(double jdTT) {
    ln_helio_posn sun{};
    ln_get_solar_geom_coords(jdTT, &sun);
    const double aberration = -20.4898 / 3600 / sun.R;
    return vec(ofDate(ln_lnlat_posn{sun.L, sun.B}, jdTT, aberration), sun.R * 149597870.7);
  }
  std::array<double, 3> mix(const std::vector<std::array<double, 3>>& v, double jd) const {
    const double x = (jd - first_) / kStep;
    const int i = std::clamp(static_cast<int>(std::floor(x)) - 2, 0, static_cast<int>(v.size()) - 6);
    std::array<double, 3> r{};
    for (int j = 0; j < 6; ++j) {
      double w = 1;
      for (int k = 0; k < 6; ++k)
        if (k != j) w *= (x - (i + k)) / double(j - k);
      for (int c = 0; c < 3; ++c) r[c] += w * v[static_cast<std::size_t>(i + j)][c];
    }
    return r;
  }
  double first_;
  std::vector<std::array<double, 3>> moon_, sun_;
};

struct Seen {
  double altitude, azimuth, hourAngle;  // degrees
};

// Topocentric place from a geocentric vector of date: the observer on the
// GRS80 ellipsoid at height 0, turned with the apparent sidereal time.
Seen look(const std::array<double, 3>& body, double latDeg, double lonDeg, double jdUT) {
  const double a = 6378.137, f = 1 / 298.257222101;
  const double phi = latDeg * kDeg;
  const double c = 1 / std::sqrt(std::cos(phi) * std::cos(phi) + (1 - f) * (1 - f) * std::sin(phi) * std::sin(phi));
  const double s = (1 - f) * (1 - f) * c;
  const double theta = (ln_get_apparent_sidereal_time(jdUT) * 15 + lonDeg) * kDeg;
  const double x = body[0] - a * c * std::cos(phi) * std::cos(theta);
  const double y = body[1] - a * c * std::cos(phi) * std::sin(theta);
  const double z = body[2] - a * s * std::sin(phi);
  const double ra = std::atan2(y, x);
  const double dec = std::atan2(z, std::hypot(x, y));
  const double h = theta - ra;
  const double alt = std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h));
  double az = std::atan2(-std::cos(dec) * std::sin(h),
                         std::sin(dec) * std::cos(phi) - std::cos(dec) * std::cos(h) * std::sin(phi));
  if (az < 0) az += 2 * kPi;
  return {alt / kDeg, az / kDeg, std::remainder(h, 2 * kPi) / kDeg};
}

// Every sign change of f in [from, to), refined by bisection.
template <class F>
std::vector<double> roots(F f, double from, double to) {
  std::vector<double> out;
  const double step = 10.0 / 1440;
  double a = from, fa = f(a);
  for (double b = from + step; a < to; a = b, b += step) {
    const double fb = f(b);
    if ((fa < 0) != (fb < 0)) {
      double lo = a, hi = b, flo = fa;
      while (hi - lo > 1e-7) {
        const double mid = (lo + hi) / 2, fm = f(mid);
        if ((fm < 0) == (flo < 0))
          lo = mid, flo = fm;
        else
          hi = mid;
      }
      if (lo < to) out.push_back((lo + hi) / 2);
    }
    fa = fb;
  }
  return out;
}

struct Figures {
  double largest = 0, sumSquares = 0;
  int count = 0;
  double azimuth = 0;
  void add(double seconds, double azimuthDiff) {
    largest = std::max(largest, std::fabs(seconds));
    sumSquares += seconds * seconds;
    ++count;
    azimuth = std::max(azimuth, std::fabs(azimuthDiff));
  }
  double rms() const { return count ? std::sqrt(sumSquares / count) : 0; }
};

// The events of `days` days from `first` at the place, ours against libnova's.
void compareDays(const NovaTrack& nova, Body body, const Place& place, const LocalTime& first, int days,
                 Figures& figures) {
  const std::vector<DayEvents> ours =
      riseTransitSet(body, {place.latitudeDeg, place.longitudeDeg, 0}, first, days, kDeltaT);
  ASSERT_EQ(ours.size(), std::size_t(days));
  const double from = jdUTFromJst(first);
  auto position = [&](double jd) { return body == Body::Moon ? nova.moon(jd) : nova.sun(jd); };
  auto height = [&](double jd) {
    const std::array<double, 3> p = position(jd);
    double threshold = -kHorizontalRefractionDeg;
    if (body == Body::Sun)
      threshold -= kSunSemiDiameterArcsecAu / (std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]) / 149597870.7) / 3600;
    return look(p, place.latitudeDeg, place.longitudeDeg, jd).altitude - threshold;
  };
  auto hourAngle = [&](double jd) {
    return std::sin(look(position(jd), place.latitudeDeg, place.longitudeDeg, jd).hourAngle * kDeg);
  };

  std::vector<std::vector<double>> rises(days), sets(days), transits(days);
  for (double jd : roots(height, from, from + days))
    (height(jd + 1e-3) > height(jd - 1e-3) ? rises : sets)[static_cast<std::size_t>(jd - from)].push_back(jd);
  for (double jd : roots(hourAngle, from, from + days))
    if (std::cos(look(position(jd), place.latitudeDeg, place.longitudeDeg, jd).hourAngle * kDeg) > 0)
      transits[static_cast<std::size_t>(jd - from)].push_back(jd);

  for (int d = 0; d < days; ++d) {
    const DayEvents& day = ours[static_cast<std::size_t>(d)];
    const auto check = [&](const std::vector<SkyEvent>& mine, const std::vector<double>& theirs, bool azimuth) {
      ASSERT_EQ(mine.size(), theirs.size()) << "day " << d;
      for (std::size_t i = 0; i < mine.size(); ++i) {
        const Seen seen = look(position(theirs[i]), place.latitudeDeg, place.longitudeDeg, theirs[i]);
        const double angle =
            azimuth ? std::remainder(mine[i].azimuthDeg - seen.azimuth, 360.0) : mine[i].altitudeDeg - seen.altitude;
        figures.add((mine[i].jdUT - theirs[i]) * 86400, angle);
        EXPECT_LE(std::fabs(mine[i].jdUT - theirs[i]) * 86400, 30) << "day " << d;
      }
    };
    check(day.rises, rises[static_cast<std::size_t>(d)], true);
    check(day.transits, transits[static_cast<std::size_t>(d)], false);
    check(day.sets, sets[static_cast<std::size_t>(d)], true);
  }
}

TEST(RiseSetAccuracyTest, AYearOfMoonAndSunEventsAgreeWithLibnova) {
  const Place places[] = {almanacTokyo(), *findPlace("sapporo"), *findPlace("naha")};
  const double from = jdUTFromJst({2025, 1, 1, 0, 0, 0});
  const NovaTrack nova(from, from + 365);
  for (Body body : {Body::Moon, Body::Sun}) {
    Figures figures;
    for (const Place& place : places) compareDays(nova, body, place, {2025, 1, 1, 0, 0, 0}, 365, figures);
    std::printf("%s, 2025, %d events at 東京, 札幌, 那覇: largest %.1f s, RMS %.1f s, angles within %.3f deg\n",
                body == Body::Moon ? "Moon" : "Sun", figures.count, figures.largest, figures.rms(), figures.azimuth);
    EXPECT_LE(figures.largest, 30);
  }
}

// Between 55 and 65 degrees of latitude the Moon at its farthest south
// grazes the horizon: at 62 N 10 E on 2025-06-11 it is up for 21 minutes
// around its transit. The days around it have the events libnova's places
// give, however short. (Further from the standstill the Moon crosses the
// horizon so slowly at this latitude that a grazing event's minute moves
// with every arc second, and 30 s would measure nothing.)
TEST(RiseSetAccuracyTest, ShortRisesAndSetsAt62NorthAgreeWithLibnova) {
  const Place north{"62N 10E", 62.0, 10.0, ""};
  const LocalTime first{2025, 6, 8, 0, 0, 0};
  const double from = jdUTFromJst(first);
  const NovaTrack nova(from, from + 7);
  Figures figures;
  compareDays(nova, Body::Moon, north, first, 7, figures);
  const DayEvents day =
      riseTransitSet(Body::Moon, {north.latitudeDeg, north.longitudeDeg, 0}, {2025, 6, 11, 0, 0, 0}, 1, kDeltaT)[0];
  ASSERT_EQ(day.rises.size(), 1u);
  ASSERT_EQ(day.sets.size(), 1u);
  EXPECT_NEAR((day.set()->jdUT - day.rise()->jdUT) * 1440, 21, 1);
  std::printf("Moon, 2025-06-08 to 06-14, %d events at 62N 10E: largest %.1f s\n", figures.count, figures.largest);
}

// Twilight: the Sun's centre at the almanac's depressions, found on
// libnova's solar places by this file's own search, against ours, through
// 2025 at the almanac's Tokyo and at Tromsø (69.65 N 18.96 E), where the
// summer has weeks without astronomical and without civil twilight.
// Every day must have the same crossings, each within 1 s; but where the
// Sun crosses slower than 8″ a second (Arctic days when it skims the
// depression, whose instant moves with every arc second of its place), its
// altitude on libnova's places at our instant within 10″ of the depression.
struct TwilightFigures {
  Figures steep;  // crossings at 8″ a second and faster
  double flatArcsec = 0;
  int flat = 0;
};

void compareTwilight(const NovaTrack& nova, const Place& place, const LocalTime& first, int days,
                     TwilightFigures& figures) {
  const std::vector<TwilightDay> ours = twilight({place.latitudeDeg, place.longitudeDeg, 0}, first, days, kDeltaT);
  ASSERT_EQ(ours.size(), std::size_t(days));
  const double from = jdUTFromJst(first);
  for (Twilight t : kTwilights) {
    SCOPED_TRACE("depression " + std::to_string(depressionDeg(t)));
    auto height = [&](double jd) {
      return look(nova.sun(jd), place.latitudeDeg, place.longitudeDeg, jd).altitude + depressionDeg(t);
    };
    std::vector<std::vector<double>> dawns(days), dusks(days);
    for (double jd : roots(height, from, from + days))
      (height(jd + 1e-3) > height(jd - 1e-3) ? dawns : dusks)[static_cast<std::size_t>(jd - from)].push_back(jd);
    for (int d = 0; d < days; ++d) {
      const TwilightDay::Crossings& c = ours[static_cast<std::size_t>(d)].at(t);
      const auto check = [&](const std::vector<SkyEvent>& mine, const std::vector<double>& theirs) {
        ASSERT_EQ(mine.size(), theirs.size()) << "day " << d;
        for (std::size_t i = 0; i < mine.size(); ++i) {
          const Seen seen = look(nova.sun(theirs[i]), place.latitudeDeg, place.longitudeDeg, theirs[i]);
          const double seconds = (mine[i].jdUT - theirs[i]) * 86400;
          const double arcsecPerSecond = std::fabs(height(theirs[i] + 1.0 / 86400) - height(theirs[i])) * 3600;
          if (arcsecPerSecond >= 8) {
            figures.steep.add(seconds, std::remainder(mine[i].azimuthDeg - seen.azimuth, 360.0));
            EXPECT_LE(std::fabs(seconds), 1) << "day " << d;
          } else {
            const double off = std::fabs(height(mine[i].jdUT)) * 3600;
            figures.flatArcsec = std::max(figures.flatArcsec, off);
            ++figures.flat;
            EXPECT_LE(off, 10) << "day " << d;
          }
        }
      };
      check(c.dawns, dawns[static_cast<std::size_t>(d)]);
      check(c.dusks, dusks[static_cast<std::size_t>(d)]);
    }
  }
}

TEST(RiseSetAccuracyTest, AYearOfTwilightAgreesWithLibnova) {
  const Place places[] = {almanacTokyo(), {"Tromsø", 69.65, 18.96, ""}};
  const double from = jdUTFromJst({2025, 1, 1, 0, 0, 0});
  const NovaTrack nova(from, from + 365);
  for (const Place& place : places) {
    TwilightFigures figures;
    compareTwilight(nova, place, {2025, 1, 1, 0, 0, 0}, 365, figures);
    const Figures& f = figures.steep;
    std::printf(
        "Twilight, 2025, %s: %d crossings within %.2f s (RMS %.2f s, azimuths within %.4f deg); "
        "%d slower than 8\"/s at altitudes within %.1f\"\n",
        place.name.c_str(), f.count, f.largest, f.rms(), f.azimuth, figures.flat, figures.flatArcsec);
    EXPECT_LE(f.largest, 1);
  }
}

}  // namespace
}  // namespace korvel::sky
