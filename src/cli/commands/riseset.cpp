// korvel-cli riseset: the Moon's (and the Sun's) rise, transit and set a day
// for a place.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands/commands.h"
#include "cli/ics.h"
#include "cli/riseset_format.h"
#include "sky/riseset.h"

namespace korvel::cli {

namespace {

using core::LocalTime;

constexpr const char* kRiseSetHelp =
    "usage: korvel-cli riseset FROM [TO] [--place PLACE] [--sun [--twilight]] [--format FORMAT]\n"
    "                          [--delta-t SECONDS] [--output FILE]\n"
    "\n"
    "Lists a line a day of Japan Standard Time (00:00 to 24:00) from the day of FROM to the\n"
    "day of TO, both included (without TO: the day of FROM, or FROM's period), with the\n"
    "Moon's rise, transit and set at the place, as the Japanese almanac defines them: rise and set when the\n"
    "Moon's centre, seen from the place at height 0 m, stands 35'08\" (the horizontal\n"
    "refraction) below the airless horizon; transit when it crosses the meridian. Rises and\n"
    "sets come with their azimuth (degrees from north through east), the transit with the\n"
    "airless altitude. A day may have no rise, no transit or no set.\n"
    "\n"
    "Options:\n"
    "  --place PLACE      where (see Places below). Default: tokyo.\n"
    "  --sun              also sunrise, the Sun's transit and sunset: the Sun's upper limb at\n"
    "                     -35'08\".\n"
    "  --twilight         with --sun, also the begin (dawn) and end (dusk) of twilight, as the\n"
    "                     almanac defines it: the Sun's centre 18 degrees (astronomical), 12\n"
    "                     (nautical) and 6 (civil) below the airless horizon, no refraction;\n"
    "                     and the almanac's yoake and higure (夜明, 日暮) at 7 deg 21'40\".\n"
    "                     Keys and CSV columns astronomical_dawn, nautical_dawn, civil_dawn,\n"
    "                     civil_dusk, nautical_dusk, astronomical_dusk, yoake, higure after\n"
    "                     the others (null or empty where the Sun does not reach the\n"
    "                     depression that day). Without --sun it is refused.\n"
    "  --format FORMAT    text: a line a day, times rounded to the minute as the almanac prints\n"
    "                     them, degrees to 0.1, none for no event; csv: a heading line and the\n"
    "                     columns of json, times to the second, degrees to 0.01, empty for\n"
    "                     none; json: an array, an object a day with date, moonrise,\n"
    "                     moon_transit, moonset (ISO 8601, +09:00, to the second),\n"
    "                     moonrise_azimuth, moon_transit_altitude, moonset_azimuth (degrees at\n"
    "                     full precision), the same for the Sun with --sun, null for no event,\n"
    "                     events (every event of the day in time order) and place {name,\n"
    "                     latitude, longitude}; ics: an iCalendar (RFC 5545) calendar with an\n"
    "                     event a rise and a set, its UID named by kind, date and place.\n"
    "                     A second event of a kind in a day (high latitudes) follows the\n"
    "                     first in the text cell, in events (json) and in the CSV columns\n"
    "                     ending in _2. Default: text.\n"
    "  --delta-t SECONDS  one Delta-T for every day, -1000000000 to 1000000000 seconds (the\n"
    "                     almanac of 2006 used 65). Default: the modern Delta-T of the date.\n"
    "  --output FILE      write to FILE; \"-\" is standard output. Default: standard output.\n"
    "                     A file is replaced only by a complete list and keeps its mode.\n"
    "  -h, --help         this help.\n"
    "\n"
    "At most 36600 days (about a century) at a time. The iCalendar file stamps its events\n"
    "(DTSTAMP) with the present moment, or with SOURCE_DATE_EPOCH when that is set.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli riseset now\n"
    "  korvel-cli riseset tomorrow --place 札幌\n"
    "  korvel-cli riseset 2027-01-01 2027-12-31 --place sapporo --sun --format csv\n"
    "  korvel-cli riseset 2027-06-01 2027-06-30 --sun --twilight\n"
    "  korvel-cli riseset 2027-01-01 2027-01-31 --place 35.0,135.75,自宅 --format ics --output moon.ics\n"
    "\n";

constexpr long long kMaxRiseSetDays = 36600;

// Computes the days a block at a time and hands each to the writer.
template <class Put>
void writeDays(const Request& r, RiseSetWriter& writer, const Put& put, bool withSun, bool withTwilight) {
  const sky::Observer where = sky::observerOf(r.place);
  const std::int64_t first = r.span.firstDay();
  const long long days = r.span.endDay() - first;
  for (long long done = 0; done < days; done += kListBlockDays) {
    const int count = static_cast<int>(std::min<long long>(kListBlockDays, days - done));
    const LocalTime day = sky::civilFromDays(first + done);
    const std::vector<sky::DayEvents> moon = sky::riseTransitSet(sky::Body::Moon, where, day, count, r.deltaT);
    std::vector<sky::DayEvents> sun;
    if (withSun) sun = sky::riseTransitSet(sky::Body::Sun, where, day, count, r.deltaT);
    std::vector<sky::TwilightDay> twilight;
    if (withTwilight) twilight = sky::twilight(where, day, count, r.deltaT);
    for (std::size_t i = 0; i < moon.size(); ++i)
      put(writer.day(moon[i], withSun ? &sun[i] : nullptr, withTwilight ? &twilight[i] : nullptr));
  }
}

int riseset(const Request& r, std::FILE* out) {
  const bool withSun = r.line.has("--sun");
  const bool withTwilight = r.line.has("--twilight");
  if (withTwilight && !withSun)
    throw UsageError("--twilight goes with --sun (korvel-cli riseset FROM --sun --twilight)");
  const long long days = r.span.endDay() - r.span.firstDay();
  if (days > kMaxRiseSetDays) throw UsageError("at most 36600 days at a time; " + std::to_string(days) + " asked for");
  const LocalTime last = sky::civilFromDays(r.span.endDay() - 1);
  streamList<RiseSetWriter>(
      out, r, r.span.endDay() - 1,
      [&](RiseSetWriter& writer, const auto& put) { writeDays(r, writer, put, withSun, withTwilight); }, r.place,
      withSun, last, withTwilight);
  return kExitDone;
}

}  // namespace

const Command risesetCommand{
    .name = "riseset",
    .summary =
        "moonrise, transit and moonset (and with --sun sunrise and sunset) a day for a\n"
        "         place, as the Japanese almanac defines them",
    .help = kRiseSetHelp,
    .options = {{"--sun", false}, {"--twilight", false}},
    .operands = Operands::Days,
    .alone = Alone::Day,
    .formats = {"text", "csv", "json", "ics"},
    .takesPlace = true,
    .takesDeltaT = true,
    .writesFile = true,
    .run = riseset,
};

}  // namespace korvel::cli
