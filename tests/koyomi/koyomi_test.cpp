// The calendar searched on the sky, against published facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sky/koyomi.h"
#include "sky/time.h"

namespace {

using namespace korvel::sky;

std::int64_t day(int y, int m, int d) { return daysFromCivil(y, m, d); }

// Minutes of a JST instant, as the almanac prints them.
std::string minuteOf(double jdUT) {
  const AlmanacMinute m = almanacMinuteOf(jdUT);
  const LocalTime t = civilFromDays(m.day);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, m.minute / 60, m.minute % 60);
  return buf;
}

TEST(SolarTerms, PublishedInstants) {
  // 国立天文台 暦要項 2026 (二十四節気): 小寒 1月5日 17:23, 大寒 1月20日 10:45.
  const auto jan2026 = solarTermsBetween(day(2026, 1, 1), day(2026, 2, 1));
  ASSERT_EQ(jan2026.size(), 2u);
  EXPECT_STREQ(solarTermName(jan2026[0].index), "小寒");
  EXPECT_EQ(minuteOf(jan2026[0].jdUT), "2026-01-05 17:23");
  EXPECT_STREQ(solarTermName(jan2026[1].index), "大寒");
  EXPECT_EQ(minuteOf(jan2026[1].jdUT), "2026-01-20 10:45");
  // 国立天文台 暦要項 2027 (国民の祝日): 春分の日 3月21日, 秋分の日 9月23日.
  struct Row {
    int index, month, day;
  } const equinoxes[] = {{0, 3, 21}, {12, 9, 23}};
  const auto y2027 = solarTermsBetween(day(2027, 1, 1), day(2028, 1, 1));
  ASSERT_EQ(y2027.size(), 24u);
  for (const Row& r : equinoxes) {
    const auto it = std::find_if(y2027.begin(), y2027.end(), [&](const SolarTerm& t) { return t.index == r.index; });
    ASSERT_NE(it, y2027.end());
    EXPECT_EQ(jstDayOf(it->jdUT), day(2027, r.month, r.day)) << solarTermName(r.index);
  }
  // In order, 15 degrees apart, every one once a year.
  for (std::size_t i = 1; i < y2027.size(); ++i) {
    EXPECT_EQ(y2027[i].index, (y2027[i - 1].index + 1) % 24);
    EXPECT_GT(y2027[i].jdUT - y2027[i - 1].jdUT, 14.0);
    EXPECT_LT(y2027[i].jdUT - y2027[i - 1].jdUT, 16.5);
  }
}

TEST(OldCalendar, PublishedLeapMonths) {
  // The leap months of the old calendar as Japanese calendars print them
  // (国立天文台 暦要項 for the years published; 2033 as the calendar
  // publishers' association recommended in 2015).
  struct Row {
    int year, month, day;  // first day of the leap month
    int number;
  } const rows[] = {
      {2017, 6, 24, 5}, {2020, 5, 23, 4}, {2023, 3, 22, 2}, {2025, 7, 25, 6},
      {2028, 6, 23, 5}, {2031, 4, 22, 3}, {2033, 12, 22, 11},
  };
  for (const Row& r : rows) {
    const auto days = koyomiBetween(day(r.year, 1, 1), day(r.year + 1, 1, 1));
    std::vector<std::int64_t> leapStarts;
    for (const KoyomiDay& d : days)
      if (d.lunar && d.lunar->leap && d.lunar->day == 1) {
        leapStarts.push_back(d.day);
        EXPECT_EQ(d.lunar->month, r.number) << r.year;
      }
    ASSERT_EQ(leapStarts.size(), 1u) << r.year;
    EXPECT_EQ(leapStarts[0], day(r.year, r.month, r.day)) << r.year;
  }
  // No leap month in the years between.
  for (int year : {2018, 2019, 2021, 2022, 2024, 2026, 2027, 2029, 2030, 2032}) {
    for (const KoyomiDay& d : koyomiBetween(day(year, 1, 1), day(year + 1, 1, 1)))
      ASSERT_FALSE(d.lunar && d.lunar->leap) << year;
  }
}

TEST(OldCalendar, TheYear2033AsRecommended) {
  // From 2033-08-25 the months run 8, 9, 10, 11, 閏11, 12 and 2034's 1.
  struct Row {
    int y, m, d, number;
    bool leap;
  } const rows[] = {{2033, 8, 25, 8, false},  {2033, 9, 23, 9, false},  {2033, 10, 23, 10, false},
                    {2033, 11, 22, 11, false}, {2033, 12, 22, 11, true}, {2034, 1, 20, 12, false},
                    {2034, 2, 19, 1, false},   {2034, 3, 20, 2, false}};
  const auto days = koyomiBetween(day(2033, 8, 1), day(2034, 4, 1));
  for (const Row& r : rows) {
    const KoyomiDay& d = days[static_cast<std::size_t>(day(r.y, r.m, r.d) - day(2033, 8, 1))];
    ASSERT_TRUE(d.lunar);
    EXPECT_EQ(d.lunar->day, 1) << r.y << "-" << r.m << "-" << r.d;
    EXPECT_EQ(d.lunar->month, r.number) << r.y << "-" << r.m;
    EXPECT_EQ(d.lunar->leap, r.leap) << r.y << "-" << r.m;
  }
}

TEST(OldCalendar, MoonEventsOf2027) {
  // 国立天文台: 伝統的七夕 2027年8月8日; 中秋の名月 2027年9月15日.
  const auto days = koyomiBetween(day(2027, 1, 1), day(2028, 1, 1));
  auto dayOf = [&](const char* name) {
    std::vector<std::int64_t> out;
    for (const KoyomiDay& d : days)
      for (const std::string& e : d.events)
        if (e == name) out.push_back(d.day);
    return out;
  };
  EXPECT_EQ(dayOf("伝統的七夕"), std::vector<std::int64_t>{day(2027, 8, 8)});
  EXPECT_EQ(dayOf("中秋の名月"), std::vector<std::int64_t>{day(2027, 9, 15)});
  EXPECT_EQ(dayOf("十三夜"), std::vector<std::int64_t>{day(2027, 10, 12)});
}

// A month of 潮名: 2027-01 runs from 旧11月24日 to 旧12月24日, the 12th month
// beginning with the new moon of 2027-01-08 (国立天文台 暦要項 2027, 朔); each
// day's name is that of the Japan Coast Guard's table for its lunar day.
TEST(Koyomi, TideNamesOfAMonthFollowTheLunarDays) {
  const auto days = koyomiBetween(day(2027, 1, 1), day(2027, 2, 1));
  ASSERT_EQ(days.size(), 31u);
  const char* const expected[31] = {
      "小潮", "長潮", "若潮", "中潮", "中潮", "大潮", "大潮",                          // 11/24 ... 11/30
      "大潮", "大潮", "中潮", "中潮", "中潮", "中潮", "小潮", "小潮", "小潮", "長潮",  // 12/1 ... 12/10
      "若潮", "中潮", "中潮", "大潮", "大潮", "大潮", "大潮", "中潮", "中潮", "中潮",  // 12/11 ... 12/20
      "中潮", "小潮", "小潮", "小潮"};                                                 // 12/21 ... 12/24
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "2027-01-" << i + 1);
    ASSERT_TRUE(days[i].lunar && days[i].tide);
    const int lunarDay = i < 7 ? 24 + static_cast<int>(i) : static_cast<int>(i) - 6;
    EXPECT_EQ(days[i].lunar->month, i < 7 ? 11 : 12);
    EXPECT_EQ(days[i].lunar->day, lunarDay);
    EXPECT_STREQ(tideName(*days[i].tide), expected[i]);
  }
  // No old calendar, no tide name.
  for (const KoyomiDay& d : koyomiBetween(day(1700, 1, 1), day(1700, 1, 8), false)) EXPECT_FALSE(d.tide);
}

TEST(Koyomi, ADayCarriesEverything) {
  // 2025-07-25: 閏6月1日, a new moon that morning, 赤口 ((6 + 1) mod 6 = 1).
  const auto d = koyomiBetween(day(2025, 7, 25), day(2025, 7, 26));
  ASSERT_EQ(d.size(), 1u);
  ASSERT_TRUE(d[0].lunar);
  EXPECT_TRUE(d[0].lunar->leap);
  EXPECT_EQ(d[0].lunar->month, 6);
  EXPECT_EQ(d[0].lunar->day, 1);
  EXPECT_STREQ(rokuyoName(*d[0].rokuyo), "赤口");
  ASSERT_TRUE(d[0].phase);
  EXPECT_EQ(d[0].phase->quarter, 0);
  EXPECT_EQ(d[0].weekday, 5);  // Friday
  EXPECT_GE(d[0].noonAge, 0.0);
  EXPECT_LT(d[0].noonAge, 1.0);
  // 2026: 節分 2/3, 土用の入り 1/17, 八十八夜 5/2 (国立天文台 暦要項 2026, 雑節).
  const auto y = koyomiBetween(day(2026, 1, 1), day(2026, 12, 31));
  auto has = [&](int m, int dd, const char* name) {
    const KoyomiDay& k = y[static_cast<std::size_t>(day(2026, m, dd) - day(2026, 1, 1))];
    return std::find(k.zassetsu.begin(), k.zassetsu.end(), name) != k.zassetsu.end();
  };
  EXPECT_TRUE(has(2, 3, "節分"));
  EXPECT_TRUE(has(1, 17, "土用の入り"));
  EXPECT_TRUE(has(5, 2, "八十八夜"));
  EXPECT_TRUE(has(9, 1, "二百十日"));
  EXPECT_TRUE(has(3, 20, "彼岸の中日"));
}

TEST(Koyomi, TheOldCalendarStartsIn1844) {
  EXPECT_THROW(koyomiBetween(kFirstLunarDay - 1, kFirstLunarDay + 1), std::invalid_argument);
  EXPECT_THROW(koyomiBetween(day(2027, 1, 2), day(2027, 1, 1)), std::invalid_argument);
  const auto first = koyomiBetween(kFirstLunarDay, kFirstLunarDay + 1);
  ASSERT_TRUE(first[0].lunar);
  // Earlier dates without it: the rest is there.
  const auto early = koyomiBetween(day(1600, 3, 1), day(1600, 4, 1), false);
  ASSERT_EQ(early.size(), 31u);
  int terms = 0;
  for (const KoyomiDay& d : early) {
    EXPECT_FALSE(d.lunar);
    EXPECT_FALSE(d.rokuyo);
    EXPECT_TRUE(d.events.empty());
    terms += static_cast<int>(d.terms.size());
  }
  EXPECT_EQ(terms, 2);
}

TEST(Koyomi, NoonAgeRunsFromEachNewMoon) {
  const auto days = koyomiBetween(day(2027, 1, 1), day(2027, 3, 1));
  for (std::size_t i = 1; i < days.size(); ++i) {
    const double step = days[i].noonAge - days[i - 1].noonAge;
    // A day older, or back to under a day at a new moon between the noons.
    if (step < 0)
      EXPECT_LT(days[i].noonAge, 1.05);
    else
      EXPECT_NEAR(step, 1.0, 0.11);
  }
}

// A day's row does not depend on the span it was asked in: spans of a day
// to a few months, anywhere in years with leap months (閏11月 of 2033, 閏8月
// of 1851), before the 冬至 and after the new moon of its month, with and
// without the old calendar, each day as in the list of the whole years.
TEST(Koyomi, ADayIsTheSameInAnySpanItIsAskedIn) {
  struct Years {
    int from, to;
    bool lunar;
  } const years[] = {{2032, 2035, true}, {1850, 1852, true}, {2026, 2028, true}, {1700, 1702, false}};
  std::mt19937 random(20261213);
  auto same = [](const KoyomiDay& a, const KoyomiDay& b) {
    auto lunar = [](const std::optional<LunarDate>& d) {
      return d ? std::to_string(d->month) + (d->leap ? "L" : "") + "/" + std::to_string(d->day) : std::string("-");
    };
    auto seconds = [](double jdUT) { return jstSecondsFromJdUT(jdUT); };
    std::vector<std::int64_t> ta, tb;
    for (const SolarTerm& t : a.terms) ta.push_back(seconds(t.jdUT) * 100 + t.index);
    for (const SolarTerm& t : b.terms) tb.push_back(seconds(t.jdUT) * 100 + t.index);
    EXPECT_EQ(lunar(a.lunar), lunar(b.lunar));
    EXPECT_EQ(a.rokuyo, b.rokuyo);
    EXPECT_EQ(a.noonAge, b.noonAge);
    EXPECT_EQ(a.phase.has_value(), b.phase.has_value());
    if (a.phase && b.phase) {
      EXPECT_EQ(seconds(a.phase->jdUT), seconds(b.phase->jdUT));
    }
    EXPECT_EQ(ta, tb);
    EXPECT_EQ(a.zassetsu, b.zassetsu);
    EXPECT_EQ(a.events, b.events);
  };
  const int lengths[] = {1, 2, 3, 7, 12, 20, 31, 45, 62, 100};
  for (const Years& y : years) {
    const std::int64_t first = day(y.from, 1, 1);
    const std::vector<KoyomiDay> whole = koyomiBetween(first, day(y.to, 1, 1), y.lunar);
    std::uniform_int_distribution<std::int64_t> start(first, first + static_cast<std::int64_t>(whole.size()) - 101);
    // The days around each 冬至 and the new moon before it, and random ones.
    std::vector<std::int64_t> starts;
    for (int year = y.from; year < y.to; ++year)
      for (int d = 5; d <= 24; d += 2) starts.push_back(day(year, 12, d));
    for (int i = 0; i < 40; ++i) starts.push_back(start(random));
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const std::int64_t a = starts[i];
      const std::int64_t b = std::min<std::int64_t>(a + lengths[i % std::size(lengths)], first + whole.size());
      for (const KoyomiDay& d : koyomiBetween(a, b, y.lunar)) {
        SCOPED_TRACE(testing::Message() << "day " << d.year << "-" << d.month << "-" << d.dayOfMonth << " in ["
                                        << a << ", " << b << ")");
        same(d, whole[static_cast<std::size_t>(d.day - first)]);
      }
    }
  }
}

// The noon age counts from the new moon before the day, however far back
// it lies: the first days of a span have the age they have in a longer span
// that holds them. 2025-01-29, 2025-08-23 and 2025-11-20 have new moons
// after their noon, nearly a lunation after the last ones; that of
// 2025-10-21 came at 21:25, on the date 30 days before 2025-11-20's (朔 of
// 国立天文台 暦要項 2024 and 2025: 2024-12-31, 2025-01-29, 2025-07-25,
// 2025-08-23, 2025-10-21 21:25, 2025-11-20 15:47).
TEST(Koyomi, NoonAgeOfASpansFirstDaysIsThatOfALongerSpan) {
  struct Row {
    std::int64_t first;
    double age;  // noon age of the first day
  } const rows[] = {
      {day(2025, 1, 29), 29.2}, {day(2025, 8, 23), 29.3}, {day(2025, 8, 24), 0.9}, {day(2025, 11, 20), 29.6}};
  for (const bool withLunar : {false, true}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(std::to_string(r.first) + (withLunar ? " with the old calendar" : " without it"));
      const auto shortSpan = koyomiBetween(r.first, r.first + 3, withLunar);
      const auto longSpan = koyomiBetween(r.first - 40, r.first + 3, withLunar);
      ASSERT_EQ(shortSpan.size(), 3u);
      EXPECT_DOUBLE_EQ(shortSpan[0].noonAge, r.age);
      for (std::size_t i = 0; i < shortSpan.size(); ++i)
        EXPECT_DOUBLE_EQ(shortSpan[i].noonAge, longSpan[40 + i].noonAge) << i;
    }
  }
}

// 八十八夜, 二百十日 and 二百二十日 count from 立春 months before the span:
// a span that starts after 立春, in August or on the day itself, still has
// them. 2025: 立春 2/3; 八十八夜 5/1, 二百十日 8/31, 二百二十日 9/10
// (国立天文台 暦要項 2025, 雑節).
TEST(Koyomi, DaysCountedFromRisshunInASpanThatStartsLater) {
  const struct {
    const char* name;
    std::int64_t on;
  } named[] = {{"八十八夜", day(2025, 5, 1)}, {"二百十日", day(2025, 8, 31)}, {"二百二十日", day(2025, 9, 10)}};
  const std::pair<std::int64_t, std::int64_t> spans[] = {
      {day(2025, 8, 1), day(2025, 10, 1)}, {day(2025, 8, 31), day(2025, 9, 1)}, {day(2025, 9, 10), day(2025, 9, 11)},
      {day(2025, 5, 1), day(2025, 9, 30)}, {day(2025, 4, 1), day(2025, 5, 2)},
  };
  for (const bool withLunar : {false, true}) {
    for (const auto& [from, to] : spans) {
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to) + (withLunar ? " with the old calendar" : ""));
      const auto days = koyomiBetween(from, to, withLunar);
      for (const auto& n : named) {
        std::vector<std::int64_t> found, expected;
        for (const KoyomiDay& d : days)
          if (std::find(d.zassetsu.begin(), d.zassetsu.end(), n.name) != d.zassetsu.end()) found.push_back(d.day);
        if (n.on >= from && n.on < to) expected.push_back(n.on);
        EXPECT_EQ(found, expected) << n.name;
      }
    }
  }
}

}  // namespace
