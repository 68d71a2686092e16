// The one iCalendar (RFC 5545) writer of korvel-cli: every calendar it
// writes (phases, terms, koyomi, rise and set) opens, escapes, bounds and
// folds its lines here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvel::cli {

// "20270122T121700Z" for seconds since 1970-01-01 00:00:00 UTC. Throws
// std::out_of_range beyond the four-digit years a calendar holds.
std::string icsUtcStamp(std::int64_t unixSeconds);

// A TEXT value: backslash, semicolon, comma and line feed escaped; carriage
// returns and the other control characters, which a TEXT value may not
// hold, left out.
std::string icsText(std::string_view s);

// Folds one content line to lines of at most 75 octets (CR LF and a blank
// before each continuation), never inside a UTF-8 character; adds the final
// CR LF.
std::string foldIcsLine(std::string_view line);

// The last instant an iCalendar date can hold (RFC 5545 years have four
// digits): 9999-12-31 23:59:59 UTC, in seconds since 1970-01-01 00:00:00 UTC,
// and the last date of Japan Standard Time, 9999-12-31, in days from 1970-01-01.
inline constexpr std::int64_t kLastIcsUnixSeconds = 253402300799;
inline constexpr std::int64_t kLastIcsDay = 2932896;

// Why a request is refused as a calendar: its dates go beyond 9999-12-31.
std::string icsBeyondMessage();
// Refuses (UsageError) a calendar of the dates up to `lastDay` (Japan
// Standard Time, days from 1970-01-01) beyond kLastIcsDay, before anything
// is written.
void requireIcsDays(std::int64_t lastDay);

// One event: a timed one at `startUnixSeconds`, or an all-day one on the
// date `day` of Japan Standard Time.
struct IcsEvent {
  std::string uid;  // unique within korvel-cli's calendars; "@korvel" is added
  std::optional<std::int64_t> startUnixSeconds;
  std::optional<std::int64_t> day;
  std::string summary;
  std::string description;  // none when empty
};

// A calendar written piece by piece: begin(), an event() each, end().
class IcsWriter {
 public:
  // `product` names the list in PRODID, `name` the calendar (X-WR-CALNAME);
  // `stampUnixSeconds` becomes every event's DTSTAMP.
  IcsWriter(std::string_view product, std::string_view name, std::int64_t stampUnixSeconds);
  std::string begin() const;
  // Throws std::out_of_range for a date beyond the calendar's years.
  std::string event(const IcsEvent& e) const;
  std::string end() const;

 private:
  std::string product_, name_, stamp_;
};

}  // namespace korvel::cli
