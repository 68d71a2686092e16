// korvel-cli phases: the principal phases of the Moon between two instants.
#include <algorithm>
#include <optional>
#include <string>

#include "cli/commands/commands.h"
#include "cli/ics.h"
#include "core/phases.h"

namespace korvel::cli {

namespace {

using core::LocalTime;

constexpr const char* kPhasesHelp =
    "usage: korvel-cli phases FROM [TO] [--count N] [--format FORMAT] [--delta-t SECONDS]\n"
    "                         [--output FILE]\n"
    "\n"
    "Lists the principal phases of the Moon with FROM <= instant < TO: 新月 new moon, 上弦 first\n"
    "quarter, 満月 full moon and 下弦 last quarter, the instants at which the Moon's apparent\n"
    "longitude minus the Sun's reaches 0, 90, 180 and 270 degrees, as almanacs define them.\n"
    "Each is given in Japan Standard Time, rounded to the second. Without TO or --count: the\n"
    "year from FROM (FROM a period: that period).\n"
    "\n"
    "Options:\n"
    "  --count N          the next N phases at or after FROM instead of a span, 1-1000000.\n"
    "  --format FORMAT    text: a line a phase, aligned, with the Japanese name; csv: a heading\n"
    "                     line and phase,name,time,jd_tt,delta_t; json: an array of objects with\n"
    "                     \"phase\" (new_moon, first_quarter, full_moon, last_quarter), \"name\",\n"
    "                     \"time\" (ISO 8601, +09:00), \"jd_tt\" and \"delta_t\"; ics: an iCalendar\n"
    "                     (RFC 5545) calendar, a timed event a phase, for calendar programs.\n"
    "                     Default: text.\n"
    "  --delta-t SECONDS  one Delta-T for every phase, -1000000000 to 1000000000 (below 1\n"
    "                     counts as 0).\n"
    "                     Default: the observed and predicted Delta-T (69 s in 2018-2026).\n"
    "  --output FILE      write to FILE; \"-\" is standard output. Default: standard output.\n"
    "                     A file is replaced only by a complete list and keeps its mode, as\n"
    "                     with table.\n"
    "  -h, --help         this help.\n"
    "\n"
    "The iCalendar file stamps its events (DTSTAMP) with the present moment, or with\n"
    "SOURCE_DATE_EPOCH when that is set. Its dates have four-digit years: a calendar\n"
    "whose phases would go beyond 9999-12-31 23:59:59 UTC is refused (exit status 2).\n"
    "Each event's UID names the phase and its lunation, Brown's lunation number (the\n"
    "new moon of 1923-01-17 begins lunation 1), as full-moon-L1287@korvel: the same\n"
    "phase keeps its UID under any Delta-T. Phases are written as they are found, so\n"
    "any span takes little memory. Phases beyond 32767-12-31 23:59:59 are not\n"
    "computed: the list stops there with exit status 1.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli phases now --count 4\n"
    "  korvel-cli phases 2027 --format ics --output moon-2027.ics\n"
    "  korvel-cli phases 2025-01-01 2025-04-01 --format json\n"
    "\n";

// Phases are at least 5.5 and at most 9.5 days apart.
constexpr std::int64_t kShortestPhaseGap = 5 * 86400 + 43200;
constexpr std::int64_t kLongestPhaseGap = 9 * 86400 + 43200;

// The phases asked for: a span, or a count from FROM.
struct PhaseRequest {
  LocalTime from, to;
  std::optional<long long> count;
  std::optional<double> deltaT;

  // Walks the request's phases, each to `emit`.
  void walk(const core::PhaseSink& emit) const {
    if (count)
      core::forEachPhase(from, *count, deltaT, emit);
    else
      core::forEachPhase(from, to, deltaT, emit);
  }
  // The latest instant a phase of the request can have.
  std::int64_t last() const {
    return std::min<std::int64_t>(secondsOf(core::lastComputableInstant()),
                                  count ? secondsOf(from) + *count * kLongestPhaseGap : secondsOf(to) - 1);
  }
};

// True when the phases asked for reach beyond what a calendar holds.
bool beyondIcs(const PhaseRequest& p) {
  const std::int64_t lastIcs = kLastIcsUnixSeconds + core::kJapanStandardTimeOffsetSeconds;
  if (p.last() <= lastIcs) return false;
  bool beyond = p.count && secondsOf(p.from) + *p.count * kShortestPhaseGap > lastIcs + kLongestPhaseGap;
  if (beyond) return true;
  // Only the phases near the end of 9999 can tell.
  auto look = [&](const core::PrincipalPhase& phase) {
    beyond = phase.unixSeconds > kLastIcsUnixSeconds;
    return !beyond;
  };
  try {
    if (!p.count && secondsOf(p.from) < lastIcs - kLongestPhaseGap)
      core::forEachPhase(readingOf(lastIcs - kLongestPhaseGap), p.to, p.deltaT, look);
    else
      p.walk(look);
  } catch (const core::PhaseRangeError&) {
    // The end of the range: reported by the walk itself.
  }
  return beyond;
}

// Writes the phases as they are found; the output is opened at the first
// piece, once the request is known to be sound.
int writePhases(const Request& r, const PhaseRequest& p, std::FILE* out) {
  const PhaseFormat format = *r.listFormat;
  const std::int64_t stamp = format == PhaseFormat::Ics ? calendarStamp() : 0;
  // The text form pads each instant to the widest the request can have.
  const std::size_t width = std::max(core::instantText(p.from).size(), core::instantText(readingOf(p.last())).size());
  PhaseWriter writer(format, stamp, width);
  std::optional<OutputSink> sink;
  auto put = [&](const std::string& piece) {
    if (!sink) sink.emplace(out, r.output);
    sink->write(piece);
  };
  bool begun = false;
  std::optional<std::string> stopped;
  try {
    p.walk([&](const core::PrincipalPhase& phase) {
      if (!begun) put(writer.begin());
      begun = true;
      put(writer.phase(phase));
      return true;
    });
  } catch (const core::PhaseRangeError& e) {
    stopped = e.what();
  } catch (const core::PhaseError& e) {
    throw UsageError(e.what());
  }
  if (!begun) put(writer.begin());
  put(writer.end());
  if (stopped) sink->finishCutShort(*stopped);
  sink->finish();
  return kExitDone;
}

int phases(const Request& r, std::FILE* out) {
  const auto countText = r.line.value("--count");
  if (countText && r.span.toGiven) throw UsageError("give either TO or --count, not both");
  PhaseRequest p{r.span.from, r.span.to, std::nullopt, r.deltaT};
  if (countText) p.count = wholeNumber(*countText, "--count", 1, 1000000);
  try {
    // A calendar cannot hold a year of five digits: such a request is
    // refused before anything is written.
    if (*r.listFormat == PhaseFormat::Ics && beyondIcs(p))
      throw UsageError(
          "an iCalendar file holds dates up to 9999-12-31 (four-digit years), and the phases asked "
          "for go beyond 9999-12-31 23:59:59 UTC; --format text, csv or json has no such limit");
  } catch (const core::PhaseRangeError&) {
    throw;
  } catch (const core::PhaseError& e) {
    throw UsageError(e.what());
  }
  return writePhases(r, p, out);
}

}  // namespace

const Command phasesCommand{
    .name = "phases",
    .summary =
        "the principal phases (new moon, first quarter, full moon, last quarter) between\n"
        "         two instants, as text, CSV, JSON or an iCalendar file",
    .help = kPhasesHelp,
    .options = {{"--count", true}},
    .operands = Operands::Instants,
    .formats = {"text", "csv", "json", "ics"},
    .takesDeltaT = true,
    .writesFile = true,
    .run = phases,
};

}  // namespace korvel::cli
