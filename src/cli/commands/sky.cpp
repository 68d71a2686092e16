// korvel-cli sky: the Moon and the Sun seen from a place at one instant.
#include "cli/commands/commands.h"
#include "cli/riseset_format.h"
#include "sky/delta_t.h"
#include "sky/riseset.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

constexpr const char* kSkyHelp =
    "usage: korvel-cli sky INSTANT [--place PLACE] [--delta-t SECONDS] [--format FORMAT]\n"
    "\n"
    "Prints the Moon and the Sun as seen from the place at the instant: the topocentric\n"
    "altitude (airless, and with the standard refraction), the azimuth from north through\n"
    "east, the right ascension (hours) and declination of date, and the distance from the\n"
    "place (km for the Moon, au for the Sun); for the Moon also the parallactic angle and\n"
    "the position angle of its bright limb (degrees from north through east), which turn a\n"
    "picture of the Moon as the sky shows it. One \"key<TAB>value\" line each, or JSON.\n"
    "\n"
    "Options:\n"
    "  --place PLACE      where (see Places below). Default: tokyo.\n"
    "  --delta-t SECONDS  Delta-T, -1000000000 to 1000000000 seconds, any value within them\n"
    "                     as given. Default: the modern Delta-T.\n"
    "  --format FORMAT    text: a \"key<TAB>value\" line each; json: one JSON object: instant,\n"
    "                     delta_t, place {name, latitude, longitude}, moon and sun, each with\n"
    "                     altitude, altitude_refracted, azimuth, right_ascension, declination\n"
    "                     and distance, and for the Moon parallactic_angle and\n"
    "                     bright_limb_angle, as numbers at full precision. Default: text.\n"
    "  --json             the same as --format json.\n"
    "  -h, --help         this help.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli sky now\n"
    "  korvel-cli sky 2006-09-22 05:00 --place tokyo --json\n"
    "\n";

int skyCommandRun(const Request& r, std::FILE* out) {
  const sky::Observer where = sky::observerOf(r.place);
  const sky::SkyView view = sky::skyAt(where, sky::instantAt(sky::jdUTFromJst(r.instant), r.deltaT));
  print(out, r.format == "json" ? skyJson(r.place, view) : skyText(r.place, view));
  return kExitDone;
}

}  // namespace

const Command skyCommand{
    .name = "sky",
    .summary =
        "the Moon and the Sun seen from a place at one instant: altitude, azimuth, right\n"
        "         ascension, declination, distance, and the angles of the Moon's lit side",
    .help = kSkyHelp,
    .options = {},
    .operands = Operands::Instant,
    .formats = {"text", "json"},
    .jsonAlias = true,
    .takesPlace = true,
    .takesDeltaT = true,
    .run = skyCommandRun,
};

}  // namespace korvel::cli
