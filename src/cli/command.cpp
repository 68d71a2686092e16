#include "cli/command.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace korvel::cli {

using core::LocalTime;

// ---- the span ----------------------------------------------------------------------

namespace {

const std::int64_t& lastComputableSecond() {
  static const std::int64_t last = secondsOf(core::lastComputableInstant());
  return last;
}

}  // namespace

LocalTime Span::computedTo() const { return cut() ? readingOf(lastComputableSecond() + 1) : to; }
bool Span::cut() const { return secondsOf(to) > lastComputableSecond() + 1; }
std::int64_t Span::firstDay() const { return dayOf(from); }
std::int64_t Span::endDay() const { return dayOf(computedTo()); }

std::int64_t dayOf(const LocalTime& t) { return core::daysFromCivil(t.year, t.month, t.day); }

namespace {

LocalTime midnight(std::int64_t day) { return core::civilFromDays(day); }

const char* periodName(Moment::Kind kind) {
  switch (kind) {
    case Moment::Kind::Day: return "a day";
    case Moment::Kind::Month: return "a month";
    case Moment::Kind::Year: return "a year";
    default: return "an instant";
  }
}

std::vector<Moment> momentsOf(const Command& c, const CommandLine& line, const LocalTime& now) {
  std::vector<Moment> moments;
  for (std::size_t next = 0; next < line.operands.size();) moments.push_back(parseMoment(line.operands, next, now));
  if (moments.empty())
    throw UsageError(std::string(c.operands == Operands::Days ? "a day" : "an instant") +
                     " FROM is needed (see korvel-cli " + c.name + " --help)");
  if (moments.size() > 2) throw UsageError(std::string(c.name) + " takes FROM and at most TO");
  return moments;
}

// The one instant of calc, table and sky.
LocalTime oneInstant(const Command& c, const CommandLine& line, const LocalTime& now) {
  std::size_t next = 0;
  const Moment m = parseMoment(line.operands, next, now);
  if (m.isPeriod())
    throw UsageError(std::string(c.name) + " takes an instant, and \"" + m.word + "\" is " + periodName(m.kind) +
                     ": give a date, a date and a time, or now");
  if (next < line.operands.size()) throw UsageError("one instant is taken; left over: \"" + line.operands[next] + "\"");
  return m.start;
}

// FROM <= t < TO: a date as TO is its 00:00, a period as TO runs to its end.
Span instantSpan(const std::vector<Moment>& m) {
  Span span{m[0].start, m[0].end, m.size() == 2};
  if (m.size() == 2)
    span.to = m[1].isPeriod() ? m[1].end : m[1].start;
  else if (!m[0].isPeriod())
    span.to = core::oneYearFrom(m[0].start);
  if (secondsOf(span.to) <= secondsOf(span.from)) throw UsageError("TO must come after FROM");
  return span;
}

// The days of FROM to TO, both included; alone, a date is its day or the
// year from it.
Span daySpan(const std::vector<Moment>& m, Alone alone) {
  const std::int64_t first = dayOf(m[0].start);
  std::int64_t end = 0;
  if (m.size() == 2)
    end = m[1].kind == Moment::Kind::Instant ? dayOf(m[1].start) + 1 : dayOf(m[1].end);
  else if (m[0].isPeriod())
    end = dayOf(m[0].end);
  else
    end = alone == Alone::Day ? first + 1 : std::max(first + 1, dayOf(core::oneYearFrom(m[0].start)));
  if (end <= first) throw UsageError("TO lies before FROM");
  return {midnight(first), midnight(end), m.size() == 2};
}

std::string namesText(const std::vector<const char*>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

std::string formatOf(const Command& c, const CommandLine& line) {
  std::string name = c.formats.front();
  const auto given = line.value("--format");
  if (c.jsonAlias && line.has("--json")) {
    if (given && *given != "json") throw UsageError("--json and --format " + *given + " disagree");
    name = "json";
  }
  if (given) name = *given;
  for (const char* f : c.formats)
    if (name == f) return name;
  throw UsageError("unknown --format: \"" + name + "\" (" + namesText(c.formats) + ")");
}

// A fixed Delta-T: a finite number of seconds within the one bound every
// command keeps (beyond it the positions are no longer numbers at all).
double deltaTOption(const std::string& text) {
  const double v = finiteNumber(text, "--delta-t");
  if (std::fabs(v) > core::kMaxFixedDeltaT)
    throw UsageError("--delta-t needs a number of seconds from -1000000000 to 1000000000: \"" + text + "\"");
  return v;
}

sky::Place placeOption(const CommandLine& line) {
  const auto given = line.value("--place");
  if (!given) return sky::almanacTokyo();
  std::string error;
  if (std::optional<sky::Place> place = sky::parsePlace(*given, &error)) return *place;
  throw UsageError("--place: " + error);
}

void readOperands(Request& r, const LocalTime& now) {
  const Command& c = *r.command;
  if (c.operands == Operands::Instant) {
    r.instant = oneInstant(c, r.line, now);
    return;
  }
  const std::vector<Moment> moments = momentsOf(c, r.line, now);
  r.span = c.operands == Operands::Instants ? instantSpan(moments) : daySpan(moments, c.alone);
}

}  // namespace

std::vector<OptionSpec> optionSpecs(const Command& c) {
  std::vector<OptionSpec> specs = c.options;
  if (!c.formats.empty()) specs.push_back({"--format", true});
  if (c.jsonAlias) specs.push_back({"--json", false});
  if (c.takesPlace) specs.push_back({"--place", true});
  if (c.takesDeltaT) specs.push_back({"--delta-t", true});
  if (c.writesFile) specs.push_back({"--output", true});
  return specs;
}

Request readRequest(const Command& command, const CommandLine& line, const LocalTime& now) {
  Request r;
  r.command = &command;
  r.line = line;
  readOperands(r, now);
  if (!command.formats.empty()) {
    r.format = formatOf(command, line);
    r.listFormat = phaseFormatNamed(r.format);
  }
  if (auto v = line.value("--delta-t")) r.deltaT = deltaTOption(*v);
  r.place = placeOption(line);
  r.output = line.value("--output").value_or("-");
  if (r.output.empty()) throw UsageError("--output needs a file name or -");
  return r;
}

Request parseRequest(const Command& command, const std::vector<std::string>& args, std::size_t first,
                     const LocalTime& now) {
  return readRequest(command, parseCommandLine(args, first, optionSpecs(command)), now);
}

// ---- what the commands share -------------------------------------------------------

void print(std::FILE* out, const std::string& text) {
  OutputSink sink(out, "-");
  sink.write(text);
  sink.finish();
}

std::int64_t calendarStamp() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch)
    return wholeNumber(epoch, "SOURCE_DATE_EPOCH", 0, 253402300799LL);
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string cutShort() {
  return "the list stops at " + instantText(core::lastComputableInstant()) +
         ", the end of the range korvel-cli computes";
}

}  // namespace korvel::cli
