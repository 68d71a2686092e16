#include "core/almanac_text.h"

#include <cmath>
#include <cstdio>

namespace korvel::core {

std::string minuteOfDayText(int minute) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minute / 60, minute % 60);
  return buf;
}

std::string almanacTimeText(double jdUT) { return minuteOfDayText(sky::almanacMinuteOf(jdUT).minute); }

std::string almanacDateTimeText(double jdUT) {
  const sky::AlmanacMinute m = sky::almanacMinuteOf(jdUT);
  const sky::LocalTime date = sky::civilFromDays(m.day);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d ", date.year, date.month, date.day);
  return buf + minuteOfDayText(m.minute);
}

std::string secondTimeText(double jdUT) {
  const sky::LocalTime t = sky::jstFromJdUT(jdUT);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return buf;
}

std::string arcMinutesText(double degrees) {
  const long long seconds = std::llround(degrees * 3600.0);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld′%02lld″", seconds / 60, seconds % 60);
  return buf;
}

}  // namespace korvel::core
