// The rise, transit and set: the almanac's published minutes, the days
// without an event, high latitudes, and the riseset and sky commands.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/riseset_format.h"
#include "cli_run.h"
#include "core/riseset_view.h"
#include "sky/delta_t.h"
#include "sky/places.h"
#include "sky/riseset.h"
#include "sky/search.h"

namespace korvel {
namespace {

using sky::Body;
using sky::DayEvents;
using sky::SkyEvent;

// The minute of the day an event rounds to, as the almanac prints it.
int roundedMinute(const DayEvents& day, const SkyEvent& e) {
  return static_cast<int>(std::lround((e.jdUT - sky::jdUTFromJst(day.date)) * 1440));
}

// The almanac's Tokyo to six decimals of a degree.
const sky::Observer kTokyo{35.658099, 139.741357, 0};

constexpr int kNone = -1;
struct AlmanacDay {
  int month, day;
  int rise;            // minutes after 00:00 JST, or kNone
  double riseAzimuth;  // NaN when not published
  int set;
  double setAzimuth;
};
constexpr double kNoAzimuth = NAN;
constexpr int hm(int h, int m) { return h * 60 + m; }

// Moonrise and moonset at Tokyo, 2006, from the national almanac's tables
// (Delta-T 65 s): minutes of Japan Standard Time, azimuths in degrees from
// north through east.
const AlmanacDay kTokyo2006[] = {
    {1, 21, hm(23, 16), kNoAzimuth, hm(10, 9), kNoAzimuth}, {1, 22, kNone, kNoAzimuth, hm(10, 33), kNoAzimuth},
    {1, 23, hm(0, 16), kNoAzimuth, hm(11, 0), kNoAzimuth},  {9, 22, hm(5, 0), 85.7, hm(17, 29), 270.6},
    {9, 30, hm(12, 55), 126.5, hm(22, 9), 233.9},           {10, 7, hm(17, 15), 79.9, hm(5, 24), 275.7},
    {10, 14, hm(22, 55), 59.0, hm(13, 12), 302.6},          {10, 15, hm(23, 58), 63.8, hm(13, 50), 298.3},
    {10, 16, kNone, kNoAzimuth, hm(14, 21), 292.9},         {10, 17, hm(0, 58), 69.8, hm(14, 48), 286.7},
};

TEST(RiseSetTest, TokyoMinutesAndAzimuthsOfTheAlmanac2006) {
  const sky::Observer tokyo{sky::almanacTokyo().latitudeDeg, sky::almanacTokyo().longitudeDeg, 0};
  for (const AlmanacDay& a : kTokyo2006) {
    SCOPED_TRACE("2006-" + std::to_string(a.month) + "-" + std::to_string(a.day));
    const std::vector<DayEvents> days =
        sky::riseTransitSet(Body::Moon, tokyo, {2006, a.month, a.day, 0, 0, 0}, 1, 65.0);
    ASSERT_EQ(days.size(), 1u);
    const DayEvents& d = days[0];
    EXPECT_EQ(d.date.month, a.month);
    EXPECT_EQ(d.date.day, a.day);
    if (a.rise == kNone) {
      EXPECT_EQ(d.rise(), nullptr);
    } else {
      ASSERT_NE(d.rise(), nullptr);
      EXPECT_EQ(d.rises.size(), 1u);
      EXPECT_EQ(roundedMinute(d, *d.rise()), a.rise);
      if (!std::isnan(a.riseAzimuth)) {
        EXPECT_NEAR(d.rise()->azimuthDeg, a.riseAzimuth, 0.1);
      }
    }
    ASSERT_NE(d.set(), nullptr);
    EXPECT_EQ(d.sets.size(), 1u);
    EXPECT_EQ(roundedMinute(d, *d.set()), a.set);
    if (!std::isnan(a.setAzimuth)) {
      EXPECT_NEAR(d.set()->azimuthDeg, a.setAzimuth, 0.1);
    }
    EXPECT_EQ(d.transits.size(), 1u);
  }
}

// The same days as one run of a month: a day's events do not depend on the
// span asked for.
TEST(RiseSetTest, ASpanGivesTheSameEventsAsSingleDays) {
  const std::vector<DayEvents> month = sky::riseTransitSet(Body::Moon, kTokyo, {2006, 10, 1, 12, 34, 56}, 31, 65.0);
  ASSERT_EQ(month.size(), 31u);
  EXPECT_EQ(month[0].date.day, 1);
  EXPECT_EQ(month[0].date.hour, 0);
  for (int d : {6, 13, 15, 30}) {
    const DayEvents one = sky::riseTransitSet(Body::Moon, kTokyo, {2006, 10, d + 1, 0, 0, 0}, 1, 65.0)[0];
    ASSERT_EQ(one.rises.size(), month[d].rises.size());
    ASSERT_EQ(one.sets.size(), month[d].sets.size());
    for (std::size_t i = 0; i < one.sets.size(); ++i) EXPECT_NEAR(one.sets[i].jdUT, month[d].sets[i].jdUT, 1e-7);
  }
  EXPECT_TRUE(sky::riseTransitSet(Body::Moon, kTokyo, {2006, 10, 1, 0, 0, 0}, 0).empty());
}

// The Sun at Tokyo by the almanac's definition (upper limb at -35'08").
// Reference minutes: the national almanac's sunrise and sunset for Tokyo,
// 2006-10-15 (5:47, 17:06).
TEST(RiseSetTest, SunriseAndSunsetOfTheUpperLimb) {
  const DayEvents day = sky::riseTransitSet(Body::Sun, kTokyo, {2006, 10, 15, 0, 0, 0}, 1, 65.0)[0];
  ASSERT_NE(day.rise(), nullptr);
  ASSERT_NE(day.set(), nullptr);
  EXPECT_EQ(roundedMinute(day, *day.rise()), hm(5, 47));
  EXPECT_EQ(roundedMinute(day, *day.set()), hm(17, 6));
  // The threshold of the centre: refraction and the semi-diameter below.
  EXPECT_NEAR(day.rise()->altitudeDeg, -(35.0 + 8.0 / 60) / 60 - 0.2686, 0.002);
}

// Far north the Sun stays up or down for days, and the Moon can rise twice
// or not at all in one day: nothing is lost, nothing invented.
TEST(RiseSetTest, HighLatitudesKeepEveryEventInOrder) {
  const sky::Observer north{78.22, 15.65, 0};  // Longyearbyen
  const std::vector<DayEvents> june = sky::riseTransitSet(Body::Sun, north, {2025, 6, 1, 0, 0, 0}, 30);
  for (const DayEvents& d : june) {
    EXPECT_TRUE(d.rises.empty());
    EXPECT_TRUE(d.sets.empty());
    EXPECT_EQ(d.transits.size(), 1u);
    EXPECT_GT(d.transit()->altitudeDeg, 30);
  }
  const std::vector<DayEvents> year = sky::riseTransitSet(Body::Moon, north, {2025, 1, 1, 0, 0, 0}, 365);
  int rises = 0, sets = 0;
  for (const DayEvents& d : year) {
    rises += static_cast<int>(d.rises.size());
    sets += static_cast<int>(d.sets.size());
    for (std::size_t i = 1; i < d.rises.size(); ++i) EXPECT_LT(d.rises[i - 1].jdUT, d.rises[i].jdUT);
  }
  // Every rise is followed by a set: the counts differ by one at most.
  EXPECT_LE(std::abs(rises - sets), 1);
  EXPECT_GT(rises, 100);
  EXPECT_LT(rises, 300);
}

// Between 55 and 65 degrees of latitude the Moon at its farthest south can
// stay up for minutes only: at 62 N 10 E on 2025-06-11 it rises at 07:47
// and sets at 08:08, 21 minutes apart, just east and west of south (as
// libnova's places give them, see riseset_accuracy_test.cpp). Both are
// found, alone or in a span of the month.
TEST(RiseSetTest, AShortRiseAndSetFarNorthAreBothFound) {
  const sky::Observer north{62.0, 10.0, 0};
  const DayEvents alone = sky::riseTransitSet(Body::Moon, north, {2025, 6, 11, 0, 0, 0}, 1, 69.0)[0];
  const DayEvents inJune = sky::riseTransitSet(Body::Moon, north, {2025, 6, 1, 0, 0, 0}, 30, 69.0)[10];
  for (const DayEvents& day : {alone, inJune}) {
    ASSERT_EQ(day.date.day, 11);
    ASSERT_EQ(day.rises.size(), 1u);
    ASSERT_EQ(day.sets.size(), 1u);
    EXPECT_EQ(roundedMinute(day, *day.rise()), hm(7, 47));
    EXPECT_EQ(roundedMinute(day, *day.set()), hm(8, 8));
    EXPECT_NEAR(day.rise()->azimuthDeg, 177.2, 0.1);
    EXPECT_NEAR(day.set()->azimuthDeg, 181.8, 0.1);
    // The transit between them, barely above the threshold.
    ASSERT_EQ(day.transits.size(), 1u);
    EXPECT_GT(day.transit()->jdUT, day.rise()->jdUT);
    EXPECT_LT(day.transit()->jdUT, day.set()->jdUT);
    EXPECT_GT(day.transit()->altitudeDeg, -sky::kHorizontalRefractionDeg);
    EXPECT_LT(day.transit()->altitudeDeg, -sky::kHorizontalRefractionDeg + 0.05);
  }
}

// The window's day: the same events as the list, and a path that crosses
// the threshold where the events are.
// Twilight through a day at the almanac's Tokyo comes in the order of the
// depressions, around the sunrise and sunset; far north it thins out with
// the summer: at 69.65 N the Sun stays above -18° from early April to
// early September and above -6° from early May to early August (its
// declination above 90° - 69.65° - the depression), and around midsummer
// it does not set at all. (Declination 2.35°: April 1 and September 11;
// 8.35°: April 16 and August 28; 14.35°: May 2 and August 11.)
TEST(TwilightTest, OrderAtTokyoAndTheSummerFarNorth) {
  using sky::Twilight;
  const sky::TwilightDay tokyo = sky::twilight(kTokyo, {2027, 3, 21, 0, 0, 0}, 1)[0];
  const DayEvents sun = sky::riseTransitSet(Body::Sun, kTokyo, {2027, 3, 21, 0, 0, 0}, 1)[0];
  const double dawns[] = {tokyo.dawn(Twilight::Astronomical)->jdUT, tokyo.dawn(Twilight::Nautical)->jdUT,
                          tokyo.dawn(Twilight::Yoake)->jdUT, tokyo.dawn(Twilight::Civil)->jdUT, sun.rise()->jdUT};
  const double dusks[] = {sun.set()->jdUT, tokyo.dusk(Twilight::Civil)->jdUT, tokyo.dusk(Twilight::Yoake)->jdUT,
                          tokyo.dusk(Twilight::Nautical)->jdUT, tokyo.dusk(Twilight::Astronomical)->jdUT};
  EXPECT_TRUE(std::is_sorted(std::begin(dawns), std::end(dawns)));
  EXPECT_TRUE(std::is_sorted(std::begin(dusks), std::end(dusks)));
  // At the equinox the Sun climbs straight at 15° cos φ an hour: from -18°
  // to sunrise (-0.9°) takes 17.1 / (15 cos 35.66°) hours, 84 minutes.
  EXPECT_NEAR((dawns[4] - dawns[0]) * 1440, 84, 2);

  const sky::Observer north{69.65, 18.96, 0};
  struct Case {
    sky::LocalTime day;
    bool astronomical, nautical, civil;  // whether the day has that twilight's dawn and dusk
  };
  const Case cases[] = {
      {{2025, 2, 15, 0, 0, 0}, true, true, true},    {{2025, 4, 8, 0, 0, 0}, false, true, true},
      {{2025, 5, 20, 0, 0, 0}, false, false, false}, {{2025, 6, 21, 0, 0, 0}, false, false, false},
      {{2025, 8, 1, 0, 0, 0}, false, false, false},  {{2025, 9, 5, 0, 0, 0}, false, true, true},
      {{2025, 10, 1, 0, 0, 0}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day.month) + "-" + std::to_string(c.day.day));
    const sky::TwilightDay d = sky::twilight(north, c.day, 1, 69.0)[0];
    for (auto [kind, expected] : {std::pair{Twilight::Astronomical, c.astronomical},
                                  std::pair{Twilight::Nautical, c.nautical}, std::pair{Twilight::Civil, c.civil}}) {
      EXPECT_EQ(d.dawn(kind) != nullptr, expected) << sky::depressionDeg(kind);
      EXPECT_EQ(d.dusk(kind) != nullptr, expected) << sky::depressionDeg(kind);
    }
  }
  // A span gives what single days give.
  const std::vector<sky::TwilightDay> span = sky::twilight(north, {2025, 4, 1, 0, 0, 0}, 60, 69.0);
  for (int i : {0, 17, 59}) {
    const sky::TwilightDay one = sky::twilight(north, span[static_cast<std::size_t>(i)].date, 1, 69.0)[0];
    for (std::size_t k = 0; k < sky::kTwilightKinds; ++k) {
      ASSERT_EQ(one.of[k].dawns.size(), span[static_cast<std::size_t>(i)].of[k].dawns.size());
      for (std::size_t j = 0; j < one.of[k].dawns.size(); ++j)
        EXPECT_NEAR(one.of[k].dawns[j].jdUT, span[static_cast<std::size_t>(i)].of[k].dawns[j].jdUT, 1e-6);
    }
  }
}

// The window's daylight and twilight bands: at Tokyo on the equinox, each
// twilight twice (morning and evening) about the day, edged by the
// crossings and sunrise and sunset, in the order of the day, one meeting
// the next; at 69.65 N at midsummer the whole day is daylight.
TEST(TwilightTest, TheWindowsBandsFollowTheCrossings) {
  using sky::Twilight;
  // The view works out days in blocks: its searches stop within 1 ms of
  // those of a single day.
  const double kSearchMinutes = 2 * sky::kMillisecondDays * 1440;
  core::RiseSetView tokyo(sky::almanacTokyo());
  tokyo.update({2027, 3, 21, 12, 0, 0});
  const auto& bands = tokyo.picture().twilight;
  ASSERT_EQ(bands.size(), 7u);
  const int depths[] = {3, 2, 1, 0, 1, 2, 3};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].depth, depths[i]) << i;
    EXPECT_LT(bands[i].fromMinutes, bands[i].toMinutes) << i;
    if (i > 0) {
      EXPECT_NEAR(bands[i].fromMinutes, bands[i - 1].toMinutes, 1e-9) << i;
    }
  }
  const sky::Observer where{sky::almanacTokyo().latitudeDeg, sky::almanacTokyo().longitudeDeg, 0};
  const sky::SkyDay day = sky::skyDay(where, {2027, 3, 21, 0, 0, 0}, 0);
  const double start = sky::jdUTFromJst(day.moon.date);
  auto minute = [&](const SkyEvent* e) { return (e->jdUT - start) * 1440; };
  EXPECT_NEAR(bands[0].fromMinutes, minute(day.twilight.dawn(Twilight::Astronomical)), kSearchMinutes);
  EXPECT_NEAR(bands[2].toMinutes, minute(day.sun.rise()), kSearchMinutes);
  EXPECT_NEAR(bands[4].fromMinutes, minute(day.sun.set()), kSearchMinutes);
  EXPECT_NEAR(bands[6].toMinutes, minute(day.twilight.dusk(Twilight::Astronomical)), kSearchMinutes);

  core::RiseSetView north(sky::Place{"", 69.65, 18.96, ""});
  north.update({2025, 6, 21, 12, 0, 0});
  ASSERT_EQ(north.picture().twilight.size(), 1u);
  EXPECT_EQ(north.picture().twilight[0].depth, 0);
  EXPECT_EQ(north.picture().twilight[0].fromMinutes, 0);
  EXPECT_EQ(north.picture().twilight[0].toMinutes, 1440);
  // Without astronomical twilight the night never gets darker than 12°
  // to 18° down: that band runs from the nautical dusk to the nautical
  // dawn (local midnight falls at 08:44 of Japan Standard Time there).
  north.update({2025, 4, 8, 12, 0, 0});
  const sky::SkyDay april = sky::skyDay({69.65, 18.96, 0}, {2025, 4, 8, 0, 0, 0}, 0);
  const double aprilStart = sky::jdUTFromJst(april.moon.date);
  std::vector<render::SkyPathPicture::TwilightBand> deepest;
  for (const auto& b : north.picture().twilight)
    if (b.depth == 3) deepest.push_back(b);
  ASSERT_EQ(deepest.size(), 1u);
  EXPECT_NEAR(deepest[0].fromMinutes, (april.twilight.dusk(Twilight::Nautical)->jdUT - aprilStart) * 1440,
              kSearchMinutes);
  EXPECT_NEAR(deepest[0].toMinutes, (april.twilight.dawn(Twilight::Nautical)->jdUT - aprilStart) * 1440,
              kSearchMinutes);
}

TEST(SkyTest, ADayOfTheWindowAgreesWithTheList) {
  const sky::SkyDay day = sky::skyDay(kTokyo, {2006, 10, 15, 18, 0, 0}, 10, 65.0);
  const DayEvents moon = sky::riseTransitSet(Body::Moon, kTokyo, {2006, 10, 15, 0, 0, 0}, 1, 65.0)[0];
  const DayEvents sun = sky::riseTransitSet(Body::Sun, kTokyo, {2006, 10, 15, 0, 0, 0}, 1, 65.0)[0];
  ASSERT_TRUE(day.moon.rise() && day.moon.set() && day.sun.rise() && day.sun.set());
  EXPECT_NEAR(day.moon.rise()->jdUT, moon.rise()->jdUT, 1e-7);
  EXPECT_NEAR(day.moon.set()->jdUT, moon.set()->jdUT, 1e-7);
  EXPECT_NEAR(day.sun.rise()->jdUT, sun.rise()->jdUT, 1e-7);
  ASSERT_EQ(day.moonPath.size(), 145u);
  EXPECT_EQ(day.moonPath.back().minutes, 1440);
  // 13:50 set: up at 13:40, down at 14:00.
  EXPECT_GT(day.moonPath[82].altitudeDeg, 0);
  EXPECT_LT(day.moonPath[84].altitudeDeg, 0);
  EXPECT_TRUE(sky::skyDay(kTokyo, {2006, 10, 15, 0, 0, 0}, 0).moonPath.empty());
}

TEST(SkyTest, TheMoonAtItsPublishedRiseStandsAtTheThreshold) {
  const DayEvents day = sky::riseTransitSet(Body::Moon, kTokyo, {2006, 9, 22, 0, 0, 0}, 1, 65.0)[0];
  const sky::SkyView v = sky::skyAt(kTokyo, sky::instantAt(day.rise()->jdUT, 65.0));
  EXPECT_NEAR(v.moon.topocentric.altitudeDeg, -sky::kHorizontalRefractionDeg, 0.001);
  EXPECT_NEAR(v.moon.topocentric.azimuthFromNorthDeg, 85.7, 0.1);
  // Refraction lifts the Moon to about the horizon.
  EXPECT_NEAR(v.moon.altitudeRefractedDeg, 0, 0.1);
  EXPECT_GE(v.moonBrightLimbFromZenithDeg, 0);
  EXPECT_LT(v.moonBrightLimbFromZenithDeg, 360);
  EXPECT_GT(v.moon.topocentric.distanceKm, 350000);
  EXPECT_LT(v.moon.topocentric.distanceKm, 410000);
}

// ---- the commands ------------------------------------------------------------

using test::CliRun;
using test::runCli;

TEST(RiseSetCommandTest, TextRoundsToTheMinuteAsTheAlmanacPrints) {
  const CliRun r = runCli({"riseset", "2006-10-15", "2006-10-16", "--delta-t", "65"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "# 東京 (N 35.6581, E 139.7414), Japan Standard Time\n"
            "date        moonrise (az)   transit (alt)   moonset (az)\n"
            "2006-10-15  23:58 (63.8)    06:27 (+78.1)   13:50 (298.3)\n"
            "2006-10-16  none            07:14 (+74.0)   14:21 (292.9)\n");
}

TEST(RiseSetCommandTest, JsonHasAnObjectADayWithNullForNone) {
  const CliRun r = runCli({"riseset", "2006-10-16", "--delta-t", "65", "--format", "json", "--sun"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string& j = r.out;
  EXPECT_EQ(j.substr(0, 34), "[\n  {\"date\": \"2006-10-16\", \"moonri");
  EXPECT_NE(j.find("\"moonrise\": null"), std::string::npos);
  EXPECT_NE(j.find("\"moonrise_azimuth\": null"), std::string::npos);
  EXPECT_NE(j.find("\"moonset\": \"2006-10-16T14:2"), std::string::npos);
  EXPECT_NE(j.find("\"sunrise\": \"2006-10-16T05:4"), std::string::npos);
  EXPECT_NE(j.find("\"place\": {\"name\": \"東京\", \"latitude\": 35.658099"), std::string::npos);
  // The keys in their order.
  std::size_t at = 0;
  for (const char* key :
       {"date", "moonrise", "moon_transit", "moonset", "moonrise_azimuth", "moon_transit_altitude", "moonset_azimuth",
        "sunrise", "sun_transit", "sunset", "sunrise_azimuth", "sun_transit_altitude", "sunset_azimuth", "place"}) {
    const std::size_t found = j.find(std::string("\"") + key + "\":", at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
}

TEST(RiseSetCommandTest, CsvHasTheColumnsOfJsonEmptyForNone) {
  const CliRun r =
      runCli({"riseset", "2006-10-16", "--delta-t", "65", "--format", "csv", "--place", "35.5,139.5,a \"b\", c"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t eol = r.out.find('\n');
  EXPECT_EQ(r.out.substr(0, eol),
            "date,moonrise,moon_transit,moonset,moonrise_azimuth,moon_transit_altitude,moonset_azimuth,place,latitude,"
            "longitude,moonrise_2,moon_transit_2,moonset_2,moonrise_azimuth_2,moon_transit_altitude_2,"
            "moonset_azimuth_2");
  const std::string row = r.out.substr(eol + 1);
  EXPECT_EQ(row.substr(0, 12), "2006-10-16,,");
  EXPECT_NE(row.find(",\"a \"\"b\"\", c\",35.5,139.5,,,,,,\n"), std::string::npos) << row;
}

TEST(RiseSetCommandTest, IcsHasAnEventARiseAndASetWithStableUids) {
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  const CliRun a = runCli({"riseset", "2006-10-14", "2006-10-17", "--delta-t", "65", "--format", "ics"});
  const CliRun b = runCli({"riseset", "2006-10-14", "2006-10-17", "--delta-t", "65", "--format", "ics"});
  unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  std::size_t events = 0;
  for (std::size_t at = a.out.find("BEGIN:VEVENT"); at != std::string::npos; at = a.out.find("BEGIN:VEVENT", at + 1))
    ++events;
  EXPECT_EQ(events, 7u);  // three rises, four sets
  // Named by what the event is: its kind, its date and the place.
  EXPECT_NE(a.out.find("UID:moonset-20061014-tokyo@korvel\r\n"), std::string::npos);
  EXPECT_NE(a.out.find("UID:moonrise-20061015-tokyo@korvel\r\n"), std::string::npos);
  std::string unfolded = a.out;
  for (std::size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;) unfolded.erase(at, 3);
  EXPECT_NE(unfolded.find("方位 302.6°"), std::string::npos);
  EXPECT_NE(a.out.find("\r\n"), std::string::npos);
}

// What a command line prints in one format; it must succeed.
std::string outputIn(std::vector<std::string> args, const char* format) {
  args.insert(args.end(), {"--format", format});
  const CliRun r = runCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// A day on which the Moon rises twice (69.65N 18.96E, 2027-09-19): every
// format carries both rises, the first under the keys it always had.
TEST(RiseSetCommandTest, TwoEventsOfAKindInADayAreAllKept) {
  const std::vector<std::string> day = {"riseset", "2027-09-19", "--place", "69.65,18.96", "--delta-t", "69"};
  auto with = [&](const char* format) { return outputIn(day, format); };
  const std::string text = with("text");
  EXPECT_NE(text.find("2027-09-19  00:29 (43.9) 23:39 (20.8)  09:43 (+36.3)   20:18 (335.0)\n"), std::string::npos)
      << text;
  const std::string csv = with("csv");
  EXPECT_NE(csv.find("2027-09-19,2027-09-19T00:28:"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",69.65,18.96,2027-09-19T23:38:"), std::string::npos) << csv;
  const std::string json = with("json");
  EXPECT_NE(json.find("\"moonrise\": \"2027-09-19T00:28:"), std::string::npos) << json;
  const std::size_t events = json.find("\"events\": [");
  ASSERT_NE(events, std::string::npos);
  // Time order: the first rise, the transit, the set, the second rise.
  std::size_t at = events;
  for (const char* kind : {"moonrise", "moon_transit", "moonset", "moonrise"}) {
    at = json.find(std::string("{\"kind\": \"") + kind + "\"", at + 1);
    ASSERT_NE(at, std::string::npos) << kind;
  }
  EXPECT_NE(json.find("\"time\": \"2027-09-19T23:38:", events), std::string::npos);
  const std::string ics = with("ics");
  EXPECT_NE(ics.find("UID:moonrise-20270919-69.65_18.96@korvel\r\n"), std::string::npos) << ics;
  EXPECT_NE(ics.find("UID:moonrise-20270919-2-69.65_18.96@korvel\r\n"), std::string::npos) << ics;
}

// --twilight: the eight keys after the Sun's, null where the Sun does not
// reach the depression; a day with two civil dusks (69.65N 18.96E,
// 2027-11-01, just after 00:00 and just before 24:00) carries both in
// every form; and --twilight without --sun is refused.
TEST(RiseSetCommandTest, TwilightKeysNullsAndASecondDusk) {
  const char* keys[] = {"astronomical_dawn", "nautical_dawn",     "civil_dawn", "civil_dusk",
                        "nautical_dusk",     "astronomical_dusk", "yoake",      "higure"};
  const CliRun june = runCli({"riseset", "2027-06-21", "--place", "69.65,18.96", "--sun", "--twilight", "--format",
                              "json", "--delta-t", "69"});
  ASSERT_EQ(june.status, 0) << june.err;
  std::size_t at = june.out.find("\"sunset_azimuth\":");
  for (const char* key : keys) {
    const std::size_t found = june.out.find(std::string("\"") + key + "\": null", at);
    ASSERT_NE(found, std::string::npos) << key << "\n" << june.out;
    at = found;
  }
  const CliRun tokyo = runCli({"riseset", "2027-03-21", "--sun", "--twilight", "--format", "json"});
  EXPECT_NE(tokyo.out.find("\"astronomical_dawn\": \"2027-03-21T04:"), std::string::npos) << tokyo.out;
  EXPECT_NE(tokyo.out.find("{\"kind\": \"higure\", \"time\": \"2027-03-21T18:"), std::string::npos) << tokyo.out;

  const std::vector<std::string> day = {"riseset",   "2027-11-01", "--place", "69.65,18.96",
                                        "--delta-t", "69",         "--sun",   "--twilight"};
  auto with = [&](const char* format) { return outputIn(day, format); };
  const std::string json = with("json");
  EXPECT_NE(json.find("\"civil_dusk\": \"2027-11-01T00:00:"), std::string::npos) << json;
  EXPECT_NE(json.find("{\"kind\": \"civil_dusk\", \"time\": \"2027-11-01T23:56:"), std::string::npos) << json;
  const std::string csv = with("csv");
  const std::string heading = csv.substr(0, csv.find('\n'));
  EXPECT_NE(heading.find(",sunset_azimuth_2,astronomical_dawn,nautical_dawn,civil_dawn,civil_dusk,nautical_dusk,"
                         "astronomical_dusk,yoake,higure,astronomical_dawn_2,nautical_dawn_2,civil_dawn_2,"
                         "civil_dusk_2,nautical_dusk_2,astronomical_dusk_2,yoake_2,higure_2"),
            std::string::npos)
      << heading;
  EXPECT_NE(csv.find(",2027-11-01T23:56:"), std::string::npos) << csv;
  const std::string text = with("text");
  EXPECT_NE(text.find("astro dawn  naut dawn   civil dawn  civil dusk  naut dusk   astro dusk  yoake       higure"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  00:01 23:57"), std::string::npos) << text;
  const std::string ics = with("ics");
  EXPECT_NE(ics.find("UID:civil_dusk-20271101-69.65_18.96@korvel\r\n"), std::string::npos) << ics;
  EXPECT_NE(ics.find("UID:civil_dusk-20271101-2-69.65_18.96@korvel\r\n"), std::string::npos) << ics;

  const CliRun alone = runCli({"riseset", "2027-11-01", "--twilight"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_EQ(alone.out, "");
  EXPECT_NE(alone.err.find("--twilight goes with --sun"), std::string::npos) << alone.err;
}

// The UIDs name each event by what it is: another Delta-T, which moves the
// instants, keeps them; a named place is named by its Latin name whatever
// form was typed, a place by degrees by the degrees as typed.
TEST(RiseSetCommandTest, UidsOutliveTheComputedInstantsAndThePlacesNames) {
  auto uids = [](std::vector<std::string> args) {
    args.insert(args.begin(), {"riseset", "2026-12-25", "2026-12-26", "--sun", "--format", "ics"});
    const CliRun r = runCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> out;
    for (std::size_t at = r.out.find("UID:"); at != std::string::npos; at = r.out.find("UID:", at + 1))
      out.push_back(r.out.substr(at, r.out.find('\r', at) - at));
    return out;
  };
  const std::vector<std::string> osaka = uids({"--place", "osaka"});
  ASSERT_FALSE(osaka.empty());
  EXPECT_EQ(osaka.front(), "UID:moonrise-20261225-osaka@korvel");
  EXPECT_EQ(uids({"--place", "大阪府", "--delta-t", "120"}), osaka);
  EXPECT_EQ(uids({"--place", "大阪"}), osaka);
  const std::vector<std::string> typed = uids({"--place", "34.6863, 135.5200 ,大阪府庁"});
  EXPECT_EQ(typed.front(), "UID:moonrise-20261225-34.6863_135.5200@korvel");
  EXPECT_EQ(uids({"--place", "34.6863,135.5200,Osaka office", "--delta-t", "0"}), typed);
  EXPECT_EQ(uids({"--place", "sapporo"}).front(), "UID:moonrise-20261225-sapporo@korvel");
  EXPECT_EQ(uids({"--place", "北海道"}).front(), "UID:moonrise-20261225-sapporo@korvel");
}

// A place is text from the user that goes into four formats: what is not
// UTF-8, control characters and names beyond 200 characters are refused
// before anything is written.
TEST(RiseSetCommandTest, UnsoundPlaceTextIsRefused) {
  const std::string longest(200, 'a');
  struct Case {
    std::string place;
    const char* says;
  } const cases[] = {
      {"35,139,\xff\xfe", "not UTF-8"},
      {"35,139,ab\xc3", "not UTF-8"},
      {"35,139,\xc0\xaf", "not UTF-8"},      // an overlong "/"
      {"35,139,\xed\xa0\x80", "not UTF-8"},  // a surrogate
      {"35,139,a\nb", "control character"},
      {"35,139,a\rb", "control character"},
      {"35,139,a\x1b[31mb", "control character"},
      {"35,139,a\x7f", "control character"},
      {"35,139,a\xc2\x85"
       "b",
       "control character"},  // NEL
      {"35,139,a\xe2\x80\xa8"
       "b",
       "control character"},
      {"35,139,a\tb", "tab"},
      {"35,139," + longest + "b", "longer than 200 characters"},
      {"\xff", "not UTF-8"},
      {std::string(400, 'x'), "too long"},
  };
  for (const Case& c : cases) {
    for (const char* command : {"riseset", "sky"}) {
      const CliRun r = runCli({command, "2026-12-13", "--place", c.place});
      EXPECT_EQ(r.status, 2) << command << " " << c.says;
      EXPECT_TRUE(r.out.empty());
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
      EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    }
  }
  // The longest name, blanks around the parts and tabs as blanks are fine.
  for (const std::string& place : {"35,139," + longest, std::string("\t35 ,\t139\t, 東京タワー\t")}) {
    const CliRun r = runCli({"riseset", "2026-12-13", "--place", place});
    EXPECT_EQ(r.status, 0) << r.err;
  }
}

TEST(RiseSetCommandTest, BadPlacesAndSpansAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"riseset", "2006-10-16", "--place", "atlantis"}, "--place: unknown place 'atlantis'"},
      {{"riseset", "2006-10-16", "--place", "91,0"}, "beyond ±90"},
      {{"sky", "2006-10-16", "--place", "0,-200"}, "beyond ±180"},
      {{"riseset", "2006-10-16", "2006-10-15"}, "TO lies before FROM"},
      {{"riseset", "2000-01-01", "2200-01-01"}, "at most 36600 days"},
      {{"riseset", "2006-10-16", "--format", "xml"}, "unknown --format"},
      {{"riseset"}, "a day FROM is needed"},
      {{"sky"}, ""},
      {{"sky", "2006-10-16", "--delta-t", "nan"}, "--delta-t"},
  };
  for (const Case& c : cases) {
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.status, 2) << c.args[0] << " " << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    if (c.args.size() > 2 && c.args[2] == "--place") {
      EXPECT_NE(r.err.find("LAT,LON"), std::string::npos) << r.err;
    }
  }
}

// The text of the JSON value after "key": up to the next comma, brace or
// line end (a number, null or a string without commas).
std::string jsonValue(const std::string& json, const std::string& key) {
  const std::size_t k = json.find("\"" + key + "\":");
  if (k == std::string::npos) return "(no " + key + ")";
  const std::size_t from = json.find_first_not_of(' ', k + key.size() + 3);
  return json.substr(from, json.find_first_of(",}\n", from) - from);
}

// A place given with a signed or southern and western zero, and with blanks
// around its name, is printed as 0 and the bare name in every form: never
// as -0, which is a different text (and an odd number) to whatever reads it.
TEST(RiseSetCommandTest, ZeroDegreesAndNamesArePrintedPlain) {
  struct Case {
    const char* place;
    const char* latitude;
    const char* longitude;
    const char* name;  // as JSON gives it
  };
  const Case cases[] = {
      {"-0,-0", "0", "0", "null"},
      {"-0.0,135", "0", "135", "null"},
      {"0.0S,0.0W", "0", "0", "null"},
      {"-0,-0.0, 自宅 ", "0", "0", "\"自宅\""},
      {"35.5,139.5,\t自宅", "35.5", "139.5", "\"自宅\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const CliRun json = runCli({"riseset", "2006-10-16", "--place", c.place, "--format", "json", "--delta-t", "65"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(jsonValue(json.out, "latitude"), c.latitude) << json.out;
    EXPECT_EQ(jsonValue(json.out, "longitude"), c.longitude) << json.out;
    EXPECT_EQ(jsonValue(json.out, "name"), c.name) << json.out;

    const CliRun sky = runCli({"sky", "2006-10-16", "12:00", "--place", c.place, "--json", "--delta-t", "65"});
    ASSERT_EQ(sky.status, 0) << sky.err;
    EXPECT_EQ(jsonValue(sky.out, "latitude"), c.latitude) << sky.out;
    EXPECT_EQ(jsonValue(sky.out, "longitude"), c.longitude) << sky.out;
    EXPECT_EQ(jsonValue(sky.out, "name"), c.name) << sky.out;

    // The row of the CSV ends in the place's latitude and longitude, then
    // the empty cells of second events.
    const CliRun csv = runCli({"riseset", "2006-10-16", "--place", c.place, "--format", "csv", "--delta-t", "65"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::string end = std::string(",") + c.latitude + "," + c.longitude + ",,,,,,\n";
    ASSERT_GE(csv.out.size(), end.size());
    EXPECT_EQ(csv.out.substr(csv.out.size() - end.size()), end) << csv.out;

    if (std::string(c.name) != "null") {
      const CliRun text = runCli({"riseset", "2006-10-16", "--place", c.place, "--delta-t", "65"});
      ASSERT_EQ(text.status, 0) << text.err;
      EXPECT_EQ(text.out.rfind("# 自宅 (", 0), 0u) << text.out;
    }

    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const CliRun ics = runCli({"riseset", "2006-10-16", "--place", c.place, "--format", "ics", "--delta-t", "65"});
    unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(ics.status, 0) << ics.err;
    // The UID keeps the degrees as typed; nothing else shows a negative zero.
    std::string shown;
    for (std::size_t at = 0, eol = 0; at < ics.out.size(); at = eol + 1) {
      eol = std::min(ics.out.find('\n', at), ics.out.size());
      if (ics.out.compare(at, 4, "UID:") != 0) shown += ics.out.substr(at, eol - at + 1);
    }
    EXPECT_EQ(shown.find("-0.0"), std::string::npos) << ics.out;
  }
}

TEST(SkyCommandTest, JsonGivesBothBodiesWithTheirKeys) {
  const CliRun r = runCli({"sky", "2006-09-22", "05:00:00", "--place", "東京", "--delta-t", "65", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, 45), "{\"instant\": \"2006-09-22T05:00:00+09:00\", \"del");
  for (const char* key :
       {"\"place\": {\"name\": \"東京\"", "\"moon\": {\"altitude\": ", "\"altitude_refracted\": ",
        "\"right_ascension\": ", "\"parallactic_angle\": ", "\"bright_limb_angle\": ", "\"sun\": {\"altitude\": "})
    EXPECT_NE(r.out.find(key), std::string::npos) << key;
  const CliRun text = runCli({"sky", "2006-09-22", "05:00:00", "--delta-t", "65"});
  ASSERT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("moon_azimuth\t85.7"), std::string::npos) << text.out;
  const CliRun help = runCli({"sky", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Places:"), std::string::npos);
}

}  // namespace
}  // namespace korvel
