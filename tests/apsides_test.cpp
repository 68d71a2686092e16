// The Moon's perigees and apogees and the year's largest and smallest full
// moons, against published facts and the shape of the orbit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sky/apsides.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/time.h"

namespace {

using namespace korvel::sky;

double jst(int y, int m, int d) { return jdUTFromJst({y, m, d, 0, 0, 0}); }

// "2026-12-24 10:28", the almanac's minute of a JST instant.
std::string minuteOf(double jdUT) {
  const AlmanacMinute m = almanacMinuteOf(jdUT);
  const LocalTime t = civilFromDays(m.day);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, m.minute / 60, m.minute % 60);
  return buf;
}

// An angle in degrees as whole arcminutes and arcseconds, "33'29".
std::string arcText(double deg) {
  const long seconds = std::lround(deg * 3600.0);
  return std::to_string(seconds / 60) + "'" + std::to_string(seconds % 60);
}

// 国立天文台 ほしぞら情報「2026年の満月の中で最大・最小」: the largest full
// moon of 2026 on 12月24日 10:28, apparent diameter 33′29″; the smallest on
// 5月31日, 29′25″ (centre-to-centre distances, mean lunar radius 1737.4 km).
TEST(FullMoons, TheLargestAndSmallestOf2026AsPublished) {
  const YearsFullMoons y = fullMoonExtremesOfYear(2026);
  EXPECT_EQ(minuteOf(y.largest.jdUT), "2026-12-24 10:28");
  EXPECT_EQ(arcText(y.largest.apparentDiameterDeg), "33'29");
  EXPECT_EQ(minuteOf(y.smallest.jdUT).substr(0, 10), "2026-05-31");
  EXPECT_EQ(arcText(y.smallest.apparentDiameterDeg), "29'25");
  EXPECT_NEAR(moonApparentDiameterDeg(y.largest.distanceKm), y.largest.apparentDiameterDeg, 1e-12);
  // The largest full moon falls near a perigee: within a day or so.
  const std::vector<Apsis> near = apsidesBetween(y.largest.jdUT - 3, y.largest.jdUT + 3);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_TRUE(near[0].perigee);
  EXPECT_LT(near[0].distanceKm, y.largest.distanceKm);
  EXPECT_LT(std::abs(near[0].jdUT - y.largest.jdUT), 1.5);
}

// Perigees and apogees alternate, 12 to 16 days apart, each the least or
// greatest distance of the days around it, over years of the lunar theory's
// table and of the program's series beyond it.
TEST(Apsides, AlternateAndAreTheExtremesAroundThem) {
  for (const int year : {1850, 1987, 2026, 2100, 2149, 2300}) {
    SCOPED_TRACE(year);
    const std::vector<Apsis> a = apsidesBetween(jst(year, 1, 1), jst(year + 1, 1, 1));
    ASSERT_GE(a.size(), 26u);
    ASSERT_LE(a.size(), 28u);
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto distance = [](double jdUT) { return moonDistanceKm(instantAt(jdUT)); };
      EXPECT_GT(a[i].distanceKm, a[i].perigee ? 356000 : 404000) << minuteOf(a[i].jdUT);
      EXPECT_LT(a[i].distanceKm, a[i].perigee ? 371000 : 407000) << minuteOf(a[i].jdUT);
      for (const double away : {-3.0, -0.01, 0.01, 3.0}) {
        const double d = distance(a[i].jdUT + away);
        if (a[i].perigee)
          EXPECT_GT(d, a[i].distanceKm) << minuteOf(a[i].jdUT) << " " << away;
        else
          EXPECT_LT(d, a[i].distanceKm) << minuteOf(a[i].jdUT) << " " << away;
      }
      if (i == 0) continue;
      EXPECT_NE(a[i].perigee, a[i - 1].perigee) << minuteOf(a[i].jdUT);
      EXPECT_GT(a[i].jdUT - a[i - 1].jdUT, 11.0) << minuteOf(a[i].jdUT);
      EXPECT_LT(a[i].jdUT - a[i - 1].jdUT, 17.0) << minuteOf(a[i].jdUT);
    }
  }
}

// An apsis is the same whatever span it is asked in, and a span's ends
// keep exactly those inside.
TEST(Apsides, TheSameInAnySpan) {
  const double from = jst(2027, 1, 1), to = jst(2029, 1, 1);
  const std::vector<Apsis> whole = apsidesBetween(from, to);
  std::vector<Apsis> pieces;
  for (double a = from; a < to; a += 9.37) {
    for (const Apsis& p : apsidesBetween(a, std::min(a + 9.37, to))) pieces.push_back(p);
  }
  ASSERT_EQ(pieces.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_EQ(pieces[i].jdUT, whole[i].jdUT);
    EXPECT_EQ(pieces[i].perigee, whole[i].perigee);
  }
  // Exactly at an apsis: it belongs to the span that starts there.
  EXPECT_EQ(apsidesBetween(whole[3].jdUT, whole[3].jdUT + 1).size(), 1u);
  EXPECT_TRUE(apsidesBetween(whole[3].jdUT - 1, whole[3].jdUT).empty());
  EXPECT_TRUE(apsidesBetween(to, from).empty());
}

// The distance of the search is that of the apparent Moon.
TEST(Apsides, TheDistanceIsTheApparentMoons) {
  for (const double jdUT : {jst(1900, 6, 1), jst(2026, 12, 24), jst(2149, 1, 1), jst(1700, 3, 1), jst(2500, 1, 1)}) {
    const Instant at = instantAt(jdUT);
    EXPECT_NEAR(moonDistanceKm(at), apparentAt(at).moon.distanceKm, 1e-6) << jdUT;
  }
}

}  // namespace
