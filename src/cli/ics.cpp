#include "cli/ics.h"

#include <cstdio>

#include "core/calendar.h"

namespace korvel::cli {

std::string icsUtcStamp(std::int64_t unixSeconds) {
  const core::LocalTime t = core::readingOf(unixSeconds);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

std::string icsText(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ';': out += "\\;"; break;
      case ',': out += "\\,"; break;
      case '\n': out += "\\n"; break;
      case '\r': break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace korvel::cli
