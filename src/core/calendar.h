// Clock readings and the Gregorian calendar: counting seconds, carrying days
// and writing an instant the way messages and scripts show it.
#pragma once

#include <cstdint>
#include <string>

#include "core/platform.h"
#include "sky/time.h"

namespace korvel::core {

// The one Gregorian calendar is the sky library's.
using sky::civilFromDays;
using sky::daysFromCivil;
using sky::isGregorianLeapYear;
using sky::readingOf;
using sky::secondsOf;
// Days in a month of the Gregorian calendar (month 1-12).
inline int gregorianMonthDays(std::int64_t year, int month) { return sky::daysInMonth(year, month); }

// Japan Standard Time is universal time + 9 h.
inline constexpr std::int64_t kJapanStandardTimeOffsetSeconds = sky::kJstOffsetSeconds;

// The instants the program computes, in Japan Standard Time: from
// 1583-01-01 00:00:00 (the first year the Julian day admits) to 32767-12-31
// 23:59:59 (the largest year the fields hold).
LocalTime firstComputableInstant();
LocalTime lastComputableInstant();
bool isComputable(const LocalTime& jst);

// An instant moved by `amount` steps of the field of `code` (1 year,
// 2 month, 3 day, 7 hour, 8 minute, 9 second) as the continuous
// calculation moves it: a year or a month changes those fields alone (a
// month from 31 January shows 31 February, which the date's carries take
// as 2 or 3 March); the other units count on in seconds of the calendar.
LocalTime steppedInstant(LocalTime t, int code, long long amount);

// "2024-01-05 09:00:00" (years beyond four digits unpadded).
std::string instantText(const LocalTime& reading);
// "2024-01-05T09:00:00+09:00": a reading of Japan Standard Time in ISO 8601.
std::string isoText(const LocalTime& jst);

}  // namespace korvel::core
