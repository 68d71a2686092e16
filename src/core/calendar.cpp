#include "core/calendar.h"

#include <cstdio>

namespace korvel::core {

LocalTime firstComputableInstant() { return LocalTime{1583, 1, 1, 0, 0, 0}; }
LocalTime lastComputableInstant() { return LocalTime{32767, 12, 31, 23, 59, 59}; }

bool isComputable(const LocalTime& jst) {
  const std::int64_t s = secondsOf(jst);
  return s >= secondsOf(firstComputableInstant()) && s <= secondsOf(lastComputableInstant());
}

LocalTime steppedInstant(LocalTime t, int code, long long amount) {
  switch (code) {
    case 1: t.year += static_cast<int>(amount); return t;
    case 2: {
      const long long months = t.month - 1 + amount;
      const long long years = months >= 0 ? months / 12 : -((11 - months) / 12);
      t.year += static_cast<int>(years);
      t.month = static_cast<int>(months - years * 12 + 1);
      return t;
    }
    case 3: return readingOf(secondsOf(t) + amount * 86400);
    case 7: return readingOf(secondsOf(t) + amount * 3600);
    case 8: return readingOf(secondsOf(t) + amount * 60);
    default: return readingOf(secondsOf(t) + amount);
  }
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
