// The rules of the Japanese calendar, as pure functions of dates: the
// numbering of the months of the old calendar (旧暦) from the dates of new
// moons and of the 中気, 六曜, the tide names (潮名), the 雑節 and the days of the Moon's 行事.
//
// Dates are Japan Standard Time days counted from 1970-01-01 (day 0);
// instants are Julian days of universal time. Nothing here searches the sky:
// the callers give the new moons and the Sun's crossings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sky/time.h"

namespace korvel::sky {

// A principal term (中気): its longitude, a multiple of 30 degrees, and its date.
struct ChukiDay {
  int longitudeDeg = 0;
  std::int64_t day = 0;
};

// A month of the old calendar: from `firstDay` (the date of its new moon) up
// to the next month's first day.
struct LunarMonth {
  std::int64_t firstDay = 0;
  int number = 0;     // 1 ... 12
  bool leap = false;  // 閏月: it takes the number of the month before it
  // Numbered by the 冬至 anchors alone, because the four anchors cannot name
  // the months of its year (the year from 2033's 冬至 month back: 2033-08-25
  // is 8, as the calendar publishers recommended in 2015).
  bool byWinterSolsticeAlone = false;
};

// Numbers the months whose new moons are given, by the rules written down in
// 1912: a 中気 belongs to the month that contains its date; the months
// containing 冬至 (270), 春分 (0), 夏至 (90) and 秋分 (180) are the 11th, 2nd,
// 5th and 8th; the months between are numbered in order; where there is one
// month more than numbers, the first month without a 中気 is a leap month.
// Where these four anchors cannot name the months of a year from one 冬至
// month to the next (too few months between two anchors, or an extra month
// with no month lacking a 中気), the year is numbered from its two 冬至
// months alone: twelve months run 11, 12, 1 ... 10, and of thirteen the
// first without a 中気 is a leap month.
//
// `newMoonDays` are the dates of consecutive new moons, increasing; `chuki`
// every 中気 over the same span, in order. The result covers the months from
// the first 冬至 month to the month before the last 冬至 month in the input,
// in order; months outside (or all, when fewer than two 冬至 months are
// given) are left out.
std::vector<LunarMonth> numberLunarMonths(const std::vector<std::int64_t>& newMoonDays,
                                          const std::vector<ChukiDay>& chuki);

// 六曜 from a date of the old calendar: (month + day) mod 6, a leap month
// counting with its number. 0 大安, 1 赤口, 2 先勝, 3 友引, 4 先負, 5 仏滅.
int rokuyoIndex(int month, int day);
const char* rokuyoName(int index);

// The tide names (潮名) of Japanese calendars, by the day of the old calendar
// (1 ... 30), as the Japan Coast Guard divides the month (海上保安庁, 潮汐推算
// の潮名の区分, as Japanese calendars tabulate it):
//   1-2 大潮, 3-6 中潮, 7-9 小潮, 10 長潮, 11 若潮, 12-13 中潮, 14-17 大潮,
//   18-21 中潮, 22-24 小潮, 25 長潮, 26 若潮, 27-28 中潮, 29-30 大潮.
// Names of the Moon's phase, not a prediction of any place's tide.
enum class TideName { Spring, Middle, Neap, Long, Young };  // 大潮 中潮 小潮 長潮 若潮
TideName tideOfLunarDay(int day);
const char* tideName(TideName tide);

// The day's place in the ten stems (0 甲, 1 乙, ... 4 戊, ... 9 癸).
int dayStem(std::int64_t day);

// The Sun's crossing of an apparent longitude (whole degrees) at an instant.
struct SunCrossing {
  int longitudeDeg = 0;
  double jdUT = 0;
};

// A name on a date.
struct NamedDay {
  std::int64_t day = 0;
  std::string name;
};

// The 雑節 that the given crossings fix, by date, in order of date:
//   節分       the day before 立春 (315)
//   彼岸入り, 彼岸, 彼岸の中日, 彼岸明け  the seven days centred on 春分 (0) and 秋分 (180)
//   社日       the 戊 day nearest 春分 / 秋分 (of two equally near, the earlier
//              when the term falls before noon, else the later)
//   八十八夜, 二百十日, 二百二十日  the 88th, 210th, 220th day counting 立春 as the first
//   入梅 (80), 半夏生 (100), 土用の入り (297, 27, 117, 207)
// Crossings of other longitudes are ignored.
std::vector<NamedDay> zassetsuDays(const std::vector<SunCrossing>& crossings);

// The Moon's 行事 of a date of the old calendar: 伝統的七夕 (7/7), 中秋の名月
// (8/15), 十三夜 (9/13); never in a leap month. Nothing on other dates.
const char* lunarEventName(int month, bool leap, int day);

// The 24 terms: the name of the term at longitude 15 * index (0 春分 ...
// 23 啓蟄), index 0 ... 23.
const char* solarTermName(int index);

// Days from a new moon to 12:00 JST of `day`, rounded to one decimal as
// calendars print it (12.25 -> 12.3).
double noonAge(double newMoonJdUT, std::int64_t day);

}  // namespace korvel::sky
