#include "core/calendar.h"

#include <cstdio>

namespace korvel::core {

LocalTime firstComputableInstant() { return LocalTime{1583, 1, 1, 0, 0, 0}; }
LocalTime lastComputableInstant() { return LocalTime{32767, 12, 31, 23, 59, 59}; }

bool isComputable(const LocalTime& jst) {
  const std::int64_t s = secondsOf(jst);
  return s >= secondsOf(firstComputableInstant()) && s <= secondsOf(lastComputableInstant());
}

std::string instantText(const LocalTime& t) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

std::string isoText(const LocalTime& t) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d+09:00", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

}  // namespace korvel::core
