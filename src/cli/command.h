// A korvel-cli command as the dispatcher knows it, and the request it runs
// on: the operands, --format, --delta-t, --place and --output read once, the
// same way for every command, before the command itself runs.
//
// Adding a command is a file of commands/ that defines its Command, and its
// line in commands/all.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/phases_format.h"
#include "cli/sink.h"
#include "core/calendar.h"
#include "sky/places.h"

namespace korvel::cli {

// How a command reads its operands.
enum class Operands {
  Instant,   // one instant (a period is refused)
  Instants,  // FROM [TO]: the instants FROM <= t < TO
  Days,      // FROM [TO]: the days from that of FROM to that of TO, both included
};

// What a list gives for a date or an instant without TO: its day, or the
// year from it. A period alone is always that period.
enum class Alone { Day, Year };

// The span of a list, as its operands give it.
struct Span {
  core::LocalTime from;
  core::LocalTime to;  // the first instant after the span; for Days a midnight
  bool toGiven = false;

  // `to`, stopped at the end of the range korvel-cli computes.
  core::LocalTime computedTo() const;
  // True when `to` lies beyond that end.
  bool cut() const;
  // The first day and the day after the last (days from 1970-01-01).
  std::int64_t firstDay() const;
  std::int64_t endDay() const;
};

struct Request;

struct Command {
  const char* name;
  const char* summary;              // the general help's lines; later lines start with 9 blanks
  const char* help;                 // usage, what it does, its options, examples
  std::vector<OptionSpec> options;  // its own; the shared ones follow from the fields below
  Operands operands = Operands::Instant;
  Alone alone = Alone::Year;
  std::vector<const char*> formats;  // --format's names, the default first; none: no --format
  bool jsonAlias = false;            // --json for --format json
  bool takesPlace = false;           // --place
  bool takesDeltaT = false;          // --delta-t
  bool writesFile = false;           // --output
  int (*run)(const Request& request, std::FILE* out) = nullptr;
};

// A command line read by its command's rules.
struct Request {
  const Command* command = nullptr;
  CommandLine line;
  core::LocalTime instant{};              // Operands::Instant
  Span span;                              // Operands::Instants and Days
  std::string format;                     // one of the command's formats
  std::optional<PhaseFormat> listFormat;  // the same, when it is one of the list commands' forms
  std::optional<double> deltaT;           // --delta-t, within the bound every command keeps
  sky::Place place;                       // --place, by default the almanac's Tokyo
  std::string output = "-";               // --output
};

// The command of that name, or nullptr.
const Command* commandNamed(const std::string& name);

// The options `command` takes: its own and the shared ones it asks for.
std::vector<OptionSpec> optionSpecs(const Command& command);

// Reads a command line split by optionSpecs(command); `now` is what "now",
// "today", "tomorrow" and "yesterday" are read against. Throws UsageError.
Request readRequest(const Command& command, const CommandLine& line, const core::LocalTime& now);
// The same from the words `args[first..]`.
Request parseRequest(const Command& command, const std::vector<std::string>& args, std::size_t first,
                     const core::LocalTime& now);

// ---- what the commands share -------------------------------------------------------

// Writes a whole text to standard output, checked.
void print(std::FILE* out, const std::string& text);

// DTSTAMP of a calendar: SOURCE_DATE_EPOCH for reproducible files, else now.
std::int64_t calendarStamp();

// The message of a list cut short by the end of the range.
std::string cutShort();

// The days of a list computed at a time: a year, so that a century takes no
// more memory than a year.
inline constexpr std::int64_t kListBlockDays = 366;

// The date of a clock reading, in days from 1970-01-01.
std::int64_t dayOf(const core::LocalTime& t);

// Writes a list of the span as it is computed, the one way every list of a
// span goes out: a calendar reaching past 9999 (`lastDay`, the list's last
// possible date) is refused before anything is written, the output is opened
// before the work, `each(writer, put)` hands each piece to `put` as it is
// made, and a list cut short by the end of the range ends as the sink ends
// such a list. A writer made of more than the format and the stamp takes
// the rest from `more`.
template <class Writer, class Each, class... More>
void streamList(std::FILE* out, const Request& request, std::int64_t lastDay, Each each, const More&... more) {
  const PhaseFormat format = *request.listFormat;
  if (format == PhaseFormat::Ics) requireIcsDays(lastDay);
  Writer writer(format, format == PhaseFormat::Ics ? calendarStamp() : 0, more...);
  OutputSink sink(out, request.output);
  const auto put = [&sink](const std::string& piece) { sink.write(piece); };
  put(writer.begin());
  each(writer, put);
  put(writer.end());
  if (request.span.cut()) sink.finishCutShort(cutShort());
  sink.finish();
}

}  // namespace korvel::cli
