// korvel-cli table: one line per instant, stepping like the window's
// continuous calculation, as the file output or the data window writes it.
#include <optional>
#include <string>

#include "astro/textform.h"
#include "cli/commands/commands.h"
#include "cli/commands/results.h"
#include "core/calculation.h"
#include "core/outfile.h"
#include "core/outputs.h"
#include "core/result_lines.h"

namespace korvel::cli {

namespace {

using core::LocalTime;
using core::ResultTexts;

constexpr const char* kTableHelp =
    "usage: korvel-cli table INSTANT [--unit UNIT] [--step N] [--past] [--count N]\n"
    "                        [--format FORMAT] [--encoding ENCODING] [--delta-t SECONDS]\n"
    "                        [--reference JD] [--rebase] [--output FILE]\n"
    "\n"
    "Steps the instant like the window's continuous calculation and writes one line per\n"
    "instant, the first for the instant given. The fields carry as the window's do: a step\n"
    "of one month from 31 January shows 2/31, which the calculation takes as 2 March.\n"
    "\n"
    "Options:\n"
    "  --unit UNIT        the field stepped: year, month, day, hour, minute or second.\n"
    "                     Default: day.\n"
    "  --step N           the size of a step, 1-3600. Default: 1.\n"
    "  --past             step backwards. Default: forwards.\n"
    "  --count N          lines of results, 1-1000000. Default: 31.\n"
    "  --format FORMAT    csv or tsv: what the window's file output writes (a title line, the\n"
    "                     column names, a line per instant); list: the data window's list;\n"
    "                     json: JSON Lines, an object per instant with the keys of calc --json.\n"
    "                     Default: csv.\n"
    "  --encoding ENCODING  cp932 (Shift-JIS) or utf-8. Default: cp932 for csv and tsv, utf-8\n"
    "                     for list; json is always utf-8.\n"
    "  --delta-t SECONDS  one Delta-T for every line, -1000000000 to 1000000000 (below 1\n"
    "                     counts as 0).\n"
    "                     Default: automatic, each line's year minus 1934.\n"
    "  --reference JD     the reference new moon, a Julian day. Default: none (empty ages).\n"
    "  --rebase           keep the age within its month, as the window's 朔月自動基準化: the\n"
    "                     last new moon is searched first, and again when the age leaves its\n"
    "                     month. Exit status 1 when no new moon lies within the range.\n"
    "  --output FILE      write to FILE; \"-\" is standard output. Default: standard output.\n"
    "                     A file is replaced only by a complete table and keeps its mode; on\n"
    "                     any failure or interruption the old file stays as it was. A\n"
    "                     symbolic link is followed; a FIFO, a device or one of the process's\n"
    "                     own descriptors (/dev/stdout, /dev/fd/N) is written in place. A\n"
    "                     write-protected file is refused, as the shell's \">\" refuses it.\n"
    "  -h, --help         this help.\n"
    "\n"
    "Lines end in CR LF, except with --format json. The table stops, with exit status 1, at\n"
    "the first instant outside the range korvel-cli computes.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli table 2024-01-31 00:00:00 --unit month --count 3 --encoding utf-8\n"
    "  korvel-cli table 2024-07-05T08:00:00 --unit hour --step 6 --format tsv --output moon.tsv\n"
    "  korvel-cli table now --count 30 --rebase --format json\n"
    "\n";

// ---- the table ---------------------------------------------------------------------

struct Unit {
  const char* name;
  int code;  // the field's code, as `stepunit`
};
constexpr Unit kUnits[] = {{"year", 1}, {"month", 2}, {"day", 3}, {"hour", 7}, {"minute", 8}, {"second", 9}};

std::string outsideRange(const LocalTime& t) {
  return core::instantText(t) + " is outside the range korvel-cli computes (" + computableRangeText() +
         " Japan Standard Time); the table stops before it";
}

// What the table is asked for, beyond the instant.
struct TableRequest {
  const Unit* unit = &kUnits[2];
  long long step = 1;
  long long count = 31;
  bool json = false, list = false, cp932 = true, rebase = false, past = false;
};

TableRequest tableRequest(const Request& r) {
  const CommandLine& line = r.line;
  if (auto v = line.value("--reference")) finiteNumber(*v, "--reference");
  TableRequest t;
  if (auto u = line.value("--unit")) {
    t.unit = nullptr;
    for (const Unit& candidate : kUnits)
      if (*u == candidate.name) t.unit = &candidate;
    if (!t.unit) throw UsageError("unknown --unit: \"" + *u + "\" (year, month, day, hour, minute or second)");
  }
  if (auto v = line.value("--step")) t.step = wholeNumber(*v, "--step", 1, 3600);
  if (auto v = line.value("--count")) t.count = wholeNumber(*v, "--count", 1, 1000000);
  t.json = r.format == "json";
  t.list = r.format == "list";
  const std::string encoding = line.value("--encoding").value_or(t.json || t.list ? "utf-8" : "cp932");
  if (encoding != "cp932" && encoding != "utf-8")
    throw UsageError("unknown --encoding: \"" + encoding + "\" (cp932 or utf-8)");
  if (t.json && encoding != "utf-8") throw UsageError("--format json is always utf-8; --encoding cp932 does not apply");
  t.cp932 = encoding == "cp932";
  t.rebase = line.has("--rebase");
  t.past = line.has("--past");
  return t;
}

// The start: the window's start at the instant with the options, then with
// --rebase the last new moon made the reference (朔月自動基準化 checked).
void start(core::Calculation& calculation, const Request& r, const TableRequest& t) {
  calculation.startAt(r.instant, r.line.value("--delta-t"), r.line.value("--reference"));
  if (t.rebase && !calculation.referToLastNewMoon()) throw RunFailure(noNewMoon(calculation.instant()));
}

// One step of the continuous calculation, checked against the range; with
// --rebase the reference follows the new moons as 朔月自動基準化 keeps it:
// an age past its month is searched again, unless the fraction reads zero
// (the search has nothing to do there).
void step(core::Calculation& calculation, const TableRequest& t) {
  const long long amount = t.past ? -t.step : t.step;
  if (!calculation.step(t.unit->code, amount))
    throw RunFailure(outsideRange(core::steppedInstant(calculation.instant(), t.unit->code, amount)));
  calculation.calculate();
  if (t.rebase) calculation.keepReferenceCurrent();
  // A re-basing that found no new moon leaves the age outside its month.
  if (t.rebase && (calculation.texts().reference.empty() || astro::val(calculation.texts().age) < 0))
    throw RunFailure(noNewMoon(calculation.instant()));
}

int table(const Request& r, std::FILE* out) {
  const TableRequest t = tableRequest(r);
  const std::string& format = r.format;
  core::Cp932Converter converter;
  if (t.cp932 && !converter.ok())
    throw RunFailure(
        "cannot convert to CP932 (Shift-JIS): the system has no converter for it; --encoding utf-8 "
        "writes UTF-8");

  core::Calculation calculation;
  start(calculation, r, t);
  const core::ResultLines lines(calculation);

  auto encode = [&](const std::string& text) { return t.cp932 ? converter.convert(text) : text; };
  auto row = [&]() -> std::string {
    if (t.json) return resultObject(calculation, std::nullopt, false) + "\n";
    if (t.list) return encode(lines.listLine());
    return encode(lines.fileLine(format) + "\r\n");
  };

  OutputSink sink(out, r.output);
  const std::string title = std::string(core::kAppTitle) + "\r\n";
  if (t.list) sink.write(encode(title + "\r\n" + core::kListHeading + "\r\n"));
  if (!t.json && !t.list) sink.write(encode(title + core::ResultLines::columnsLine(format) + "\r\n"));
  for (long long n = 0; n < t.count; ++n) {
    if (n > 0) step(calculation, t);
    sink.write(row());
  }
  sink.finish();
  return kExitDone;
}

}  // namespace

const Command tableCommand{
    .name = "table",
    .summary =
        "one line per instant, stepping like the continuous calculation, as the\n"
        "         program's file output (csv, tsv) or data window (list) writes it, or JSON Lines",
    .help = kTableHelp,
    .options = {{"--unit", true},
                {"--step", true},
                {"--past", false},
                {"--count", true},
                {"--encoding", true},
                {"--reference", true},
                {"--rebase", false}},
    .operands = Operands::Instant,
    .formats = {"csv", "tsv", "list", "json"},
    .takesDeltaT = true,
    .writesFile = true,
    .run = table,
};

}  // namespace korvel::cli
