#include "sky/time.h"

#include <algorithm>
#include <cmath>

namespace korvel::sky {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

bool isGregorianLeapYear(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(std::int64_t y, int m) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && isGregorianLeapYear(y) ? 29 : kDays[m];
}

// Days counted in eras of 400 years (146097 days), each starting on 1 March.
std::int64_t daysFromCivil(std::int64_t y, int m, std::int64_t d) {
  y += floorDiv(m - 1, 12);
  m = static_cast<int>(m - 1 - floorDiv(m - 1, 12) * 12) + 1;
  y -= m <= 2;
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + (d - 1);
}

LocalTime civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  LocalTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  t.hour = t.minute = t.second = 0;
  return t;
}

int weekday(std::int64_t y, int m, std::int64_t d) {
  // 1970-01-01 was a Thursday.
  const std::int64_t n = daysFromCivil(y, m, d) + 4;
  return static_cast<int>(n - floorDiv(n, 7) * 7);
}

std::int64_t secondsOf(const LocalTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * 86400 + std::int64_t{t.hour} * 3600 + std::int64_t{t.minute} * 60 +
         t.second;
}

LocalTime readingOf(std::int64_t seconds) {
  const std::int64_t days = floorDiv(seconds, 86400);
  const std::int64_t rest = seconds - days * 86400;
  LocalTime t = civilFromDays(days);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

double jdUTFromJst(const LocalTime& jst, double secondFraction) {
  const std::int64_t utSeconds = secondsOf(jst) - kJstOffsetSeconds;
  const std::int64_t days = floorDiv(utSeconds, 86400);
  const double rest = static_cast<double>(utSeconds - days * 86400) + secondFraction;
  return kUnixEpochJd + static_cast<double>(days) + rest / 86400.0;
}

std::int64_t jstSecondsFromJdUT(double jdUT) {
  const double days = std::floor(jdUT - kUnixEpochJd);
  const double rest = (jdUT - kUnixEpochJd - days) * 86400.0;
  return static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(std::floor(rest + 0.5)) +
         kJstOffsetSeconds;
}

LocalTime jstFromJdUT(double jdUT) { return readingOf(jstSecondsFromJdUT(jdUT)); }

std::int64_t jstDayOf(double jdUT) {
  return static_cast<std::int64_t>(std::floor(jdUT + kJstOffsetDays - kUnixEpochJd));
}

double jdUTOfJstNoon(std::int64_t day) { return kUnixEpochJd + static_cast<double>(day) + 0.5 - kJstOffsetDays; }

AlmanacMinute almanacMinuteOf(double jdUT) {
  const std::int64_t day = jstDayOf(jdUT);
  const double midnight = kUnixEpochJd + static_cast<double>(day) - kJstOffsetDays;
  // Milliseconds into the day: a Julian day of year 32767 still resolves
  // 0.2 ms, so an instant meant at :30.000 is not taken for :29.999.
  const std::int64_t ms = std::clamp<std::int64_t>(std::llround((jdUT - midnight) * 86400000.0), 0, 86400000);
  return {day, static_cast<int>((ms + 30000) / 60000)};
}

}  // namespace korvel::sky
