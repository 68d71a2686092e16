// Clock readings of Japan Standard Time, the proleptic Gregorian calendar and
// the time scales: universal time (UT, taken as UT1) and terrestrial time
// (TT = UT + Delta-T).
#pragma once

#include <cstdint>

namespace korvel::sky {

// A clock reading: a date of the proleptic Gregorian calendar and a time of
// day. Which time it reads (Japan Standard Time in the program) is the
// user's.
struct LocalTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Japan Standard Time is universal time + 9 h.
constexpr double kJstOffsetDays = 9.0 / 24.0;
inline constexpr std::int64_t kJstOffsetSeconds = std::int64_t{9} * 3600;

// The Julian day of 1970-01-01 0h.
inline constexpr double kUnixEpochJd = 2440587.5;

bool isGregorianLeapYear(std::int64_t year);
// Days in a month (1-12) of the Gregorian calendar.
int daysInMonth(std::int64_t year, int month);

// Days from 1970-01-01 of a date; months outside 1-12 and days beyond the
// month carry arithmetically (31 February is 3 March).
std::int64_t daysFromCivil(std::int64_t year, int month, std::int64_t day);
// The date of a count of days from 1970-01-01 (time of day 0).
LocalTime civilFromDays(std::int64_t days);
// 0 = Sunday ... 6 = Saturday.
int weekday(std::int64_t year, int month, std::int64_t day);

// Seconds since 1970-01-01 00:00:00 of a clock reading, days carried as above,
// and the reading of such a count.
std::int64_t secondsOf(const LocalTime& reading);
LocalTime readingOf(std::int64_t seconds);

// The Julian day (UT) of a clock reading of Japan Standard Time, with an
// optional fraction of a second added.
double jdUTFromJst(const LocalTime& jst, double secondFraction = 0);
// The clock reading of Japan Standard Time of a Julian day (UT), rounded to
// the nearest second.
LocalTime jstFromJdUT(double jdUT);
// The same as seconds of Japan Standard Time since 1970-01-01 00:00:00,
// rounded to the nearest second.
std::int64_t jstSecondsFromJdUT(double jdUT);

// The Japan Standard Time date (days from 1970-01-01) on which an instant falls.
std::int64_t jstDayOf(double jdUT);
// The instant of 12:00 Japan Standard Time on a date.
double jdUTOfJstNoon(std::int64_t day);

// An instant as the almanac prints it, to the minute: the Japan Standard
// Time date on which the instant itself falls, and the minute of that day
// it rounds to, half a minute and more upwards (the instant to the
// millisecond, not a second already rounded). An instant in the last half
// minute of its day reads 1440, 24:00 of that day, never 00:00 of the next.
struct AlmanacMinute {
  std::int64_t day = 0;  // days from 1970-01-01
  int minute = 0;        // 0 ... 1440
};
AlmanacMinute almanacMinuteOf(double jdUT);

// An instant: universal time and the Delta-T (TT - UT) that goes with it.
struct Instant {
  double jdUT = 0;
  double deltaTSeconds = 0;
  double jdTT() const { return jdUT + deltaTSeconds / 86400.0; }
};

}  // namespace korvel::sky
