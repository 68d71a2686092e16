// The Japanese calendar from the sky: the 24 solar terms, the principal
// phases, and a calendar day by day (the old calendar's date, 六曜, the tide
// name, the noon age, the terms, the 雑節 and the Moon's 行事).
//
// The terms are the instants at which the Sun's apparent geocentric
// longitude (true equinox of date, with aberration) is a multiple of 15
// degrees, found by the one root finder of search.h; the phases are those
// of phases.h. Both with the modern Delta-T, or a fixed one in seconds
// (`fixedDeltaTSeconds`) where one is given. Dates are Japan Standard Time
// days counted from 1970-01-01.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sky/ephemeris.h"
#include "sky/koyomi_rules.h"
#include "sky/phases.h"

namespace korvel::sky {

// A solar term: longitude 15 * index degrees (0 春分 ... 23 啓蟄).
struct SolarTerm {
  int index = 0;
  double jdUT = 0;  // the crossing itself, Julian day of universal time
};

// Every term whose instant falls on the dates [firstDay, endDay), in order.
std::vector<SolarTerm> solarTermsBetween(std::int64_t firstDay, std::int64_t endDay,
                                         std::optional<double> fixedDeltaTSeconds = std::nullopt);

// The Sun's crossings of the given apparent longitudes (degrees, 0 <= x < 360)
// on the dates [firstDay, endDay), in order of time.
std::vector<SunCrossing> sunCrossingsBetween(std::int64_t firstDay, std::int64_t endDay,
                                             const std::vector<int>& longitudesDeg,
                                             std::optional<double> fixedDeltaTSeconds = std::nullopt);

// The name of a principal phase (MoonPhase of phases.h): 0 新月, 1 上弦,
// 2 満月, 3 下弦.
const char* moonPhaseName(int quarter);

// Every principal phase on the dates [firstDay, endDay), in order.
std::vector<MoonPhase> moonPhasesBetween(std::int64_t firstDay, std::int64_t endDay,
                                         std::optional<double> fixedDeltaTSeconds = std::nullopt);

// The first date of the old calendar, 1844-01-01: the rules it follows are
// those of the calendar used from 1844 on, and say nothing of earlier dates.
inline constexpr std::int64_t kFirstLunarDay = -46021;

struct LunarDate {
  int month = 1;
  bool leap = false;
  int day = 1;
  bool byWinterSolsticeAlone = false;  // see LunarMonth
};

// One day of the calendar.
struct KoyomiDay {
  std::int64_t day = 0;
  int year = 0, month = 0, dayOfMonth = 0;
  int weekday = 0;                 // 0 Sunday ... 6 Saturday
  std::optional<LunarDate> lunar;  // nothing before kFirstLunarDay
  std::optional<int> rokuyo;       // rokuyoName(); nothing with no lunar date
  std::optional<TideName> tide;    // 潮名 of the lunar day; nothing with no lunar date
  double noonAge = 0;              // days from the last new moon to 12:00 JST, one decimal
  std::optional<MoonPhase> phase;  // a principal phase during the day
  std::vector<SolarTerm> terms;    // the terms during the day
  std::vector<std::string> zassetsu;
  std::vector<std::string> events;  // 伝統的七夕, 中秋の名月, 十三夜
};

// The days [firstDay, endDay), each with everything above; `withLunar`
// false leaves out the old calendar's date, 六曜 and 潮名 (and the 行事 that
// follow from them). Throws std::invalid_argument when `withLunar` is asked
// for a date before kFirstLunarDay or when endDay <= firstDay.
std::vector<KoyomiDay> koyomiBetween(std::int64_t firstDay, std::int64_t endDay, bool withLunar = true,
                                     std::optional<double> fixedDeltaTSeconds = std::nullopt);

// The program's own values (phase angle, illuminated fraction, ...) at 12:00
// Japan Standard Time of a day, with the modern Delta-T of the middle of its
// month: the Moon a calendar page draws for the day.
ProgramValues noonValues(const KoyomiDay& day);

}  // namespace korvel::sky
