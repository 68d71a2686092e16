// korvel-cli eclipses: the eclipses of the Sun and of the Moon of a span,
// seen from a place, by the national almanac's conventions.
#include <cstdint>
#include <string>

#include "cli/commands/commands.h"
#include "cli/eclipses_format.h"
#include "sky/eclipses.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

using core::LocalTime;

constexpr const char* kEclipsesHelp =
    "usage: korvel-cli eclipses FROM [TO] [--place PLACE] [--kind solar|lunar] [--format FORMAT]\n"
    "                           [--delta-t SECONDS] [--output FILE]\n"
    "\n"
    "Lists every eclipse of the Sun (日食) and of the Moon (月食) whose greatest eclipse lies\n"
    "in FROM <= instant < TO (without TO: the year from FROM), its kind over the whole Earth\n"
    "(total, annular, hybrid or partial; penumbral, partial or total for the Moon) and how it\n"
    "looks from the place, with the national almanac's conventions: for the Sun 食の始め,\n"
    "皆既 or 金環の始め, 食の最大 (the largest 食分), 皆既 or 金環の終り and 食の終り, the\n"
    "magnitude (食分) and the part of the Sun covered (面積比), the Sun's airless altitude and\n"
    "azimuth; for the Moon the penumbral and umbral contacts P1, U1, U2, the maximum, U3, U4\n"
    "and P4 (the same instant everywhere), the umbral and penumbral magnitudes and the Moon's\n"
    "altitude at each. An eclipse counts as seen when the body stands above the almanac's\n"
    "rise and set altitude at some moment of it; one in progress at rising or setting is\n"
    "marked 日出帯食, 日入帯食, 月出帯食 or 月入帯食. Contacts while the body is below the\n"
    "horizon are given with its negative altitude. The Moon is the lunar theory ELP\n"
    "2000-82B over 1850-2149, the program's own series outside; results outside 1900-2100\n"
    "are marked untrusted (json \"trusted\").\n"
    "\n"
    "Options:\n"
    "  --place PLACE      where (see Places below). Default: tokyo.\n"
    "  --kind KIND        solar or lunar: only the eclipses of the Sun or of the Moon.\n"
    "                     Default: both.\n"
    "  --format FORMAT    text: a block an eclipse, times to the second; csv: a heading line\n"
    "                     and a line an eclipse (the columns of both kinds, empty where they do\n"
    "                     not apply); json: an array of objects with \"kind\" (solar, lunar),\n"
    "                     \"type\", \"greatest\" (the global greatest eclipse, ISO 8601, +09:00),\n"
    "                     \"trusted\", \"place\" {name, latitude, longitude} and \"local\": for the\n"
    "                     Sun seen, begin, central_begin, maximum, central_end, end (null where\n"
    "                     none), magnitude, obscuration, sun_altitude, sun_azimuth (at the\n"
    "                     maximum), sunrise_or_sunset (null, \"sunrise\", \"sunset\"); for the Moon\n"
    "                     seen, p1, u1, u2, maximum, u3, u4, p4, umbral_magnitude,\n"
    "                     penumbral_magnitude, moon_altitude {p1 ... p4}, moonrise_or_moonset;\n"
    "                     and not_seen_reason (null or a short phrase); ics: an iCalendar (RFC\n"
    "                     5545) calendar, a timed event for each eclipse seen, from its first\n"
    "                     contact. Default: text.\n"
    "  --delta-t SECONDS  one Delta-T for every eclipse, -1000000000 to 1000000000 seconds.\n"
    "                     Default: the modern Delta-T of the date.\n"
    "  --output FILE      write to FILE; \"-\" is standard output. Default: standard output.\n"
    "                     A file is replaced only by a complete list and keeps its mode.\n"
    "  -h, --help         this help.\n"
    "\n"
    "At most 1000 years at a time. The iCalendar file holds dates up to 9999-12-31, and\n"
    "stamps its events (DTSTAMP) with the present moment, or with SOURCE_DATE_EPOCH when\n"
    "that is set. A list that reaches beyond 32767-12-31 23:59:59 stops there with exit\n"
    "status 1.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli eclipses 2026 2036\n"
    "  korvel-cli eclipses 2030 --place sapporo --kind solar --format json\n"
    "  korvel-cli eclipses 2026-01-01 2031-01-01 --format ics --output eclipses.ics\n"
    "\n";

unsigned kindsOf(const CommandLine& line) {
  const auto kind = line.value("--kind");
  if (!kind) return sky::kAllEclipses;
  if (*kind == "solar") return sky::kSolarEclipses;
  if (*kind == "lunar") return sky::kLunarEclipses;
  throw UsageError("unknown --kind: \"" + *kind + "\" (solar or lunar)");
}

int eclipses(const Request& r, std::FILE* out) {
  const unsigned kinds = kindsOf(r.line);
  const LocalTime to = r.span.computedTo();
  if (dayOf(to) - dayOf(r.span.from) > 365243) throw UsageError("eclipses lists at most 1000 years at a time");
  const std::int64_t fromSeconds = secondsOf(r.span.from), toSeconds = secondsOf(to);
  streamList<EclipseWriter>(
      out, r, dayOf(readingOf(toSeconds - 1)),
      [&](EclipseWriter& writer, auto put) {
        // The eclipses whose greatest eclipse, to the second, lies in the span, as they are found.
        const double second = 1.0 / 86400.0;
        sky::forEachEclipse(sky::jdUTFromJst(r.span.from) - second, sky::jdUTFromJst(to) + second, kinds, r.deltaT,
                            [&](const sky::Eclipse& e) {
                              const std::int64_t s = sky::jstSecondsFromJdUT(e.greatestJdUT);
                              if (s >= fromSeconds && s < toSeconds)
                                put(writer.eclipse(sky::eclipseAtPlace(e, sky::observerOf(r.place), r.deltaT)));
                              return true;
                            });
      },
      r.place);
  return kExitDone;
}

}  // namespace

const Command eclipsesCommand{
    .name = "eclipses",
    .summary =
        "the eclipses of the Sun and of the Moon between two instants, seen from a\n"
        "         place by the national almanac's conventions (contacts, magnitudes)",
    .help = kEclipsesHelp,
    .options = {{"--kind", true}},
    .operands = Operands::Instants,
    .formats = {"text", "csv", "json", "ics"},
    .takesPlace = true,
    .takesDeltaT = true,
    .writesFile = true,
    .run = eclipses,
};

}  // namespace korvel::cli
