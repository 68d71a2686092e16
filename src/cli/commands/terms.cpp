// korvel-cli terms: the 24 solar terms (二十四節気) between two instants.
#include <algorithm>
#include <string>

#include "cli/commands/commands.h"
#include "cli/koyomi_format.h"
#include "sky/koyomi.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

using core::LocalTime;

constexpr const char* kTermsHelp =
    "usage: korvel-cli terms FROM [TO] [--format FORMAT] [--delta-t SECONDS] [--output FILE]\n"
    "\n"
    "Lists the 24 solar terms (二十四節気) with FROM <= instant < TO: the instants at which the\n"
    "Sun's apparent geocentric longitude (true equinox of date, with aberration; the modern\n"
    "Delta-T) is a multiple of 15 degrees, 春分 0 ... 啓蟄 345, in Japan Standard Time rounded\n"
    "to the second. Without TO: the year from FROM (FROM a period: that period).\n"
    "\n"
    "Options:\n"
    "  --format FORMAT    text: a line a term, the time to the nearest minute (as almanacs print\n"
    "                     it), the name and the longitude; csv: a heading line and\n"
    "                     name,longitude,time; json: an array of objects with \"name\" (\"春分\"),\n"
    "                     \"longitude\" (0, 15, ...) and \"time\" (ISO 8601, +09:00, to the second);\n"
    "                     ics: an iCalendar (RFC 5545) calendar, an all-day event a term.\n"
    "                     Default: text.\n"
    "  --delta-t SECONDS  one Delta-T for every term, -1000000000 to 1000000000 seconds.\n"
    "                     Default: the modern Delta-T of the date.\n"
    "  --output FILE      write to FILE; \"-\" is standard output. Default: standard output.\n"
    "                     A file is replaced only by a complete list and keeps its mode.\n"
    "  -h, --help         this help.\n"
    "\n"
    "At most 1000 years at a time. The iCalendar file stamps its events (DTSTAMP) with the\n"
    "present moment, or with SOURCE_DATE_EPOCH when that is set. A list that reaches beyond\n"
    "32767-12-31 23:59:59 stops there with exit status 1.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli terms 2026-01-01\n"
    "  korvel-cli terms 2027 --format json\n"
    "  korvel-cli terms 2027-01-01 --format ics --output terms-2027.ics\n"
    "\n";

int terms(const Request& r, std::FILE* out) {
  const Span& span = r.span;
  const std::int64_t from = secondsOf(span.from);
  const std::int64_t to = secondsOf(span.computedTo());
  if (dayOf(span.computedTo()) - dayOf(span.from) > 365243)
    throw UsageError("terms lists at most 1000 years at a time");
  streamList<TermWriter>(out, r, dayOf(readingOf(to - 1)), [&](TermWriter& writer, auto put) {
    for (std::int64_t a = dayOf(span.from), end = dayOf(span.computedTo()) + 1; a < end; a += kListBlockDays) {
      for (const sky::SolarTerm& t : sky::solarTermsBetween(a, std::min(a + kListBlockDays, end), r.deltaT)) {
        const std::int64_t s = secondsOf(sky::jstFromJdUT(t.jdUT));
        if (s >= from && s < to) put(writer.term(t));
      }
    }
  });
  return kExitDone;
}

}  // namespace

const Command termsCommand{
    .name = "terms",
    .summary = "the 24 solar terms (二十四節気) between two instants",
    .help = kTermsHelp,
    .options = {},
    .operands = Operands::Instants,
    .formats = {"text", "csv", "json", "ics"},
    .takesDeltaT = true,
    .writesFile = true,
    .run = terms,
};

}  // namespace korvel::cli
