// The sky library: calendar and time scales, Delta-T, the apparent places
// against published almanac examples and ERFA's own calendar, the search,
// the principal phases and the observer.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "sky/delta_t.h"
#include "sky/earth_table.h"
#include "sky/ephemeris.h"
#include "sky/observer.h"
#include "sky/phases.h"
#include "sky/search.h"
#include "sky/time.h"

namespace {

namespace sky = korvel::sky;

constexpr double kArcsec = 1.0 / 3600.0;

using sky::wrap180;

// ---- calendar and time scales ------------------------------------------------

TEST(SkyTime, DayCountsAgreeWithErfaAcrossTheRange) {
  // ERFA's own Gregorian calendar is the independent reference.
  for (int y : {1583, 1600, 1700, 1899, 1900, 1970, 2000, 2024, 2100, 2400, 9999, 32767}) {
    for (int m = 1; m <= 12; ++m) {
      for (int d : {1, 28, sky::daysInMonth(y, m)}) {
        double djm0 = 0, djm = 0;
        ASSERT_EQ(eraCal2jd(y, m, d, &djm0, &djm), 0);
        const std::int64_t days = sky::daysFromCivil(y, m, d);
        EXPECT_EQ(static_cast<double>(days), djm0 + djm - sky::kUnixEpochJd) << y << "-" << m << "-" << d;
        const sky::LocalTime back = sky::civilFromDays(days);
        EXPECT_EQ(back.year * 10000 + back.month * 100 + back.day, y * 10000 + m * 100 + d);
      }
    }
  }
}

TEST(SkyTime, LeapYearsMonthLengthsAndWeekdays) {
  struct Case {
    int y, m, d;
    bool leap;
    int monthDays, weekday;
  };
  const std::vector<Case> cases = {
      {1970, 1, 1, false, 31, 4}, {2000, 1, 1, true, 31, 6},    {2000, 2, 29, true, 29, 2},
      {1900, 2, 1, false, 28, 4}, {2100, 2, 28, false, 28, 0},  {2024, 2, 29, true, 29, 4},
      {1583, 1, 1, false, 31, 6}, {2026, 12, 12, false, 31, 6}, {1600, 2, 1, true, 29, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sky::isGregorianLeapYear(c.y), c.leap) << c.y;
    EXPECT_EQ(sky::daysInMonth(c.y, c.m), c.monthDays) << c.y << "-" << c.m;
    EXPECT_EQ(sky::weekday(c.y, c.m, c.d), c.weekday) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_EQ(sky::daysInMonth(2024, 13), 0);
  // Days beyond the month carry.
  EXPECT_EQ(sky::daysFromCivil(2023, 2, 31), sky::daysFromCivil(2023, 3, 3));
  EXPECT_EQ(sky::daysFromCivil(2023, 13, 1), sky::daysFromCivil(2024, 1, 1));
}

TEST(SkyTime, JulianDaysOfJapanStandardTime) {
  // J2000.0 is 2000-01-01 12:00 UT, 21:00 in Japan.
  EXPECT_EQ(sky::jdUTFromJst({2000, 1, 1, 21, 0, 0}), 2451545.0);
  EXPECT_EQ(sky::jdUTFromJst({2000, 1, 1, 9, 0, 0}), 2451544.5);
  EXPECT_DOUBLE_EQ(sky::jdUTFromJst({2000, 1, 1, 21, 0, 0}, 0.5), 2451545.0 + 0.5 / 86400);
  EXPECT_EQ(sky::jdUTFromJst({1970, 1, 1, 9, 0, 0}), sky::kUnixEpochJd);
  const std::vector<sky::LocalTime> readings = {
      {1583, 1, 1, 0, 0, 0}, {1999, 12, 31, 23, 59, 59}, {2024, 2, 29, 8, 59, 59}, {32767, 12, 31, 23, 59, 59}};
  for (const sky::LocalTime& t : readings) {
    const sky::LocalTime back = sky::jstFromJdUT(sky::jdUTFromJst(t));
    EXPECT_EQ(sky::secondsOf(back), sky::secondsOf(t)) << t.year;
    // Rounded to the nearest second.
    EXPECT_EQ(sky::secondsOf(sky::jstFromJdUT(sky::jdUTFromJst(t, 0.4))), sky::secondsOf(t));
    EXPECT_EQ(sky::secondsOf(sky::jstFromJdUT(sky::jdUTFromJst(t, 0.6))), sky::secondsOf(t) + 1);
  }
  const sky::Instant at{2451545.0, 64.184};
  EXPECT_DOUBLE_EQ(at.jdTT(), 2451545.0 + 64.184 / 86400);
}

// The almanac's minute: the exact instant rounded, half a minute and more
// upwards, on the date the instant itself falls on; the last half minute of
// a day is 24:00 of that day. Before 1970 as after, and at the range's ends.
TEST(SkyTime, TheAlmanacMinuteRoundsTheExactInstantOnItsOwnDate) {
  struct Row {
    sky::LocalTime jst;
    double fraction;  // of a second, added to the reading
    sky::LocalTime date;
    int minute;
  };
  const Row rows[] = {
      {{1966, 6, 6, 12, 49, 36}, 0, {1966, 6, 6}, 12 * 60 + 50},  // 芒種 of 1966
      {{1966, 6, 22, 5, 33, 21}, 0, {1966, 6, 22}, 5 * 60 + 33},
      {{1927, 3, 21, 23, 59, 2}, 0, {1927, 3, 21}, 23 * 60 + 59},  // 春分 of 1927
      {{1969, 12, 31, 10, 0, 29}, 0.5, {1969, 12, 31}, 10 * 60},
      {{1969, 12, 31, 10, 0, 29}, 0.999, {1969, 12, 31}, 10 * 60},
      {{1969, 12, 31, 10, 0, 30}, 0, {1969, 12, 31}, 10 * 60 + 1},
      {{1969, 12, 31, 10, 0, 29}, 0, {1969, 12, 31}, 10 * 60},
      {{2024, 9, 3, 10, 55, 29}, 0.5, {2024, 9, 3}, 10 * 60 + 55},
      {{2024, 9, 3, 10, 55, 29}, 0.999, {2024, 9, 3}, 10 * 60 + 55},
      {{2024, 9, 3, 10, 55, 30}, 0, {2024, 9, 3}, 10 * 60 + 56},
      {{1583, 1, 1, 0, 0, 29}, 0.9, {1583, 1, 1}, 0},
      {{1583, 1, 1, 0, 0, 0}, 0, {1583, 1, 1}, 0},
      {{1899, 12, 31, 23, 59, 29}, 0.9, {1899, 12, 31}, 1439},
      {{1899, 12, 31, 23, 59, 30}, 0, {1899, 12, 31}, 1440},
      {{1969, 12, 31, 23, 59, 59}, 0.9, {1969, 12, 31}, 1440},
      {{1970, 1, 1, 0, 0, 0}, 0, {1970, 1, 1}, 0},
      {{2026, 12, 31, 23, 59, 45}, 0, {2026, 12, 31}, 1440},
      {{32767, 12, 31, 23, 59, 29}, 0.4, {32767, 12, 31}, 1439},
      {{32767, 12, 31, 23, 59, 30}, 0, {32767, 12, 31}, 1440},
      {{32767, 12, 31, 23, 59, 59}, 0, {32767, 12, 31}, 1440},
  };
  for (const Row& r : rows) {
    const sky::AlmanacMinute m = sky::almanacMinuteOf(sky::jdUTFromJst(r.jst, r.fraction));
    SCOPED_TRACE(testing::Message() << r.jst.year << "-" << r.jst.month << "-" << r.jst.day << " " << r.jst.hour
                                    << ":" << r.jst.minute << ":" << r.jst.second << " +" << r.fraction);
    EXPECT_EQ(m.day, sky::daysFromCivil(r.date.year, r.date.month, r.date.day));
    EXPECT_EQ(m.minute, r.minute);
  }
}

// ---- Delta-T ---------------------------------------------------------------

TEST(SkyDeltaT, ObservedTableAlmanacValueAndPolynomials) {
  struct Case {
    double year, seconds, tolerance;
  };
  const std::vector<Case> cases = {
      {1990.0, 56.8553, 1e-9},   // table, 1 January
      {2010.5, 66.19725, 1e-9},  // halfway between 2010 and 2011
      {2018.0, 69, 0},
      {2024.5, 69, 0},
      {2026.99, 69, 0},
      {1900.0, -2.79, 1e-9},  // Espenak-Meeus
      {1950.0, 29.07, 1e-9},
      {1800.0, 13.72, 1e-9},
      {1600.0, 120, 1e-9},
      {2050.0, 93.0, 0.01},
      {2200.0, -20 + 32 * 3.8 * 3.8, 1e-9},
  };
  for (const Case& c : cases) EXPECT_NEAR(sky::modernDeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
}

TEST(SkyDeltaT, ContinuousWhereTheSourcesMeet) {
  // The joins: polynomial to table, table to the almanac's value, that to
  // the shifted polynomial, and the shift's end.
  for (double y : {1973.0, 2018.0, 2027.0, 2050.0}) {
    const double before = sky::modernDeltaTSeconds(y - 1e-6);
    const double after = sky::modernDeltaTSeconds(y);
    EXPECT_NEAR(before, after, y == 1973.0 ? 0.2 : 1e-3) << y;
  }
  // The Espenak-Meeus pieces meet within a second or so from 1600 on.
  for (double y : {1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0}) {
    EXPECT_NEAR(sky::modernDeltaTSeconds(y - 1e-6), sky::modernDeltaTSeconds(y), 1.0) << y;
  }
}

TEST(SkyDeltaT, InstantsTakeTheModelOrTheFixedValue) {
  const sky::Instant modern = sky::instantAt(2460676.5);  // 2025-01-01
  EXPECT_EQ(modern.deltaTSeconds, 69);
  EXPECT_EQ(sky::instantAt(2460676.5, 32.5).deltaTSeconds, 32.5);
  EXPECT_NEAR(sky::decimalYearOf(2451544.5), 2000.0, 1e-12);
}

// ---- apparent places ---------------------------------------------------------

// Published examples of J. Meeus, Astronomical Algorithms (2nd ed.), at
// instants of dynamical time; Delta-T is set so that TT is the example's.
TEST(SkyApparent, SunAgreesWithTheAlmanacExample) {
  // Example 25.b: 1992-10-13 0h TD, apparent longitude 199°54′21.818″
  // (VSOP87 with FK5 correction, nutation and aberration), R = 0.99760775 au.
  // The example's series is truncated; it is held to 0.5″ and 300 km.
  const sky::Instant at{2448908.5, 0};
  const sky::Apparent a = sky::apparentAt(at);
  EXPECT_TRUE(a.trusted);
  EXPECT_NEAR(wrap180(a.sun.longitudeDeg - (199 + 54.0 / 60 + 21.818 / 3600)), 0, 0.5 * kArcsec);
  EXPECT_NEAR(a.sun.latitudeDeg, 0.72 * kArcsec, 0.5 * kArcsec);
  EXPECT_NEAR(a.sun.distanceAu, 0.99760775, 2e-6);
  EXPECT_NEAR(a.sun.distanceKm, a.sun.distanceAu * sky::kKmPerAu, 1e-3);
  EXPECT_DOUBLE_EQ(sky::apparentSunLongitudeDeg(at), a.sun.longitudeDeg);
}

TEST(SkyApparent, MoonObliquityAndElongationAgreeWithTheAlmanacExample) {
  // Example 47.a: 1992-04-12 0h TD, apparent longitude 133.167265°,
  // latitude -3.229126°, distance 368409.7 km, RA 134.688470°, declination
  // 13.768368°, true obliquity 23.440636° (IAU 1980; IAU 2006 reads 0.04″
  // lower). The program's series is a
  // shorter one than the example's, so it is held to its stated accuracy.
  const sky::Instant at{2448724.5, 0};
  const sky::Apparent a = sky::apparentAt(at);
  EXPECT_NEAR(a.trueObliquityDeg, 23.440636, 0.1 * kArcsec);
  EXPECT_NEAR(wrap180(a.moon.longitudeDeg - 133.167265), 0, 15 * kArcsec);
  EXPECT_NEAR(a.moon.latitudeDeg, -3.229126, 15 * kArcsec);
  EXPECT_NEAR(a.moon.distanceKm, 368409.7, 20);
  EXPECT_NEAR(wrap180(a.moon.rightAscensionHours * 15 - 134.688470), 0, 20 * kArcsec);
  EXPECT_NEAR(a.moon.declinationDeg, 13.768368, 20 * kArcsec);
  EXPECT_NEAR(sky::apparentElongationDeg(at), std::fmod(a.moon.longitudeDeg - a.sun.longitudeDeg + 360, 360), 1e-9);
}

TEST(SkyApparent, SiderealTimeAgreesWithTheAlmanacExample) {
  // Example 12.a: 1987-04-10 0h UT, apparent sidereal time 13h10m46.1351s.
  const sky::Apparent a = sky::apparentAt({2446895.5, 55});
  EXPECT_NEAR(a.gastHours * 3600, 13 * 3600 + 10 * 60 + 46.1351, 0.01);
}

TEST(SkyApparent, OutsideTheFittedYearsTheSunComesFromTheProgramSeries) {
  struct Case {
    double jdTT;
    bool trusted;
  };
  // The Earth's series serves from J2000.0 - 100 Julian years (1899-12-31
  // 12h TT) to the end of 2100 (2101-01-01 0h TT), a year past its fit.
  for (const Case& c : std::vector<Case>{{2396758.5, false},
                                         {2415019.9, false},
                                         {2415020.1, true},
                                         {2451545.0, true},
                                         {2488070.1, true},
                                         {2488434.4, true},
                                         {2488434.6, false},
                                         {2506700.5, false}}) {
    EXPECT_EQ(sky::apparentAt({c.jdTT, 0}).trusted, c.trusted) << c.jdTT;
  }
  // Just outside, the fallback continues the Earth's series within
  // arcseconds: two points inside, extrapolated across.
  for (const double edge : {2415020.0, 2488434.5}) {
    const double out = edge < 2451545 ? -0.01 : 0.01;  // one step to the fallback side
    auto sun = [](double jd) { return sky::apparentSunLongitudeDeg({jd, 0}); };
    const double l2 = sun(edge - 2 * out), l3 = sun(edge - out);
    const double extrapolated = l3 + 2 * (l3 - l2);
    EXPECT_NEAR(wrap180(sun(edge + out) - extrapolated), 0, 5 * kArcsec) << edge;
  }
}

TEST(SkyApparent, ProgramElongationIsThePhaseAngleOfTheSeries) {
  const sky::LocalTime t{2024, 7, 5, 8, 9, 3};
  const sky::ProgramValues v = sky::evaluate(t, 90);
  const double jdTT = v.julianDay;  // the window's day count carries Delta-T
  EXPECT_NEAR(sky::programElongationDeg(jdTT), std::fmod(v.phaseAngleDeg, 360.0), 1e-7);
  const sky::ProgramValues light = sky::evaluatePhase(t, 90);
  EXPECT_EQ(light.phaseAngleDeg, v.phaseAngleDeg);
  EXPECT_EQ(light.illuminatedFraction, v.illuminatedFraction);
  EXPECT_EQ(light.moonDistanceKm, 0);
}

// ---- the Earth's table against ERFA -------------------------------------------

namespace table = sky::earth_table;

constexpr double kMicroArcsecRad = ERFA_DAS2R * 1e-6;

// Every segment's start, where two segments meet, and a random instant in
// each, the Julian day split as the sky splits it (UT day and Delta-T) and
// as one number; held to the bounds earth_table.h states.
TEST(SkyEarthTable, AgreesWithErfaAtTheJointsAndBetween) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> within(0.0, table::kSegmentDays);
  double worstPosition = 0, worstVelocity = 0, worstNutation = 0, worstEect = 0;
  for (int s = 0; s < table::kSegments; ++s) {
    const double start = table::kFirstTT + s * table::kSegmentDays;
    for (const auto& [tt1, tt2] : {std::pair{start, 0.0}, std::pair{start - 0.5, 0.5}, std::pair{start, within(random)},
                                   std::pair{start + within(random), 0.0}}) {
      table::EarthAt e{};
      ASSERT_TRUE(table::earthAt(tt1, tt2, e)) << tt1 << " + " << tt2;
      double pvh[2][3], pvb[2][3];
      eraEpv00(tt1, tt2, pvh, pvb);
      double dpsi = 0, deps = 0;
      eraNut00b(tt1, tt2, &dpsi, &deps);
      for (int i = 0; i < 3; ++i) {
        worstPosition = std::max(worstPosition, std::abs(e.heliocentricPosition[i] - pvh[0][i]));
        worstVelocity = std::max({worstVelocity, std::abs(e.heliocentricVelocity[i] - pvh[1][i]),
                                  std::abs(e.barycentricVelocity[i] - pvb[1][i]),
                                  std::abs(e.sunBarycentricVelocity[i] - (pvb[1][i] - pvh[1][i]))});
      }
      worstNutation = std::max({worstNutation, std::abs(e.dpsiRadians - dpsi), std::abs(e.depsRadians - deps)});
      worstEect = std::max(worstEect, std::abs(e.eectRadians - eraEect00(tt1, tt2)));
    }
  }
  EXPECT_LT(worstPosition, 1e-10);  // au
  EXPECT_LT(worstVelocity, 2e-10);  // au/day
  EXPECT_LT(worstNutation, 2 * kMicroArcsecRad);
  EXPECT_LT(worstEect, 0.2 * kMicroArcsecRad);
}

TEST(SkyEarthTable, CoversItsYearsAndNoMore) {
  const double end = table::kFirstTT + table::kSegments * table::kSegmentDays;
  table::EarthAt e{};
  EXPECT_TRUE(table::earthAt(table::kFirstTT, 0, e));
  EXPECT_TRUE(table::earthAt(end - 1, 1, e));
  EXPECT_FALSE(table::earthAt(table::kFirstTT, -1e-6, e));
  EXPECT_FALSE(table::earthAt(end, 1e-6, e));
  EXPECT_FALSE(table::earthAt(std::nan(""), 0, e));
  EXPECT_FALSE(table::earthAt(HUGE_VAL, 0, e));
}

// The Sun, the nutation and the sidereal time as ERFA gives them directly:
// eraEpv00, light-time along the Sun's barycentric motion, eraAb, eraNut00b
// and eraPn06, and eraGst06 on that frame.
struct DirectSun {
  double longitude, latitude, rightAscension, declination;  // radians
  double distanceAu, gast, dpsi, trueObliquity;             // radians but the distance
};

DirectSun directSun(const sky::Instant& at) {
  const double tt1 = at.jdUT, tt2 = at.deltaTSeconds / ERFA_DAYSEC;
  DirectSun d{};
  double deps = 0, epsa = 0, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
  eraNut00b(tt1, tt2, &d.dpsi, &deps);
  eraPn06(tt1, tt2, d.dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
  d.trueObliquity = epsa + deps;
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt1, tt2, pvh, pvb);
  const double c = ERFA_CMPS * ERFA_DAYSEC / ERFA_DAU;  // au a day
  double p[3];
  eraSxp(-1.0, pvh[0], p);
  const double tau = eraPm(p) / c;
  for (int i = 0; i < 3; ++i) p[i] -= (pvb[1][i] - pvh[1][i]) * tau;
  d.distanceAu = eraPm(pvh[0]);
  double u[3], v[3], ab[3], of[3], pathAu = 0;
  eraPn(p, &pathAu, u);
  eraSxp(1.0 / c, pvb[1], v);
  eraAb(u, v, d.distanceAu, std::sqrt(1.0 - eraPm(v) * eraPm(v)), ab);
  eraRxp(rbpn, ab, of);
  eraC2s(of, &d.rightAscension, &d.declination);
  double ecl[3] = {of[0], of[1] * std::cos(d.trueObliquity) + of[2] * std::sin(d.trueObliquity),
                   -of[1] * std::sin(d.trueObliquity) + of[2] * std::cos(d.trueObliquity)};
  eraC2s(ecl, &d.longitude, &d.latitude);
  d.gast = eraGst06(at.jdUT, 0, tt1, tt2, rbpn);
  return d;
}

TEST(SkyEarthTable, ApparentPlacesAgreeWithErfaDirectly) {
  std::mt19937_64 random(1213);
  std::uniform_real_distribution<double> years(2415021.0, 2488433.5);
  std::vector<sky::Instant> instants;
  for (int i = 0; i < 2000; ++i) instants.push_back(sky::instantAt(years(random)));
  // At the joints of the table, and at its first and last trusted instants.
  for (int s = 1; s < table::kSegments; s += 97) instants.push_back({table::kFirstTT + s * table::kSegmentDays, 0});
  instants.push_back({2415020.0, 0});
  instants.push_back({2488434.5, 0});
  auto radians = [](double a) { return std::abs(std::remainder(a, ERFA_D2PI)); };
  double worstPlace = 0, worstDistance = 0, worstGast = 0, worstFrame = 0;
  for (const sky::Instant& at : instants) {
    const sky::Apparent a = sky::apparentAt(at);
    const DirectSun d = directSun(at);
    ASSERT_TRUE(a.trusted) << at.jdUT;
    worstPlace = std::max({worstPlace, radians(a.sun.longitudeDeg * ERFA_DD2R - d.longitude),
                           radians(a.sun.latitudeDeg * ERFA_DD2R - d.latitude),
                           radians(a.sun.rightAscensionHours * 15 * ERFA_DD2R - d.rightAscension),
                           radians(a.sun.declinationDeg * ERFA_DD2R - d.declination),
                           radians(sky::apparentSunLongitudeDeg(at) * ERFA_DD2R - d.longitude)});
    worstDistance = std::max(worstDistance, std::abs(a.sun.distanceAu - d.distanceAu));
    worstGast = std::max(worstGast, radians(a.gastHours * 15 * ERFA_DD2R - d.gast));
    worstFrame = std::max({worstFrame, radians(a.nutationLongitudeDeg * ERFA_DD2R - d.dpsi),
                           radians(a.trueObliquityDeg * ERFA_DD2R - d.trueObliquity)});
  }
  // The table's 4e-11 au in the Earth's place is 8 µas as seen from it.
  EXPECT_LT(worstPlace, 20 * kMicroArcsecRad);
  EXPECT_LT(worstDistance, 1e-10);
  EXPECT_LT(worstGast, 4 * kMicroArcsecRad);
  EXPECT_LT(worstFrame, 2 * kMicroArcsecRad);
}

// ---- search -------------------------------------------------------------------

TEST(SkySearch, RootsAndExtremaOfKnownFunctions) {
  const double pi = korvel::astro::kPi;
  auto sine = [](double x) { return std::sin(x); };
  const std::vector<double> roots = sky::findRoots(sine, 0.5, 10, 1.0, 1e-12);
  ASSERT_EQ(roots.size(), 3u);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(roots[k - 1], k * pi, 1e-11);

  const auto max = sky::findExtremum(sine, 0, 3, true, 1e-9);
  ASSERT_TRUE(max);
  EXPECT_NEAR(*max, pi / 2, 1e-6);
  const auto min = sky::findExtremum(sine, 3, 6, false, 1e-9);
  ASSERT_TRUE(min);
  EXPECT_NEAR(*min, 3 * pi / 2, 1e-6);
  // An extremum at an end of the interval is none inside it.
  EXPECT_FALSE(sky::findExtremum(sine, 0, 1, true));

  // No change of sign, a bad interval, a function that is not a number.
  EXPECT_FALSE(sky::findRoot(sine, 0.5, 3.0));
  EXPECT_FALSE(sky::findRoot(sine, 4, 3));
  EXPECT_FALSE(sky::findRoot([](double) { return std::nan(""); }, 0, 1));
  EXPECT_TRUE(sky::findRoots(sine, 0.5, 10, 0).empty());
  // A root on a scan point is found once.
  EXPECT_EQ(sky::findRoots([](double x) { return x - 2; }, 0, 5, 1).size(), 1u);
}

// A root that lies exactly on an end of the interval is that end itself,
// whichever way the function crosses there; an interval of one point is a
// root when the function is 0 there.
TEST(SkySearch, AnExactRootAtAnEndIsThatEnd) {
  struct Case {
    const char* name;
    double (*f)(double);
    double lo, hi, root;
  };
  const Case cases[] = {
      {"rising from lo", [](double x) { return x - 1; }, 1, 3, 1},
      {"falling from lo", [](double x) { return 1 - x; }, 1, 3, 1},
      {"rising to hi", [](double x) { return x - 3; }, 1, 3, 3},
      {"falling to hi", [](double x) { return 3 - x; }, 1, 3, 3},
      {"a single point", [](double x) { return x - 2; }, 2, 2, 2},
  };
  for (const Case& c : cases) {
    const auto r = sky::findRoot(c.f, c.lo, c.hi);
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(*r, c.root) << c.name;
  }
  // 0 at both ends: a root, one of them.
  const auto both = sky::findRoot([](double x) { return (x - 1) * (x - 3); }, 1, 3);
  ASSERT_TRUE(both);
  EXPECT_TRUE(*both == 1 || *both == 3) << *both;
  EXPECT_FALSE(sky::findRoot([](double x) { return x - 1; }, 2, 2));
}

// The scan's interval holds its start and not its end: a root exactly at
// `from` is found once, one exactly at `to` is left to the next interval,
// and a root on a scan point is found once whichever way the function
// crosses it.
TEST(SkySearch, TheScanKeepsARootAtItsStartAndNoneAtItsEnd) {
  struct Case {
    const char* name;
    double (*f)(double);
    double from, to, step;
    std::vector<double> roots;
  };
  const Case cases[] = {
      {"rising at from", [](double x) { return x - 1; }, 1, 4, 1, {1}},
      {"falling at from", [](double x) { return 1 - x; }, 1, 4, 1, {1}},
      {"rising at to", [](double x) { return x - 4; }, 1, 4, 1, {}},
      {"falling at to", [](double x) { return 4 - x; }, 1, 4, 1, {}},
      {"at to, a short last step", [](double x) { return 4 - x; }, 1, 4, 2, {}},
      {"falling on a scan point", [](double x) { return 2 - x; }, 0, 5, 1, {2}},
      {"touching 0 on a scan point", [](double x) { return (x - 2) * (x - 2); }, 0, 5, 1, {2}},
      {"at from and at to", [](double x) { return (x - 1) * (x - 4); }, 1, 4, 1, {1}},
      {"at from and inside", [](double x) { return (x - 1) * (x - 2.5); }, 1, 4, 1, {1, 2.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> roots = sky::findRoots(c.f, c.from, c.to, c.step, 1e-12);
    ASSERT_EQ(roots.size(), c.roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-9);
  }
  // The one at the start is the start itself.
  EXPECT_EQ(sky::findRoots([](double x) { return 1 - x; }, 1, 4, 1).front(), 1.0);
  // A crossing nearer to `to` than the next double below it, refined to
  // the last bit, is not given as `to` itself.
  for (double r : sky::findRoots([](double x) { return x - 4 + 2e-16; }, 1, 4, 1, 0)) EXPECT_LT(r, 4.0);
}

TEST(SkySearch, RefinesToAMillisecondOfJulianDays) {
  const double root = 2460000.5 + 1234.5678 / 86400;
  auto f = [&](double jd) { return std::pow(jd - root, 3) * 1e6 + (jd - root); };
  const auto r = sky::findRoot(f, 2460000.0, 2460001.0);
  ASSERT_TRUE(r);
  EXPECT_NEAR((*r - root) * 86400, 0, 0.001);
}

// ---- principal phases --------------------------------------------------------

TEST(SkyPhases, EachCrossesTheApparentElongationInTurn) {
  const double from = sky::jdUTFromJst({2027, 1, 1, 0, 0, 0}), to = sky::jdUTFromJst({2028, 1, 1, 0, 0, 0});
  struct Case {
    const char* name;
    std::optional<double> fixedDeltaT;
  };
  for (const Case& c : {Case{"modern Delta-T", std::nullopt}, Case{"fixed Delta-T", 3600.0}}) {
    SCOPED_TRACE(c.name);
    const std::vector<sky::MoonPhase> all = sky::principalPhasesBetween(from, to, sky::kAllQuarters, c.fixedDeltaT);
    ASSERT_GE(all.size(), 49u);
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_TRUE(all[i].jdUT >= from && all[i].jdUT < to);
      if (i > 0) {
        EXPECT_EQ(all[i].quarter, (all[i - 1].quarter + 1) % 4);
      }
      // To a millisecond, in which the elongation grows by 0.00015 degrees.
      const double e = sky::apparentElongationDeg(sky::instantAt(all[i].jdUT, c.fixedDeltaT));
      EXPECT_NEAR(wrap180(e - 90.0 * all[i].quarter), 0, 2e-4) << i;
    }
    // The new moons alone are those of the full list, to the last bit.
    std::vector<double> newMoons;
    for (const sky::MoonPhase& p : all)
      if (p.quarter == 0) newMoons.push_back(p.jdUT);
    std::vector<double> alone;
    for (const sky::MoonPhase& p : sky::principalPhasesBetween(from, to, sky::kNewMoonsOnly, c.fixedDeltaT))
      alone.push_back(p.jdUT);
    EXPECT_EQ(alone, newMoons);
  }
}

TEST(SkyPhases, TheSpanIncludesFromExcludesToAndTheWalkStops) {
  const double from = sky::jdUTFromJst({2027, 3, 1, 0, 0, 0});
  const std::vector<sky::MoonPhase> month = sky::principalPhasesBetween(from, from + 30);
  ASSERT_GE(month.size(), 4u);
  const double second = 1.0 / 86400;
  const double jd = month[1].jdUT;
  const std::vector<sky::MoonPhase> at = sky::principalPhasesBetween(jd - second, jd + 10);
  ASSERT_FALSE(at.empty());
  EXPECT_NEAR(at.front().jdUT, jd, 1e-3 * second);
  EXPECT_GT(sky::principalPhasesBetween(jd + second, jd + 10).front().jdUT, jd + 5);
  EXPECT_LT(sky::principalPhasesBetween(jd - 10, jd - second).back().jdUT, jd - 5);
  EXPECT_TRUE(sky::principalPhasesBetween(jd + second, jd + second).empty());

  int taken = 0;
  EXPECT_FALSE(
      sky::forEachPrincipalPhase(from, from + 3650, std::nullopt, sky::kAllQuarters, [&](const sky::MoonPhase&) {
        ++taken;
        return taken < 3;
      }));
  EXPECT_EQ(taken, 3);
  EXPECT_TRUE(sky::forEachPrincipalPhase(from, from + 30, std::nullopt, sky::kAllQuarters,
                                         [](const sky::MoonPhase&) { return true; }));
}

// ---- observer -----------------------------------------------------------------

sky::BodyOfDate bodyAt(double raHours, double decDeg, double km) {
  sky::BodyOfDate b{};
  b.rightAscensionHours = raHours;
  b.declinationDeg = decDeg;
  b.distanceKm = km;
  b.distanceAu = km / sky::kKmPerAu;
  return b;
}

TEST(SkyObserver, ParallaxAltitudeAndAzimuth) {
  const sky::Observer equator{0, 0, 0};
  const double moonKm = 384400;
  // Overhead: the altitude stays 90° and the distance shrinks by the
  // equatorial radius of GRS80.
  sky::Horizontal h = sky::topocentric(equator, bodyAt(0, 0, moonKm), 0);
  EXPECT_NEAR(h.altitudeDeg, 90, 1e-9);
  EXPECT_NEAR(h.distanceKm, moonKm - 6378.137, 1e-6);
  // On the eastern horizon seen from the centre: seen from the surface it
  // lies atan(a / d) lower and as much further east in hour angle.
  h = sky::topocentric(equator, bodyAt(6, 0, moonKm), 0);
  const double shift = std::atan(6378.137 / moonKm) * 180 / korvel::astro::kPi;
  EXPECT_NEAR(h.altitudeDeg, -shift, 1e-9);
  EXPECT_NEAR(h.azimuthFromNorthDeg, 90, 1e-9);
  EXPECT_NEAR(h.hourAngleHours, -6 - shift / 15, 1e-9);
  EXPECT_NEAR(h.distanceKm, std::hypot(moonKm, 6378.137), 1e-6);
  // A far body on the meridian of Tokyo (35.68°N, 139.77°E) at declination
  // 20°: altitude 90 - 35.68 + 20, due south.
  const sky::Observer tokyo{35.68, 139.77, 40};
  const double gast = std::fmod(24 + 3 - 139.77 / 15, 24);  // local sidereal time 3h
  h = sky::topocentric(tokyo, bodyAt(3, 20, 1e12), gast);
  EXPECT_NEAR(h.altitudeDeg, 90 - 35.68 + 20, 1e-6);
  EXPECT_NEAR(h.azimuthFromNorthDeg, 180, 1e-6);
  EXPECT_NEAR(h.hourAngleHours, 0, 1e-9);
}

TEST(SkyObserver, RefractionFormulaAndItsEnds) {
  // Saemundsson: 28.98′ at the horizon, about 1′ at 45°, nothing overhead.
  EXPECT_NEAR(sky::refractionDeg(0) * 60, 28.98, 0.02);
  EXPECT_NEAR(sky::refractionDeg(45) * 60, 1.0, 0.05);
  EXPECT_EQ(sky::refractionDeg(90), 0);
  EXPECT_EQ(sky::refractionDeg(-2), 0);
  EXPECT_EQ(sky::refractionDeg(-30), 0);
  EXPECT_EQ(sky::refractionDeg(std::nan("")), 0);
  // Continuous where the taper begins.
  EXPECT_NEAR(sky::refractionDeg(-1.0 - 1e-9), sky::refractionDeg(-1.0), 1e-6);
}

TEST(SkyObserver, ParallacticAndBrightLimbAngles) {
  const sky::Observer tokyo{35.68, 139.77, 0};
  EXPECT_NEAR(sky::parallacticAngleDeg(tokyo, 0, 10), 0, 1e-9);  // on the meridian
  EXPECT_GT(sky::parallacticAngleDeg(tokyo, 3, 10), 0);          // west of it
  EXPECT_LT(sky::parallacticAngleDeg(tokyo, -3, 10), 0);         // east of it
  // The lit edge faces the Sun: a Sun to the west puts it at 270°, one to
  // the north at 0°, one to the east at 90°.
  const sky::BodyOfDate moon = bodyAt(6, 0, 384400);
  EXPECT_NEAR(sky::brightLimbAngleDeg(moon, bodyAt(0, 0, 1.5e8)), 270, 1e-9);
  EXPECT_NEAR(sky::brightLimbAngleDeg(moon, bodyAt(6, 20, 1.5e8)), 0, 1e-9);
  EXPECT_NEAR(sky::brightLimbAngleDeg(moon, bodyAt(12, 0, 1.5e8)), 90, 1e-9);
  // The lit fraction follows the elongation: new, a quarter either side,
  // full, and a quarter across the equator (the elongation is not the
  // difference of right ascensions).
  const struct {
    sky::BodyOfDate sun;
    double fraction;
  } lit[] = {{bodyAt(6, 0, 1.5e8), 0},
             {bodyAt(0, 0, 1.5e8), 0.5},
             {bodyAt(12, 0, 1.5e8), 0.5},
             {bodyAt(18, 0, 1.5e8), 1},
             {bodyAt(6, 90, 1.5e8), 0.5}};
  for (const auto& c : lit) EXPECT_NEAR(sky::illuminatedFractionOf(moon, c.sun), c.fraction, 1e-12);
}

}  // namespace
