// Clock readings and the Gregorian calendar: counting seconds, carrying days
// and writing an instant the way messages and scripts show it.
#pragma once

#include <cstdint>
#include <string>

#include "core/platform.h"

namespace korvel::core {

bool isGregorianLeapYear(std::int64_t year);
// Days in a month of the Gregorian calendar (month 1-12).
int gregorianMonthDays(std::int64_t year, int month);

// Days from 1970-01-01 of a date; months outside 1-12 and days beyond the
// month carry arithmetically (31 February is 3 March).
std::int64_t daysFromCivil(std::int64_t year, int month, std::int64_t day);
// The date of a count of days from 1970-01-01 (time of day left at 0).
LocalTime civilFromDays(std::int64_t days);

// Seconds since 1970-01-01 00:00:00 of a clock reading, days carried as above.
std::int64_t secondsOf(const LocalTime& reading);
// The clock reading of such a count.
LocalTime readingOf(std::int64_t seconds);

// Japan Standard Time is universal time + 9 h.
inline constexpr std::int64_t kJapanStandardTimeOffsetSeconds = 9 * 3600;

// The instants the program computes, in Japan Standard Time: from
// 1583-01-01 00:00:00 (the first year the Julian day admits) to 32767-12-31
// 23:59:59 (the largest year the fields hold).
LocalTime firstComputableInstant();
LocalTime lastComputableInstant();
bool isComputable(const LocalTime& jst);

// "2024-01-05 09:00:00" (years beyond four digits unpadded).
std::string instantText(const LocalTime& reading);
// "2024-01-05T09:00:00+09:00": a reading of Japan Standard Time in ISO 8601.
std::string isoText(const LocalTime& jst);

}  // namespace korvel::core
