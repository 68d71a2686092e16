// korvel-cli apsides: the Moon's perigees and apogees and each year's
// largest and smallest full moons.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/apsides_format.h"
#include "cli/commands/commands.h"
#include "sky/apsides.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

using core::LocalTime;

constexpr const char* kApsidesHelp =
    "usage: korvel-cli apsides FROM [TO] [--format FORMAT] [--delta-t SECONDS] [--output FILE]\n"
    "\n"
    "Lists with FROM <= instant < TO (without TO: the year from FROM, or FROM's period) every\n"
    "perigee (近地点) and apogee (遠地点) of the Moon, the least and greatest distances between the centres\n"
    "of the Earth and the Moon, found to about a minute; and for each calendar year of Japan\n"
    "Standard Time that the span reaches, the largest (最大の満月) and smallest (最小の満月)\n"
    "full moons of that whole year, when their instant lies in the span, as the national\n"
    "almanac announces them: the distance at the full moon's instant and the apparent\n"
    "diameter (視直径) of the mean lunar radius, 1737.4 km, at that distance. The Moon is the\n"
    "lunar theory ELP 2000-82B over 1850-2149, the program's own series outside.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT    text: a line an event in time order, the time to the nearest minute\n"
    "                     (as almanacs print it), the name, the distance (km) and the full\n"
    "                     moons' apparent diameter (to the arcsecond); csv: a heading line and\n"
    "                     kind,time,distance_km,apparent_diameter_deg; json: an array of\n"
    "                     objects with \"kind\" (\"perigee\", \"apogee\", \"largest_full_moon\",\n"
    "                     \"smallest_full_moon\"), \"time\" (ISO 8601, +09:00, to the second),\n"
    "                     \"distance_km\" and for the full moons \"apparent_diameter_deg\", at\n"
    "                     full precision; ics: an iCalendar (RFC 5545) calendar, a timed event\n"
    "                     each, its UID named by the kind and the date (perigee-20261224).\n"
    "                     Default: text.\n"
    "  --delta-t SECONDS  one Delta-T for every instant, -1000000000 to 1000000000 seconds.\n"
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
    "  korvel-cli apsides 2026-01-01\n"
    "  korvel-cli apsides 2026-01-01 2036-01-01 --format csv\n"
    "  korvel-cli apsides 2027-01-01 --format ics --output moon-distance-2027.ics\n"
    "\n";

// The perigees and apogees of a calendar year (JST) and its largest and
// smallest full moons, those whose second lies in [from, to) (seconds of
// JST), in order of time.
std::vector<ApsisEvent> apsisEventsOfYear(int year, std::int64_t from, std::int64_t to, std::optional<double> deltaT) {
  const double yearFrom = sky::jdUTFromJst({year, 1, 1, 0, 0, 0});
  const double yearTo = sky::jdUTFromJst({year + 1, 1, 1, 0, 0, 0});
  const auto inside = [&](double jdUT) {
    const std::int64_t s = sky::jstSecondsFromJdUT(jdUT);
    return s >= from && s < to;
  };
  // A second either way of the span: its ends go by the rounded second.
  const double second = 1.0 / 86400.0;
  std::vector<ApsisEvent> out;
  for (const sky::Apsis& a : sky::apsidesBetween(std::max(yearFrom, sky::jdUTFromJst(readingOf(from)) - second),
                                                 std::min(yearTo, sky::jdUTFromJst(readingOf(to)) + second), deltaT))
    if (inside(a.jdUT))
      out.push_back({a.perigee ? ApsisKind::Perigee : ApsisKind::Apogee, a.jdUT, a.distanceKm, std::nullopt});
  const sky::YearsFullMoons moons = sky::fullMoonExtremesOfYear(year, deltaT);
  for (const auto& [kind, moon] :
       {std::pair{ApsisKind::LargestFullMoon, moons.largest}, std::pair{ApsisKind::SmallestFullMoon, moons.smallest}})
    if (inside(moon.jdUT)) out.push_back({kind, moon.jdUT, moon.distanceKm, moon.apparentDiameterDeg});
  std::stable_sort(out.begin(), out.end(), [](const ApsisEvent& a, const ApsisEvent& b) { return a.jdUT < b.jdUT; });
  return out;
}

int apsides(const Request& r, std::FILE* out) {
  const Span& span = r.span;
  const LocalTime to = span.computedTo();
  if (dayOf(to) - dayOf(span.from) > 365243) throw UsageError("apsides lists at most 1000 years at a time");
  const LocalTime last = readingOf(secondsOf(to) - 1);
  streamList<ApsisWriter>(out, r, dayOf(last), [&](ApsisWriter& writer, auto put) {
    // A year at a time: a millennium takes no more memory than a year.
    for (int year = span.from.year; year <= last.year; ++year)
      for (const ApsisEvent& e : apsisEventsOfYear(year, secondsOf(span.from), secondsOf(to), r.deltaT))
        put(writer.event(e));
  });
  return kExitDone;
}

}  // namespace

const Command apsidesCommand{
    .name = "apsides",
    .summary =
        "the Moon's perigees and apogees, and each year's largest and smallest full\n"
        "         moons with their distance and apparent diameter",
    .help = kApsidesHelp,
    .options = {},
    .operands = Operands::Instants,
    .formats = {"text", "csv", "json", "ics"},
    .takesDeltaT = true,
    .writesFile = true,
    .run = apsides,
};

}  // namespace korvel::cli
