// The pieces of iCalendar (RFC 5545) that every calendar korvel-cli writes
// shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvel::cli {

// "20270122T121700Z" for seconds since 1970-01-01 00:00:00 UTC.
std::string icsUtcStamp(std::int64_t unixSeconds);

// A TEXT value: backslash, semicolon, comma and line feed escaped, carriage
// returns left out.
std::string icsText(std::string_view s);

// Folds one content line to lines of at most 75 octets (CR LF and a blank
// before each continuation), never inside a UTF-8 character; adds the final
// CR LF.
std::string foldIcsLine(std::string_view line);

// The content lines that open a calendar of korvel-cli's: BEGIN:VCALENDAR
// to the calendar's name, `product` naming the list in PRODID.
std::string icsCalendarBegin(std::string_view product, std::string_view name);

}  // namespace korvel::cli
