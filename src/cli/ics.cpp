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

std::string foldIcsLine(std::string_view line) {
  std::string out;
  std::size_t limit = 75;  // octets on the first line; continuations carry a blank and 74
  while (line.size() > limit) {
    std::size_t cut = limit;
    // Back up to the start of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    if (cut == 0) cut = limit;  // not UTF-8: cut at the limit anyway
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    limit = 74;
  }
  out.append(line);
  out += "\r\n";
  return out;
}

std::string icsCalendarBegin(std::string_view product, std::string_view name) {
  return foldIcsLine("BEGIN:VCALENDAR") + foldIcsLine("VERSION:2.0") +
         foldIcsLine("PRODID:-//Korvel//korvel-cli " + std::string(product) + "//JA") +
         foldIcsLine("CALSCALE:GREGORIAN") + foldIcsLine("METHOD:PUBLISH") +
         foldIcsLine("X-WR-CALNAME:" + icsText(name));
}

}  // namespace korvel::cli
