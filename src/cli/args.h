// The conventions every korvel-cli command shares: exit statuses, options
// (--opt value, --opt=value, -- ends the options, - names standard output),
// instants in Japan Standard Time, and numbers on the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/platform.h"

namespace korvel::cli {

// Exit statuses.
inline constexpr int kExitDone = 0;     // a complete result
inline constexpr int kExitFailure = 1;  // a failure while running: a file, standard output, a search
inline constexpr int kExitUsage = 2;    // a usage or input error

// A usage or input error: the message is shown and the exit status is 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A failure while running: the message is shown and the exit status is 1.
struct RunFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One option a command accepts.
struct OptionSpec {
  std::string name;  // with its dashes: "--count"
  bool takesValue = false;
};

// A command's arguments, split into options and operands.
struct CommandLine {
  std::vector<std::string> operands;
  std::vector<std::pair<std::string, std::string>> options;  // in the order given
  bool help = false;                                         // --help or -h before "--"

  bool has(const std::string& name) const;
  // The value of the option's last occurrence.
  std::optional<std::string> value(const std::string& name) const;
};

// Splits `args[first..]`. An option's value is the rest of the word after
// "=" or else the next word, whatever it looks like ("--delta-t -5"). "-"
// alone is an operand; after "--" every word is an operand. Unknown options
// and missing or unexpected values are usage errors.
CommandLine parseCommandLine(const std::vector<std::string>& args, std::size_t first,
                             const std::vector<OptionSpec>& specs);

// Clock readings: counted in seconds, written for messages and in ISO 8601;
// the range of instants the model computes.
using core::instantText;
using core::isComputable;
using core::isoText;
using core::readingOf;
using core::secondsOf;

// "1583-01-01 00:00:00 to 32767-12-31 23:59:59": the range, for messages.
std::string computableRangeText();

// Reads the instant that starts at operands[next] and moves `next` past the
// words it used. An instant is one of:
//   now                          the present moment in Japan Standard Time
//   2024-01-05 09:00:00          a date and a clock time of Japan Standard Time
//   2024-01-05                   the same at 00:00:00
//   2024-01-05T09:00:00          ISO 8601, Japan Standard Time ("T" or a blank)
//   2024-01-05T09:00:00Z         ISO 8601 in universal time or with an offset
//   2024-01-05T09:00:00-05:00    (+hh:mm, -hh:mm, +hhmm, +hh), turned into
//                                Japan Standard Time
// Seconds may be left out (09:00). Dates are checked against the Gregorian
// calendar (2100-02-29 is refused) and the instant against the range above.
core::LocalTime parseInstant(const std::vector<std::string>& operands, std::size_t& next);

// Every instant of a list of operands, in order ("FROM [TO]").
std::vector<core::LocalTime> parseInstants(const std::vector<std::string>& operands);

// A FROM or TO word of the list commands: an instant, a date, or a period
// of Japan Standard Time.
struct Moment {
  enum class Kind {
    Instant,  // a date and a time, ISO 8601, now
    Date,     // 2027-01-05 alone: its 00:00:00, or the day
    Day,      // today, tomorrow, yesterday
    Month,    // 2027-01
    Year,     // 2027
  };
  Kind kind = Kind::Instant;
  core::LocalTime start;  // the instant, or the first instant of the date or period
  core::LocalTime end;    // the first instant after the date or period; `start` for an instant
  std::string word;       // as given, for messages

  bool isPeriod() const { return kind == Kind::Day || kind == Kind::Month || kind == Kind::Year; }
};

// Reads what parseInstant reads and also the periods: "today", "tomorrow"
// and "yesterday" (days of Japan Standard Time around `now`), "2027-01" (a
// month) and "2027" (a year). `now` is what "now" means, read once for the
// whole command line.
Moment parseMoment(const std::vector<std::string>& operands, std::size_t& next, const core::LocalTime& now);

// A finite decimal number ("nan", "inf", "1e999" and words are refused).
double finiteNumber(const std::string& text, const std::string& option);
// A whole number within [min, max].
long long wholeNumber(const std::string& text, const std::string& option, long long min, long long max);

}  // namespace korvel::cli
