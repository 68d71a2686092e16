// The calendar rules on their own, from lists of dates: the numbering of the
// old calendar's months, 六曜, the 雑節 and the Moon's 行事.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sky/koyomi_rules.h"

namespace {

using namespace korvel::sky;

// Days from 1970-01-01 of "YYYY-MM-DD".
std::int64_t day(const char* text) {
  int y = 0, m = 0, d = 0;
  std::sscanf(text, "%d-%d-%d", &y, &m, &d);
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

std::vector<std::int64_t> days(const std::vector<const char*>& texts) {
  std::vector<std::int64_t> out;
  for (const char* t : texts) out.push_back(day(t));
  return out;
}

// The JST dates of the new moons and of the 中気 of 2032-2034, from libnova's
// apparent positions (VSOP87, ELP 2000-82B, nutation, aberration; Delta-T
// 69 s). The months from 2033-08-25 to 2034-03-20 are those the four anchors
// cannot name: 秋分 falls in the month of 2033-09-23 and 冬至 in that of
// 2033-11-22, two months for the three numbers 8, 9, 10.
const std::vector<const char*> kNewMoons2032 = {
    "2032-01-13", "2032-02-11", "2032-03-12", "2032-04-10", "2032-05-09", "2032-06-08", "2032-07-07", "2032-08-06",
    "2032-09-05", "2032-10-04", "2032-11-03", "2032-12-03", "2033-01-01", "2033-01-31", "2033-03-01", "2033-03-31",
    "2033-04-29", "2033-05-28", "2033-06-27", "2033-07-26", "2033-08-25", "2033-09-23", "2033-10-23", "2033-11-22",
    "2033-12-22", "2034-01-20", "2034-02-19", "2034-03-20", "2034-04-19", "2034-05-18", "2034-06-16", "2034-07-16",
    "2034-08-14", "2034-09-13", "2034-10-12", "2034-11-11", "2034-12-11", "2035-01-10"};
const std::vector<std::pair<int, const char*>> kChuki2032 = {
    {300, "2032-01-20"}, {330, "2032-02-19"}, {0, "2032-03-20"},   {30, "2032-04-19"},  {60, "2032-05-20"},
    {90, "2032-06-21"},  {120, "2032-07-22"}, {150, "2032-08-22"}, {180, "2032-09-22"}, {210, "2032-10-23"},
    {240, "2032-11-22"}, {270, "2032-12-21"}, {300, "2033-01-20"}, {330, "2033-02-18"}, {0, "2033-03-20"},
    {30, "2033-04-20"},  {60, "2033-05-21"},  {90, "2033-06-21"},  {120, "2033-07-22"}, {150, "2033-08-23"},
    {180, "2033-09-23"}, {210, "2033-10-23"}, {240, "2033-11-22"}, {270, "2033-12-21"}, {300, "2034-01-20"},
    {330, "2034-02-18"}, {0, "2034-03-20"},   {30, "2034-04-20"},  {60, "2034-05-21"},  {90, "2034-06-21"},
    {120, "2034-07-23"}, {150, "2034-08-23"}, {180, "2034-09-23"}, {210, "2034-10-23"}, {240, "2034-11-22"},
    {270, "2034-12-22"}};

std::vector<ChukiDay> chuki(const std::vector<std::pair<int, const char*>>& list) {
  std::vector<ChukiDay> out;
  for (const auto& [lon, text] : list) out.push_back({lon, day(text)});
  return out;
}

std::string label(const LunarMonth& m) { return (m.leap ? "閏" : "") + std::to_string(m.number); }

TEST(LunarMonths, TheYear2033IsNumberedWithALeapEleventhMonth) {
  const auto months = numberLunarMonths(days(kNewMoons2032), chuki(kChuki2032));
  // The first 冬至 month given: 冬至 2032-12-21 lies in the month of 2032-12-03.
  ASSERT_FALSE(months.empty());
  EXPECT_EQ(months.front().firstDay, day("2032-12-03"));
  struct Row {
    const char* first;
    const char* expected;
    bool byWinterSolsticeAlone;
  };
  const Row rows[] = {
      {"2032-12-03", "11", true},  {"2033-01-01", "12", true},    {"2033-01-31", "1", true},
      {"2033-03-01", "2", true},   {"2033-05-28", "5", true},     {"2033-07-26", "7", true},
      {"2033-08-25", "8", true},   {"2033-09-23", "9", true},     {"2033-10-23", "10", true},
      {"2033-11-22", "11", false}, {"2033-12-22", "閏11", false}, {"2034-01-20", "12", false},
      {"2034-02-19", "1", false},  {"2034-03-20", "2", false},    {"2034-04-19", "3", false},
      {"2034-11-11", "10", false},
  };
  for (const Row& r : rows) {
    const auto it =
        std::find_if(months.begin(), months.end(), [&](const LunarMonth& m) { return m.firstDay == day(r.first); });
    ASSERT_NE(it, months.end()) << r.first;
    EXPECT_EQ(label(*it), r.expected) << r.first;
    EXPECT_EQ(it->byWinterSolsticeAlone, r.byWinterSolsticeAlone) << r.first;
  }
  // Up to the month before the last 冬至 month given (2034-12-11).
  EXPECT_EQ(months.back().firstDay, day("2034-11-11"));
}

// Thirteen months between two 冬至: the leap month is the first without a
// 中気. New moons every 29.53 days, 中気 every 30.44 days from day 25.
TEST(LunarMonths, ALeapMonthIsTheFirstWithoutAChuki) {
  std::vector<std::int64_t> moons;
  for (int i = 0; i <= 26; ++i) moons.push_back(static_cast<std::int64_t>(i * 29.53));
  // 中気 every 30.44 days from day 5, 冬至 first: the months drift against
  // them until one month holds none.
  std::vector<ChukiDay> list;
  int lon = 270;
  for (double d = 25; d < 26 * 29.53; d += 30.44) {
    list.push_back({lon, static_cast<std::int64_t>(d)});
    lon = (lon + 30) % 360;
  }
  const auto months = numberLunarMonths(moons, list);
  ASSERT_FALSE(months.empty());
  EXPECT_EQ(label(months[0]), "11");
  int leaps = 0;
  for (std::size_t i = 0; i < months.size(); ++i) {
    if (!months[i].leap) continue;
    ++leaps;
    // A leap month has no 中気 and repeats the number before it.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(months[i].number, months[i - 1].number);
    for (const ChukiDay& c : list)
      EXPECT_FALSE(c.day >= months[i].firstDay && c.day < months[i + 1].firstDay) << c.longitudeDeg;
  }
  EXPECT_EQ(leaps, 1);
  for (const LunarMonth& m : months) EXPECT_FALSE(m.byWinterSolsticeAlone);
}

TEST(LunarMonths, TooFewDatesNameNothing) {
  EXPECT_TRUE(numberLunarMonths({}, {}).empty());
  EXPECT_TRUE(numberLunarMonths(days({"2033-11-22", "2033-12-22"}), {{270, day("2033-11-30")}}).empty());
  EXPECT_THROW(numberLunarMonths(days({"2033-12-22", "2033-11-22"}), {}), std::invalid_argument);
}

TEST(Rokuyo, MonthPlusDayModuloSix) {
  struct Row {
    int month, day;
    const char* name;
  } const rows[] = {
      {1, 1, "先勝"}, {2, 1, "友引"}, {3, 1, "先負"},  {4, 1, "仏滅"},   {5, 1, "大安"},
      {6, 1, "赤口"}, {7, 7, "先勝"}, {8, 15, "仏滅"}, {12, 30, "大安"}, {6, 30, "大安"},
  };
  for (const Row& r : rows) EXPECT_STREQ(rokuyoName(rokuyoIndex(r.month, r.day)), r.name) << r.month << "/" << r.day;
}

// The Japan Coast Guard's division of the month (海上保安庁, 潮汐推算の潮名の
//区分, as Japanese calendars tabulate it), day by day.
TEST(TideNames, EveryDayOfTheOldCalendarsMonth) {
  const char* const table[30] = {"大潮", "大潮", "中潮", "中潮", "中潮", "中潮", "小潮", "小潮", "小潮", "長潮",
                                 "若潮", "中潮", "中潮", "大潮", "大潮", "大潮", "大潮", "中潮", "中潮", "中潮",
                                 "中潮", "小潮", "小潮", "小潮", "長潮", "若潮", "中潮", "中潮", "大潮", "大潮"};
  for (int d = 1; d <= 30; ++d) EXPECT_STREQ(tideName(tideOfLunarDay(d)), table[d - 1]) << d;
  for (int d : {0, 31, -1}) EXPECT_THROW(tideOfLunarDay(d), std::invalid_argument) << d;
}

TEST(DayStem, KnownDays) {
  EXPECT_EQ(dayStem(day("2000-01-01")), 4);  // 戊午
  EXPECT_EQ(dayStem(day("1949-10-01")), 0);  // 甲子
  EXPECT_EQ(dayStem(day("1900-01-01")), 0);  // 甲戌
  EXPECT_EQ(dayStem(day("1969-12-31")), 6);  // before day 0: 庚
}

std::vector<std::string> namesOn(const std::vector<NamedDay>& list, const char* date) {
  std::vector<std::string> out;
  for (const NamedDay& n : list)
    if (n.day == day(date)) out.push_back(n.name);
  return out;
}

// An instant of JST: an hour of a day counted from 1970-01-01, or of a date.
double jst(std::int64_t d, double hour) { return kUnixEpochJd + static_cast<double>(d) + (hour - 9) / 24; }
double jst(const char* date, double hour) { return jst(day(date), hour); }

TEST(Zassetsu, DaysCountedFromTheTerms) {
  // 2026: 立春 2/4, 春分 3/20, 入梅 6/11, 半夏生 7/2, 秋分 9/23; 土用 1/17, 4/17, 7/20, 10/20
  // (国立天文台 暦要項 2026 for the dates of the terms and the 雑節).
  const std::vector<SunCrossing> crossings = {
      {297, jst("2026-01-17", 14)}, {315, jst("2026-02-04", 5.0)}, {0, jst("2026-03-20", 23.8)},
      {27, jst("2026-04-17", 11)},  {80, jst("2026-06-11", 5)},    {100, jst("2026-07-02", 1)},
      {117, jst("2026-07-20", 3)},  {180, jst("2026-09-23", 9)},   {207, jst("2026-10-20", 10)},
      {15, jst("2026-04-05", 4)},
  };
  const auto list = zassetsuDays(crossings);
  const struct {
    const char* date;
    std::vector<std::string> names;
  } expected[] = {
      {"2026-02-03", {"節分"}},
      {"2026-05-02", {"八十八夜"}},
      {"2026-09-01", {"二百十日"}},
      {"2026-09-11", {"二百二十日"}},
      {"2026-03-17", {"彼岸入り"}},
      {"2026-03-20", {"彼岸の中日"}},
      {"2026-03-23", {"彼岸明け"}},
      {"2026-03-21", {"彼岸"}},
      {"2026-06-11", {"入梅"}},
      {"2026-07-02", {"半夏生"}},
      {"2026-01-17", {"土用の入り"}},
      {"2026-10-20", {"土用の入り"}},
      {"2026-04-05", {}},
  };
  for (const auto& e : expected) EXPECT_EQ(namesOn(list, e.date), e.names) << e.date;
  // 社日 2026: 3/17 (戊寅) and 9/23 (戊辰)... each the 戊 day nearest the term.
  for (const NamedDay& n : list) {
    if (n.name != "社日") continue;
    EXPECT_EQ(dayStem(n.day), 4);
  }
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].day, list[i].day);
}

// 彼岸 is the seven days centred on the equinox: 彼岸入り, two days of 彼岸,
// the 中日 on the day of the term, two days of 彼岸 and 彼岸明け; nothing of
// it the day before or after.
TEST(Zassetsu, HiganIsTheSevenDaysAroundEachEquinox) {
  // 2026: 春分 3/20, 秋分 9/23 (国立天文台 暦要項 2026).
  const std::vector<NamedDay> list = zassetsuDays({{0, jst("2026-03-20", 23.8)}, {180, jst("2026-09-23", 9)}});
  const std::vector<std::string> week = {"", "彼岸入り", "彼岸", "彼岸", "彼岸の中日", "彼岸", "彼岸", "彼岸明け", ""};
  for (const char* equinox : {"2026-03-20", "2026-09-23"}) {
    for (std::size_t i = 0; i < week.size(); ++i) {
      const std::int64_t d = day(equinox) + static_cast<std::int64_t>(i) - 4;
      std::vector<std::string> higan;
      for (const NamedDay& n : list)
        if (n.day == d && n.name.rfind("彼岸", 0) == 0) higan.push_back(n.name);
      EXPECT_EQ(higan, week[i].empty() ? std::vector<std::string>{} : std::vector<std::string>{week[i]})
          << equinox << " " << static_cast<int>(i) - 4;
    }
  }
}

TEST(Zassetsu, ShanichiTieGoesByTheTermsTimeOfDay) {
  // A 春分 on a 癸 day has 戊 days five days before and after.
  std::int64_t d = day("2026-03-20");
  while (dayStem(d) != 9) ++d;
  const double morning = jst(d, 6.0);
  const double evening = jst(d, 18.0);
  auto shanichi = [](double jd) {
    for (const NamedDay& n : zassetsuDays({{0, jd}}))
      if (n.name == "社日") return n.day;
    return std::int64_t{-1};
  };
  EXPECT_EQ(shanichi(morning), d - 5);
  EXPECT_EQ(shanichi(evening), d + 5);
  // Otherwise the nearer one, whatever the time.
  const std::int64_t onStem6 = d - 3;
  EXPECT_EQ(shanichi(kUnixEpochJd + static_cast<double>(onStem6)), onStem6 - 2);
}

TEST(LunarEvents, OnlyInOrdinaryMonths) {
  EXPECT_STREQ(lunarEventName(7, false, 7), "伝統的七夕");
  EXPECT_STREQ(lunarEventName(8, false, 15), "中秋の名月");
  EXPECT_STREQ(lunarEventName(9, false, 13), "十三夜");
  EXPECT_EQ(lunarEventName(7, true, 7), nullptr);
  EXPECT_EQ(lunarEventName(8, false, 14), nullptr);
}

TEST(NoonAge, DaysToJstNoonToOneDecimal) {
  const std::int64_t d = day("2026-01-19");
  EXPECT_DOUBLE_EQ(noonAge(jdUTOfJstNoon(d), d), 0.0);
  EXPECT_DOUBLE_EQ(noonAge(jdUTOfJstNoon(d) - 12.25, d), 12.3);
  EXPECT_DOUBLE_EQ(noonAge(jdUTOfJstNoon(d) - 12.24, d), 12.2);
  EXPECT_EQ(jstDayOf(jdUTOfJstNoon(d)), d);
  EXPECT_EQ(jstDayOf(jst("2026-01-19", 0.0) + 1e-9), d);
  EXPECT_EQ(jstDayOf(jst("2026-01-19", 0.0) - 1e-6), d - 1);
}

TEST(SolarTermNames, EveryFifteenDegrees) {
  EXPECT_STREQ(solarTermName(0), "春分");
  EXPECT_STREQ(solarTermName(18), "冬至");
  EXPECT_STREQ(solarTermName(19), "小寒");
  EXPECT_STREQ(solarTermName(21), "立春");
  EXPECT_STREQ(solarTermName(23), "啓蟄");
}

}  // namespace
