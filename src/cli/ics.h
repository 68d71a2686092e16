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

}  // namespace korvel::cli
