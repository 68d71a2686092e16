// korvel-cli calc: every result of one instant, as the main window shows it.
#include <optional>
#include <string>

#include "cli/commands/commands.h"
#include "cli/commands/results.h"
#include "core/calculation.h"

namespace korvel::cli {

namespace {

using core::LocalTime;
using core::ResultTexts;

constexpr const char* kCalcHelp =
    "usage: korvel-cli calc INSTANT [--delta-t SECONDS] [--reference JD] [--age] [--format FORMAT]\n"
    "\n"
    "Prints every result of one instant as the main window shows it: one \"key<TAB>text\" line\n"
    "per result, or one JSON object with --format json.\n"
    "\n"
    "Options:\n"
    "  --delta-t SECONDS  Delta-T, dynamical time minus universal time, a number from\n"
    "                     -1000000000 to 1000000000; below 1 it counts as 0, as in the window.\n"
    "                     Default: automatic, the year minus 1934 (0 up to 1934).\n"
    "  --reference JD     the reference new moon, a Julian day; the age counts from it.\n"
    "                     Default: none (no age).\n"
    "  --age              search the last new moon at or before the instant, make it the\n"
    "                     reference and show it as new_moon. Exit status 1 when no new moon\n"
    "                     lies within the range korvel-cli computes.\n"
    "  --format FORMAT    text: a \"key<TAB>text\" line a result; json: one JSON object, every\n"
    "                     result a number at full precision, \"instant\" in ISO 8601 with\n"
    "                     +09:00, the window's texts under \"text\", null for an empty result\n"
    "                     (no reference, no age). Default: text.\n"
    "  --json             the same as --format json.\n"
    "  -h, --help         this help.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli calc now\n"
    "  korvel-cli calc 2000-01-01 12:00:00 --age\n"
    "  korvel-cli calc 2024-01-05T00:00:00Z --delta-t 69 --json\n"
    "\n";

// The window's computation at the instant, without the window, written as
// lines or as JSON; with --age the last new moon is made the reference.
std::string calcText(const Request& r) {
  const CommandLine& line = r.line;
  core::Calculation calculation;
  calculation.startAt(r.instant, line.value("--delta-t"), line.value("--reference"));
  const bool age = line.has("--age");
  std::optional<LocalTime> newMoon;
  if (age) {
    newMoon = calculation.referToLastNewMoon();
    if (!newMoon) throw RunFailure(noNewMoon(calculation.instant()));
  }
  const ResultTexts& texts = calculation.texts();
  if (r.format == "json") return resultObject(calculation, newMoon, age) + "\n";
  std::string text;
  for (const ResultField& f : kResultFields) text += std::string(f.key) + "\t" + texts.*f.text + "\n";
  if (newMoon) text += "new_moon\t" + core::instantText(*newMoon) + "\n";
  return text;
}

int calc(const Request& r, std::FILE* out) {
  if (auto v = r.line.value("--reference")) finiteNumber(*v, "--reference");
  print(out, calcText(r));
  return kExitDone;
}

}  // namespace

const Command calcCommand{
    .name = "calc",
    .summary = "every result of one instant, as the main window shows it",
    .help = kCalcHelp,
    .options = {{"--reference", true}, {"--age", false}},
    .operands = Operands::Instant,
    .formats = {"text", "json"},
    .jsonAlias = true,
    .takesDeltaT = true,
    .run = calc,
};

}  // namespace korvel::cli
