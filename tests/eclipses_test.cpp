// Eclipses of the Sun and the Moon against the national almanac's published
// local circumstances and the NASA canon's dates and kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "sky/eclipses.h"
#include "sky/places.h"
#include "sky/time.h"

namespace {

using namespace korvel::sky;

// Contacts are compared to the published second (or tenth of a minute)
// within this many seconds, magnitudes and obscurations within this much.
constexpr double kContactSeconds = 10.0;
constexpr double kMagnitudeTolerance = 0.002;

Observer observerOf(const char* place) {
  const std::optional<Place> p = findPlace(place);
  EXPECT_TRUE(p) << place;
  return p ? Observer{p->latitudeDeg, p->longitudeDeg, 0} : Observer{};
}

// The instant of "hh:mm:ss" (or "hh:mm.m") of Japan Standard Time on a date.
double jstAt(int y, int m, int d, const char* clock) {
  int hh = 0, mm = 0;
  double ss = 0;
  if (std::sscanf(clock, "%d:%d:%lf", &hh, &mm, &ss) != 3) {
    double minutes = 0;
    std::sscanf(clock, "%d:%lf", &hh, &minutes);
    mm = static_cast<int>(minutes);
    ss = (minutes - mm) * 60.0;
  }
  return jdUTFromJst({y, m, d, hh, mm, 0}) + ss / 86400.0;
}

// The one eclipse of a kind whose greatest eclipse falls within a day of a date.
std::optional<Eclipse> eclipseNear(int y, int m, int d, unsigned kinds) {
  const double noon = jdUTFromJst({y, m, d, 12, 0, 0});
  const std::vector<Eclipse> found = eclipsesBetween(noon - 1, noon + 1, kinds);
  if (found.size() != 1) return std::nullopt;
  return found.front();
}

void expectContact(const std::optional<SolarContact>& c, int y, int m, int d, const char* published, const char* what) {
  if (!*published) {
    EXPECT_FALSE(c) << what;
    return;
  }
  ASSERT_TRUE(c) << what;
  EXPECT_NEAR((c->jdUT - jstAt(y, m, d, published)) * 86400.0, 0.0, kContactSeconds) << what << " " << published;
}

// 国立天文台 暦計算室 日食各地予報, as the newspapers and museums quoted it
// (times JST; "" none; NaN not published):
// - 2009-07-22 (皆既日食, 部分食 in Tokyo): ss-dc.com 特集 49, "国立天文台参照";
// - 2012-05-21 (金環日食): マイナビニュース 2012-05-21 "国立天文台によると";
//   the prefectural capitals stand for the almanac's points (鹿児島's lies some
//   way off the prefectural office: its contacts differ by up to 5 s);
// - 2019-01-06: pegalife.net "国立天文台によると"; 面積比 29.9 %, icoro.com
//   from 暦計算室;
// - 2019-12-26: 食の最大 livedoor ニュース "国立天文台発表の情報"; the Sun sets
//   in Tokyo during the eclipse (日入帯食); 面積比 27.0 %, icoro.com from 暦計算室;
// - 2020-06-21: af-partner.com, 国立天文台の各地の日食の予報.
struct SolarCase {
  const char* place;
  int y, m, d;
  const char *begin, *centralBegin, *maximum, *centralEnd, *end;
  double magnitude, obscuration;
  EclipseHorizon horizon;
};

TEST(SolarEclipses, LocalCircumstancesAsTheAlmanacPublished) {
  const double none = std::nan("");
  const SolarCase cases[] = {
      {"東京", 2009, 7, 22, "09:55:33", "", "11:12:58", "", "12:30:20", 0.749, none, EclipseHorizon::None},
      {"東京", 2012, 5, 21, "06:19:02", "07:31:59", "07:34:30", "07:37:00", "09:02:37", 0.969, none,
       EclipseHorizon::None},
      {"静岡", 2012, 5, 21, "06:17:43", "07:29:44", "07:32:13", "07:34:42", "08:59:10", 0.969, none,
       EclipseHorizon::None},
      {"京都", 2012, 5, 21, "06:17:41", "07:30:00", "07:30:35", "07:31:09", "08:55:17", 0.940, none,
       EclipseHorizon::None},
      {"高知", 2012, 5, 21, "06:15:24", "07:25:11", "07:26:46", "07:28:21", "08:49:35", 0.946, none,
       EclipseHorizon::None},
      {"鹿児島", 2012, 5, 21, "06:12:49", "07:20:05", "07:22:11", "07:24:17", "08:42:26", 0.954, none,
       EclipseHorizon::None},
      {"東京", 2019, 1, 6, "08:43:49", "", "10:06:01", "", "11:36:32", none, 0.299, EclipseHorizon::None},
      {"東京", 2020, 6, 21, "16:11:13", "", "17:10:12", "", "18:03:43", 0.471, 0.358, EclipseHorizon::None},
  };
  for (const SolarCase& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.y));
    const std::optional<Eclipse> e = eclipseNear(c.y, c.m, c.d, kSolarEclipses);
    ASSERT_TRUE(e);
    const LocalSolarEclipse l = localSolarEclipse(*e, observerOf(c.place));
    ASSERT_TRUE(l.eclipsed);
    EXPECT_TRUE(l.seen);
    EXPECT_TRUE(l.trusted);
    EXPECT_EQ(l.horizon, c.horizon);
    expectContact(l.begin, c.y, c.m, c.d, c.begin, "食の始め");
    expectContact(l.centralBegin, c.y, c.m, c.d, c.centralBegin, "金環の始め");
    expectContact(l.maximum, c.y, c.m, c.d, c.maximum, "食の最大");
    expectContact(l.centralEnd, c.y, c.m, c.d, c.centralEnd, "金環の終り");
    expectContact(l.end, c.y, c.m, c.d, c.end, "食の終り");
    if (*c.centralBegin) {
      EXPECT_FALSE(l.total);  // 金環
    }
    if (!std::isnan(c.magnitude)) {
      EXPECT_NEAR(l.magnitude, c.magnitude, kMagnitudeTolerance);
    }
    if (!std::isnan(c.obscuration)) {
      EXPECT_NEAR(l.obscuration, c.obscuration, kMagnitudeTolerance);
    }
  }
}

// 2019-12-26 in Tokyo: greatest at 15:35:27, 面積比 27.0 %, and the Sun sets
// before the end (日入帯食): the end is still given, below the horizon.
TEST(SolarEclipses, ASunsetEclipseKeepsItsEndBelowTheHorizon) {
  const std::optional<Eclipse> e = eclipseNear(2019, 12, 26, kSolarEclipses);
  ASSERT_TRUE(e);
  const LocalSolarEclipse l = localSolarEclipse(*e, observerOf("東京"));
  expectContact(l.maximum, 2019, 12, 26, "15:35:27", "食の最大");
  EXPECT_NEAR(l.obscuration, 0.270, kMagnitudeTolerance);
  EXPECT_TRUE(l.seen);
  EXPECT_EQ(l.horizon, EclipseHorizon::Set);
  ASSERT_TRUE(l.end);
  EXPECT_LT(l.end->sunAltitudeDeg, 0);
  EXPECT_GT(l.begin->sunAltitudeDeg, 0);
}

// The total eclipse of 2035-09-02 crosses central Japan; Tokyo lies south
// of the path and sees a deep partial one, 前橋 (in the path) sees totality:
// the Moon's disc the larger, the inner contacts on the far side of the Sun
// from the Moon. The eclipse of 2026-08-12 happens during Japan's night.
TEST(SolarEclipses, TotalityInThePathAndNothingAtNight) {
  const std::optional<Eclipse> e2035 = eclipseNear(2035, 9, 2, kSolarEclipses);
  ASSERT_TRUE(e2035);
  const LocalSolarEclipse maebashi = localSolarEclipse(*e2035, observerOf("前橋"));
  ASSERT_TRUE(maebashi.centralBegin && maebashi.centralEnd);
  EXPECT_TRUE(maebashi.total);
  EXPECT_GT(maebashi.magnitude, 1.0);
  EXPECT_DOUBLE_EQ(maebashi.obscuration, 1.0);
  const double apart =
      std::fabs(maebashi.centralBegin->positionAngleFromNorthDeg - maebashi.centralEnd->positionAngleFromNorthDeg);
  EXPECT_GT(std::fmin(apart, 360 - apart), 90);
  const LocalSolarEclipse tokyo = localSolarEclipse(*e2035, observerOf("東京"));
  EXPECT_TRUE(tokyo.seen);
  EXPECT_FALSE(tokyo.centralBegin);
  EXPECT_GT(tokyo.magnitude, 0.9);
  EXPECT_LT(tokyo.magnitude, 1.0);

  const std::optional<Eclipse> e2026 = eclipseNear(2026, 8, 12, kSolarEclipses);
  ASSERT_TRUE(e2026);
  const LocalSolarEclipse night = localSolarEclipse(*e2026, observerOf("東京"));
  EXPECT_FALSE(night.seen);
  ASSERT_TRUE(night.maximum);
  EXPECT_LT(night.maximum->sunAltitudeDeg, -20);
}

// 暦要項 (国立天文台 暦計算室, 令和4年暦要項, 日食・月食): the total eclipse of
// 2022-11-08, the same everywhere to 0.1 minute; and the total eclipse of
// 2026-03-03 as 国立天文台 announced it (tenki.jp, livedoor ニュース
// 2026-03-02, "国立天文台HPより").
struct LunarCase {
  int y, m, d;
  const char *u1, *u2, *maximum, *u3, *u4;
  double umbralMagnitude;
};

TEST(LunarEclipses, ContactsAsTheAlmanacPublished) {
  const LunarCase cases[] = {
      {2022, 11, 8, "18:08.9", "19:16.3", "19:59.2", "20:42.0", "21:49.4", 1.364},
      {2026, 3, 3, "18:49.8", "20:04.0", "20:33.7", "21:03.4", "22:17.6", std::nan("")},
  };
  for (const LunarCase& c : cases) {
    SCOPED_TRACE(c.y);
    const std::optional<Eclipse> e = eclipseNear(c.y, c.m, c.d, kLunarEclipses);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, EclipseType::Total);
    const LocalLunarEclipse l = localLunarEclipse(*e, observerOf("東京"));
    const std::pair<const std::optional<LunarContact>*, const char*> contacts[] = {
        {&l.u1, c.u1}, {&l.u2, c.u2}, {&l.maximum, c.maximum}, {&l.u3, c.u3}, {&l.u4, c.u4}};
    for (const auto& [contact, published] : contacts) {
      ASSERT_TRUE(*contact) << published;
      EXPECT_NEAR(((*contact)->jdUT - jstAt(c.y, c.m, c.d, published)) * 86400.0, 0.0, kContactSeconds) << published;
    }
    ASSERT_TRUE(l.p1 && l.p4);
    EXPECT_LT(l.p1->jdUT, l.u1->jdUT);
    EXPECT_GT(l.p4->jdUT, l.u4->jdUT);
    if (!std::isnan(c.umbralMagnitude)) {
      EXPECT_NEAR(l.umbralMagnitude, c.umbralMagnitude, kMagnitudeTolerance);
    }
    EXPECT_TRUE(l.seen);
    EXPECT_EQ(l.horizon, EclipseHorizon::None);
  }
}

// Whether Tokyo sees a lunar eclipse (国立天文台 ほしぞら情報): 2022-05-16 not
// at all, the Moon down throughout; 2019-07-17 not its partial phase, which
// began after moonset; 2012-06-04 its partial phase, the Moon risen before
// the umbral start.
TEST(LunarEclipses, SeenOrNotFromTokyo) {
  struct Row {
    int y, m, d;
    bool seen;
  };
  for (const Row& r : {Row{2022, 5, 16, false}, Row{2019, 7, 17, false}, Row{2012, 6, 4, true}}) {
    SCOPED_TRACE(r.y);
    const std::optional<Eclipse> e = eclipseNear(r.y, r.m, r.d, kLunarEclipses);
    ASSERT_TRUE(e);
    const LocalLunarEclipse l = localLunarEclipse(*e, observerOf("東京"));
    EXPECT_EQ(l.seen, r.seen);
    ASSERT_TRUE(l.maximum);
  }
}

// Kinds and dates (UT of greatest eclipse) from F. Espenak and J. Meeus,
// Five Millennium Canon of Solar Eclipses (NASA/TP-2006-214141) and Five
// Millennium Canon of Lunar Eclipses (NASA/TP-2009-214172), as listed on
// eclipse.gsfc.nasa.gov: a sample over 1958-2043, non-central ones among
// them (2014-04-29 annular, 2043-04-09 total).
TEST(Eclipses, KindsAndDatesOfTheCanon) {
  struct Row {
    int y, m, d;
    EclipseBody body;
    EclipseType type;
  };
  using enum EclipseType;
  const EclipseBody S = EclipseBody::Sun, M = EclipseBody::Moon;
  const Row rows[] = {
      {1958, 4, 19, S, Annular},  {1963, 7, 20, S, Total},    {1987, 9, 23, S, Annular}, {1999, 8, 11, S, Total},
      {2005, 4, 8, S, Hybrid},    {2009, 7, 22, S, Total},    {2012, 5, 20, S, Annular}, {2013, 11, 3, S, Hybrid},
      {2014, 4, 29, S, Annular},  {2019, 12, 26, S, Annular}, {2023, 4, 20, S, Hybrid},  {2024, 4, 8, S, Total},
      {2024, 10, 2, S, Annular},  {2025, 3, 29, S, Partial},  {2026, 8, 12, S, Total},   {2030, 6, 1, S, Annular},
      {2035, 9, 2, S, Total},     {2043, 4, 9, S, Total},     {2015, 4, 4, M, Total},    {2021, 5, 26, M, Total},
      {2021, 11, 19, M, Partial}, {2023, 5, 5, M, Penumbral}, {2024, 9, 18, M, Partial}, {2025, 3, 14, M, Total},
      {2028, 1, 12, M, Partial},  {2029, 6, 26, M, Total},
  };
  for (const Row& r : rows) {
    const double day = jdUTFromJst({r.y, r.m, r.d, 9, 0, 0});  // 0h UT
    const std::vector<Eclipse> found = eclipsesBetween(day, day + 1);
    ASSERT_EQ(found.size(), 1u) << r.y << "-" << r.m << "-" << r.d;
    EXPECT_EQ(found[0].body, r.body) << r.y << "-" << r.m << "-" << r.d;
    EXPECT_EQ(found[0].type, r.type) << r.y << "-" << r.m << "-" << r.d;
    EXPECT_TRUE(found[0].trusted);
  }
}

// The 21st century (2001-2100) in the canon (eclipse.gsfc.nasa.gov, "Solar
// Eclipses: 2001 to 2100", "Lunar Eclipses: 2001 to 2100"): 224 eclipses of
// the Sun, 77 partial, 72 annular, 68 total and 7 hybrid; 228 of the Moon,
// 86 penumbral, 57 partial and 85 total. The canon's Earth shadow is
// Danjon's, narrower than the almanac's: eclipses that graze the penumbra
// or the umbra (2042-09-29 touches the umbra by 0.003, 2042-10-28 the
// penumbra by 0.007 with the almanac's rule) come out one kind deeper here.
TEST(Eclipses, TheCountsOfTheTwentyFirstCentury) {
  int solar[5] = {}, lunar[5] = {};
  for (const Eclipse& e : eclipsesBetween(jdUTFromJst({2001, 1, 1, 9, 0, 0}), jdUTFromJst({2101, 1, 1, 9, 0, 0})))
    ++(e.body == EclipseBody::Sun ? solar : lunar)[static_cast<int>(e.type)];
  using enum EclipseType;
  EXPECT_EQ(solar[static_cast<int>(Partial)], 77);
  EXPECT_EQ(solar[static_cast<int>(Annular)], 72);
  EXPECT_EQ(solar[static_cast<int>(Total)], 68);
  EXPECT_EQ(solar[static_cast<int>(Hybrid)], 7);
  EXPECT_EQ(lunar[static_cast<int>(Total)], 85);
  EXPECT_NEAR(lunar[static_cast<int>(Partial)], 57, 1);
  EXPECT_NEAR(lunar[static_cast<int>(Penumbral)], 86, 2);
}

// Beyond the trusted years the eclipses still come, four to seven a year,
// marked untrusted; the searches hold near the ends of the range the
// program computes.
TEST(Eclipses, OutsideTheTrustedYears) {
  for (const int year : {1583, 1850, 2150, 2500, 32766}) {
    SCOPED_TRACE(year);
    const std::vector<Eclipse> found =
        eclipsesBetween(jdUTFromJst({year, 1, 1, 0, 0, 0}), jdUTFromJst({year + 1, 1, 1, 0, 0, 0}));
    EXPECT_GE(found.size(), 4u);
    EXPECT_LE(found.size(), 7u);
    for (const Eclipse& e : found) {
      EXPECT_FALSE(e.trusted);
      if (e.body == EclipseBody::Sun) {
        EXPECT_FALSE(localSolarEclipse(e, Observer{35, 139, 0}).trusted);
      } else {
        EXPECT_FALSE(localLunarEclipse(e, Observer{35, 139, 0}).trusted);
      }
    }
  }
}

// The covered part of a disc: apart, one inside the other, and the
// half-overlap of equal discs whose centres stand a radius apart
// (2π/3 − √3/2 over π).
TEST(Eclipses, CoveredFraction) {
  struct Row {
    double r1, r2, d, covered;
  };
  const double lens = (2 * 3.14159265358979323846 / 3 - std::sqrt(3.0) / 2) / 3.14159265358979323846;
  for (const Row& r : {Row{1, 1, 2, 0}, Row{1, 1, 3, 0}, Row{1, 0.5, 0.2, 0.25}, Row{1, 2, 0.5, 1}, Row{1, 1, 0, 1},
                       Row{1, 1, 1, lens}, Row{0, 1, 0, 0}})
    EXPECT_NEAR(coveredFraction(r.r1, r.r2, r.d), r.covered, 1e-12) << r.r1 << " " << r.r2 << " " << r.d;
}

}  // namespace
