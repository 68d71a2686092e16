#include "cli/cli.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>

#include "astro/textform.h"
#include "cli/apsides_format.h"
#include "cli/args.h"
#include "cli/eclipses_command.h"
#include "cli/json.h"
#include "cli/koyomi_format.h"
#include "cli/phases_format.h"
#include "cli/riseset_format.h"
#include "cli/sink.h"
#include "core/app.h"
#include "core/calendar.h"
#include "core/engine.h"
#include "core/outfile.h"
#include "core/phases.h"
#include "korvel/version.h"
#include "sky/apsides.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/koyomi.h"
#include "sky/places.h"
#include "sky/riseset.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

using core::App;
using core::HeadlessPlatform;
using core::LocalTime;

// ---- help --------------------------------------------------------------------------

constexpr const char* kInstantsHelp =
    "Instants are Japan Standard Time: a date and a time as two words (2024-01-05 09:00:00),\n"
    "a date alone (00:00:00), ISO 8601 (2024-01-05T09:00:00; seconds may be left out), ISO 8601\n"
    "in universal time or with an offset (2024-01-05T00:00:00Z, 2024-01-04T19:00:00-05:00), which\n"
    "is turned into Japan Standard Time, or now. Dates follow the Gregorian calendar (2100-02-29\n"
    "is refused). korvel-cli computes 1583-01-01 00:00:00 to 32767-12-31 23:59:59.\n";

constexpr const char* kConventionsHelp =
    "Options take their value as --opt VALUE or --opt=VALUE; -- ends the options.\n";

constexpr const char* kExitHelp =
    "Exit status: 0 a complete result; 1 a failure while running (a file, standard output,\n"
    "a search that finds nothing, the end of the range korvel-cli computes); 2 a usage or\n"
    "input error. Messages go to standard error, one line each.\n";

constexpr const char* kGeneralHelp =
    "usage: korvel-cli COMMAND INSTANT [OPTIONS]\n"
    "       korvel-cli COMMAND --help\n"
    "       korvel-cli --help | --version\n"
    "\n"
    "Commands:\n"
    "  calc   every result of one instant, as the main window shows it\n"
    "  table  one line per instant, stepping like the continuous calculation, as the\n"
    "         program's file output (csv, tsv) or data window (list) writes it, or JSON Lines\n"
    "  phases the principal phases (new moon, first quarter, full moon, last quarter) between\n"
    "         two instants, as text, CSV, JSON or an iCalendar file\n"
    "  riseset  moonrise, transit and moonset (and with --sun sunrise and sunset) a day for a\n"
    "         place, as the Japanese almanac defines them\n"
    "  sky    the Moon and the Sun seen from a place at one instant: altitude, azimuth, right\n"
    "         ascension, declination, distance, and the angles of the Moon's lit side\n"
    "  terms  the 24 solar terms (二十四節気) between two instants\n"
    "  koyomi the calendar day by day: the old calendar (旧暦), 六曜, the noon age, the\n"
    "         phases, the terms, the 雑節 and the Moon's 行事\n"
    "  apsides  the Moon's perigees and apogees, and each year's largest and smallest full\n"
    "         moons with their distance and apparent diameter\n"
    "\n";

constexpr const char* kCalcHelp =
    "usage: korvel-cli calc INSTANT [--delta-t SECONDS] [--reference JD] [--age] [--json]\n"
    "\n"
    "Prints every result of one instant as the main window shows it: one \"key<TAB>text\" line\n"
    "per result, or one JSON object with --json.\n"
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
    "  --json             one JSON object: every result a number at full precision, \"instant\"\n"
    "                     in ISO 8601 with +09:00, the window's texts under \"text\", null for\n"
    "                     an empty result (no reference, no age).\n"
    "  -h, --help         this help.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli calc now\n"
    "  korvel-cli calc 2000-01-01 12:00:00 --age\n"
    "  korvel-cli calc 2024-01-05T00:00:00Z --delta-t 69 --json\n"
    "\n";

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

constexpr const char* kPhasesHelp =
    "usage: korvel-cli phases FROM [TO] [--count N] [--format FORMAT] [--delta-t SECONDS]\n"
    "                         [--output FILE]\n"
    "\n"
    "Lists the principal phases of the Moon with FROM <= instant < TO: 新月 new moon, 上弦 first\n"
    "quarter, 満月 full moon and 下弦 last quarter, the instants at which the Moon's apparent\n"
    "longitude minus the Sun's reaches 0, 90, 180 and 270 degrees, as almanacs define them.\n"
    "Each is given in Japan Standard Time, rounded to the second. Without TO or --count: the\n"
    "year from FROM.\n"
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
    "  korvel-cli phases 2027-01-01 --format ics --output moon-2027.ics\n"
    "  korvel-cli phases 2025-01-01 2025-04-01 --format json\n"
    "\n";

constexpr const char* kPlaceHelp =
    "Places: a prefecture or its capital, in Japanese or in Latin letters (東京, 東京都, tokyo,\n"
    "大阪府, 大阪, osaka, 札幌, sapporo, hokkaido; tokyo is the almanac's Tokyo, the former Tokyo\n"
    "Observatory at Azabudai, and shinjuku the Tokyo Metropolitan Government), or LAT,LON with\n"
    "an optional ,NAME: decimal degrees, north and east positive or with N/S and E/W after the\n"
    "number (35.6581,139.7414 or 43.06N,141.35E,札幌). Default: tokyo.\n";

constexpr const char* kRiseSetHelp =
    "usage: korvel-cli riseset FROM [TO] [--place PLACE] [--sun [--twilight]] [--format FORMAT]\n"
    "                          [--delta-t SECONDS] [--output FILE]\n"
    "\n"
    "Lists a line a day of Japan Standard Time (00:00 to 24:00) from the day of FROM to the\n"
    "day of TO, both included (without TO: the day of FROM), with the Moon's rise, transit\n"
    "and set at the place, as the Japanese almanac defines them: rise and set when the\n"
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
    "  korvel-cli riseset 2027-01-01 2027-12-31 --place sapporo --sun --format csv\n"
    "  korvel-cli riseset 2027-06-01 2027-06-30 --sun --twilight\n"
    "  korvel-cli riseset 2027-01-01 2027-01-31 --place 35.0,135.75,自宅 --format ics --output moon.ics\n"
    "\n";

constexpr const char* kSkyHelp =
    "usage: korvel-cli sky INSTANT [--place PLACE] [--delta-t SECONDS] [--json]\n"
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
    "  --delta-t SECONDS  Delta-T, -1000000000 to 1000000000 seconds. Default: the modern\n"
    "                     Delta-T.\n"
    "  --json             one JSON object: instant, delta_t, place {name, latitude, longitude},\n"
    "                     moon and sun, each with altitude, altitude_refracted, azimuth,\n"
    "                     right_ascension, declination and distance, and for the Moon\n"
    "                     parallactic_angle and bright_limb_angle, as numbers at full precision.\n"
    "  -h, --help         this help.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli sky now\n"
    "  korvel-cli sky 2006-09-22 05:00 --place tokyo --json\n"
    "\n";

constexpr const char* kTermsHelp =
    "usage: korvel-cli terms FROM [TO] [--format FORMAT] [--output FILE]\n"
    "\n"
    "Lists the 24 solar terms (二十四節気) with FROM <= instant < TO: the instants at which the\n"
    "Sun's apparent geocentric longitude (true equinox of date, with aberration; the modern\n"
    "Delta-T) is a multiple of 15 degrees, 春分 0 ... 啓蟄 345, in Japan Standard Time rounded\n"
    "to the second. Without TO: the year from FROM.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT    text: a line a term, the time to the nearest minute (as almanacs print\n"
    "                     it), the name and the longitude; csv: a heading line and\n"
    "                     name,longitude,time; json: an array of objects with \"name\" (\"春分\"),\n"
    "                     \"longitude\" (0, 15, ...) and \"time\" (ISO 8601, +09:00, to the second);\n"
    "                     ics: an iCalendar (RFC 5545) calendar, an all-day event a term.\n"
    "                     Default: text.\n"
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
    "  korvel-cli terms 2027-01-01 2028-01-01 --format json\n"
    "  korvel-cli terms 2027-01-01 --format ics --output terms-2027.ics\n"
    "\n";

constexpr const char* kKoyomiHelp =
    "usage: korvel-cli koyomi FROM [TO] [--format FORMAT] [--no-lunar] [--output FILE]\n"
    "\n"
    "One row a day of Japan Standard Time, from the date of FROM up to the date of TO (not\n"
    "included); without TO, the year from FROM: the date and weekday, the date of the old\n"
    "calendar (旧暦: month, leap month, day), 六曜, the tide name (潮名), the noon age (正午月齢:\n"
    "days from the last new moon to 12:00, one decimal), the principal phase of the day with\n"
    "its time, the solar terms, the 雑節 (節分, 彼岸, 社日, 八十八夜, 入梅, 半夏生, 土用の入り,\n"
    "二百十日, 二百二十日) and the Moon's 行事 (伝統的七夕 7/7, 中秋の名月 8/15, 十三夜 9/13 of the\n"
    "old calendar).\n"
    "\n"
    "The tide names are those of Japanese calendars, by the day of the old calendar as the\n"
    "Japan Coast Guard divides the month: 1-2 大潮, 3-6 中潮, 7-9 小潮, 10 長潮, 11 若潮,\n"
    "12-13 中潮, 14-17 大潮, 18-21 中潮, 22-24 小潮, 25 長潮, 26 若潮, 27-28 中潮, 29-30 大潮.\n"
    "They name the Moon's phase; they are not a prediction of the tide at any place.\n"
    "\n"
    "The old calendar follows the rules Japanese calendars have used since the calendar of\n"
    "1844: a month begins on the date of a new moon; the months holding 冬至, 春分, 夏至 and\n"
    "秋分 are the 11th, 2nd, 5th and 8th; a month without a 中気 between them is a leap month.\n"
    "Where these rules cannot name the months (autumn 2033 to spring 2034) the months are\n"
    "numbered from the 冬至 months alone, which gives 閏11月 of 2033 as the Japanese calendar\n"
    "publishers recommended in 2015 (other readings: 閏7月 of 2033, 閏1月 of 2034). New moons\n"
    "and phases are the instants at which the Moon's apparent longitude minus the Sun's is a\n"
    "multiple of 90 degrees; times are given to the minute in text.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT    text: a line a day; csv: a heading line and date,weekday,lunar_month,\n"
    "                     lunar_leap,lunar_day,rokuyo,noon_age,phase,phase_time,terms,\n"
    "                     term_times,zassetsu,events,tide (lists joined by \";\"); json: an\n"
    "                     array of objects with \"date\", \"weekday\" (\"日\" ... \"土\"), \"lunar\"\n"
    "                     ({\"month\", \"leap\", \"day\"} or null), \"rokuyo\" (or null),\n"
    "                     \"noon_age\", \"phase\" ({\"name\", \"time\"} or null), \"terms\"\n"
    "                     ([{\"name\", \"time\"}]), \"zassetsu\" and \"events\" (lists of names)\n"
    "                     and \"tide\" (\"大潮\", \"中潮\", \"小潮\", \"長潮\", \"若潮\" or null);\n"
    "                     ics: an iCalendar calendar of all-day events for the terms, the 雑節\n"
    "                     and the 行事. Default: text.\n"
    "  --no-lunar         leave out the old calendar, 六曜, 潮名 and the 行事 (null, empty): for\n"
    "                     dates before 1844, which the old calendar's rules do not cover.\n"
    "  --output FILE      write to FILE; \"-\" is standard output. Default: standard output.\n"
    "                     A file is replaced only by a complete list and keeps its mode.\n"
    "  -h, --help         this help.\n"
    "\n"
    "At most 100 years at a time. The old calendar is given from 1844-01-01 on: an earlier\n"
    "FROM is refused (exit status 2) unless --no-lunar is given. Days beyond 32767-12-31\n"
    "are not given: the list stops there with exit status 1.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli koyomi 2027-08-01 2027-09-01\n"
    "  korvel-cli koyomi 2027-01-01 --format ics --output koyomi-2027.ics\n"
    "  korvel-cli koyomi 1800-01-01 1800-02-01 --no-lunar --format json\n"
    "\n";

constexpr const char* kApsidesHelp =
    "usage: korvel-cli apsides FROM [TO] [--format FORMAT] [--delta-t SECONDS] [--output FILE]\n"
    "\n"
    "Lists with FROM <= instant < TO (without TO: the year from FROM) every perigee (近地点)\n"
    "and apogee (遠地点) of the Moon, the least and greatest distances between the centres\n"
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

// Writes a whole text to standard output, checked.
void print(std::FILE* out, const std::string& text) {
  OutputSink sink(out, "-");
  sink.write(text);
  sink.finish();
}

// ---- the model ---------------------------------------------------------------------

// The program's model started at an instant, without windows.
struct Model {
  explicit Model(const LocalTime& instant) : app(platform) { platform.clock = instant; }
  HeadlessPlatform platform;
  App app;
};

// Start-up at the instant, then the options, then one recalculation.
void start(App& app, const CommandLine& line) {
  app.Form_Load();
  if (auto deltaT = line.value("--delta-t")) {
    app.Check3.setValue(0);
    app.Text12.setText(*deltaT);
  }
  if (auto reference = line.value("--reference")) app.Text13.setText(*reference);
  app.recalc();
}

// Makes the last new moon at or before the instant the reference by
// checking "朔月自動基準化", which keeps it up to date. The window's search
// does not start when the fraction already reads zero: the instant is then
// the new moon itself. Returns the new moon, or nothing when none lies
// within the years the model computes.
std::optional<LocalTime> rebaseOnLastNewMoon(App& app) {
  const bool atNewMoon = app.Text11.value() == 0;
  if (atNewMoon) app.Command20_Click();
  app.Check1.setValue(1);
  if (atNewMoon) {
    app.recalc();  // the age in its usual form
    return app.instant();
  }
  return app.searchStop;
}

std::string noNewMoon(const LocalTime& instant) {
  return "no new moon found before " + core::instantText(instant) + " within the range korvel-cli computes (from " +
         core::instantText(core::firstComputableInstant()) + ")";
}

// ---- JSON --------------------------------------------------------------------------

std::string jsonText(const std::string& text) { return text.empty() ? "null" : jsonString(text); }

using core::ResultTexts;

// Every result's key and its text, in the order printed.
struct ResultField {
  const char* key;
  std::string ResultTexts::*text;
};
constexpr ResultField kResultFields[] = {
    {"delta_t", &ResultTexts::deltaT},
    {"julian_day", &ResultTexts::julianDay},
    {"sun_longitude", &ResultTexts::sunLongitude},
    {"sun_distance", &ResultTexts::sunDistance},
    {"moon_longitude", &ResultTexts::moonLongitude},
    {"moon_latitude", &ResultTexts::moonLatitude},
    {"moon_distance", &ResultTexts::moonDistance},
    {"phase_angle", &ResultTexts::phaseAngle},
    {"illuminated_fraction", &ResultTexts::fraction},
    {"reference", &ResultTexts::reference},
    {"age", &ResultTexts::age},
};

// The texts of the window's result fields.
ResultTexts textsOf(const App& app) {
  return {app.Text12.text(), app.Text4.text(),  app.Text5.text(),  app.Text15.text(),
          app.Text6.text(),  app.Text20.text(), app.Text16.text(), app.Text10.text(),
          app.Text11.text(), app.Text13.text(), app.Text14.text()};
}

// Every result of an instant as computed: numbers at full precision, the
// window's texts under "text"; an empty text is null.
std::string resultObject(const core::AppState& st, const ResultTexts& texts, const std::optional<LocalTime>& newMoon,
                         bool withNewMoon) {
  // The numbers of the instant as last read, from the sky library.
  const sky::ProgramValues v = sky::evaluateFrom(st.jd, st.hour, st.minute, st.second, st.deltat);
  const bool hasReference = !texts.reference.empty();
  const double reference = astro::val(texts.reference);
  const std::pair<const char*, std::string> numbers[] = {
      {"delta_t", jsonNumber(st.deltat)},
      {"julian_day", jsonNumber(v.julianDay)},
      {"sun_longitude", jsonNumber(v.sunLongitudeDeg)},
      {"sun_distance", jsonNumber(v.sunDistanceAu)},
      {"moon_longitude", jsonNumber(v.moonLongitudeDeg)},
      {"moon_latitude", jsonNumber(v.moonLatitudeDeg)},
      {"moon_distance", jsonNumber(v.moonDistanceKm)},
      {"phase_angle", jsonNumber(v.phaseAngleDeg)},
      {"illuminated_fraction", jsonNumber(v.illuminatedFraction)},
      // The age is the difference of the two Julian days as shown.
      {"reference", hasReference ? jsonNumber(reference) : "null"},
      {"age", hasReference ? jsonNumber(st.shownJd - reference) : "null"},
  };
  std::string json = "{\"instant\": " + jsonString(isoText(readingOf(secondsOf(core::instantOf(st)))));
  for (const auto& [key, value] : numbers) json += std::string(", \"") + key + "\": " + value;
  if (withNewMoon) json += ", \"new_moon\": " + (newMoon ? jsonString(isoText(*newMoon)) : std::string("null"));
  json += ", \"text\": {";
  for (const ResultField& r : kResultFields)
    json += std::string(&r == kResultFields ? "" : ", ") + "\"" + r.key + "\": " + jsonText(texts.*r.text);
  return json + "}}";
}

// ---- calc --------------------------------------------------------------------------

const std::vector<OptionSpec> kCalcOptions = {
    {"--delta-t", true}, {"--reference", true}, {"--age", false}, {"--json", false}};

// The one instant a command takes.
LocalTime oneInstant(const CommandLine& line) {
  std::size_t next = 0;
  const LocalTime t = parseInstant(line.operands, next);
  if (next < line.operands.size()) throw UsageError("one instant is taken; left over: \"" + line.operands[next] + "\"");
  return t;
}

// A fixed Delta-T: a finite number of seconds within the one bound every
// command keeps (beyond it the positions are no longer numbers at all).
double deltaTOption(const std::string& text) {
  const double v = finiteNumber(text, "--delta-t");
  if (std::fabs(v) > core::kMaxFixedDeltaT)
    throw UsageError("--delta-t needs a number of seconds from -1000000000 to 1000000000: \"" + text + "\"");
  return v;
}

void checkNumbers(const CommandLine& line) {
  if (auto v = line.value("--delta-t")) deltaTOption(*v);
  if (auto v = line.value("--reference")) finiteNumber(*v, "--reference");
}

int calc(const CommandLine& line, std::FILE* out) {
  const LocalTime instant = oneInstant(line);
  checkNumbers(line);
  // The window's computation at the instant, without the window.
  core::InstantCalculation calculation(instant, line.value("--delta-t"), line.value("--reference"));
  const bool age = line.has("--age");
  std::optional<LocalTime> newMoon;
  if (age) {
    newMoon = calculation.referToLastNewMoon();
    if (!newMoon) throw RunFailure(noNewMoon(calculation.instant()));
  }
  const ResultTexts& texts = calculation.texts();
  std::string text;
  if (line.has("--json")) {
    text = resultObject(calculation.state(), texts, newMoon, age) + "\n";
  } else {
    for (const ResultField& r : kResultFields) text += std::string(r.key) + "\t" + texts.*r.text + "\n";
    if (newMoon) text += "new_moon\t" + core::instantText(*newMoon) + "\n";
  }
  print(out, text);
  return kExitDone;
}

// ---- table -------------------------------------------------------------------------

const std::vector<OptionSpec> kTableOptions = {
    {"--unit", true},     {"--step", true},    {"--past", false},     {"--count", true},   {"--format", true},
    {"--encoding", true}, {"--delta-t", true}, {"--reference", true}, {"--rebase", false}, {"--output", true}};

struct Unit {
  const char* name;
  int code;  // the field's code, as `stepunit`
};
constexpr Unit kUnits[] = {{"year", 1}, {"month", 2}, {"day", 3}, {"hour", 7}, {"minute", 8}, {"second", 9}};

std::string outsideRange(const LocalTime& t) {
  return core::instantText(t) + " is outside the range korvel-cli computes (" + computableRangeText() +
         " Japan Standard Time); the table stops before it";
}

int table(const CommandLine& line, std::FILE* out) {
  const LocalTime instant = oneInstant(line);
  checkNumbers(line);
  const Unit* unit = &kUnits[2];
  if (auto u = line.value("--unit")) {
    unit = nullptr;
    for (const Unit& candidate : kUnits)
      if (*u == candidate.name) unit = &candidate;
    if (!unit) throw UsageError("unknown --unit: \"" + *u + "\" (year, month, day, hour, minute or second)");
  }
  const long long step = line.value("--step") ? wholeNumber(*line.value("--step"), "--step", 1, 3600) : 1;
  const long long count = line.value("--count") ? wholeNumber(*line.value("--count"), "--count", 1, 1000000) : 31;
  const std::string format = line.value("--format").value_or("csv");
  if (format != "csv" && format != "tsv" && format != "list" && format != "json")
    throw UsageError("unknown --format: \"" + format + "\" (csv, tsv, list or json)");
  const bool json = format == "json";
  const bool list = format == "list";
  const std::string encoding = line.value("--encoding").value_or(json || list ? "utf-8" : "cp932");
  if (encoding != "cp932" && encoding != "utf-8")
    throw UsageError("unknown --encoding: \"" + encoding + "\" (cp932 or utf-8)");
  if (json && encoding != "utf-8") throw UsageError("--format json is always utf-8; --encoding cp932 does not apply");
  const bool rebase = line.has("--rebase");
  const bool past = line.has("--past");
  if (line.value("--output") && line.value("--output")->empty()) throw UsageError("--output needs a file name or -");

  core::Cp932Converter converter;
  const bool cp932 = encoding == "cp932";
  if (cp932 && !converter.ok())
    throw RunFailure(
        "cannot convert to CP932 (Shift-JIS): the system has no converter for it; --encoding utf-8 "
        "writes UTF-8");

  Model model(instant);
  App& app = model.app;
  start(app, line);
  if (rebase && !rebaseOnLastNewMoon(app)) throw RunFailure(noNewMoon(app.instant()));
  core::OptionButton* units[10] = {nullptr, &app.Option3, &app.Option4, &app.Option5, nullptr,
                                   nullptr, nullptr,      &app.Option6, &app.Option7, &app.Option8};
  units[unit->code]->select();
  if (past) app.Option9.select();
  app.Text17.setText(std::to_string(step));
  app.startContinuous();

  auto encode = [&](const std::string& text) { return cp932 ? converter.convert(text) : text; };
  auto row = [&]() -> std::string {
    if (json) return resultObject(app.st, textsOf(app), std::nullopt, false) + "\n";
    if (list) return encode(app.listLineText());
    return encode(app.fileLineText(format) + "\r\n");
  };

  OutputSink sink(out, line.value("--output").value_or("-"));
  const std::string title = app.st.apptitle + "\r\n";
  if (list) sink.write(encode(title + "\r\n" + core::kListHeading + "\r\n"));
  if (!json && !list) sink.write(encode(title + app.fileColumnsLine(format) + "\r\n"));
  for (long long n = 0; n < count; ++n) {
    if (n > 0) {
      // Where the step takes the instant, in the calendar's terms (the
      // fields' own carries agree with them inside the range).
      const LocalTime next = core::steppedInstant(app.instant(), unit->code, past ? -step : step);
      if (!isComputable(next)) throw RunFailure(outsideRange(next));
      app.Timer1_Timer();
      if (!isComputable(app.instant())) throw RunFailure(outsideRange(app.instant()));
      // A re-basing that found no new moon leaves the age outside its month.
      if (rebase && (app.Text13.text().empty() || app.Text14.value() < 0)) throw RunFailure(noNewMoon(app.instant()));
    }
    sink.write(row());
  }
  sink.finish();
  return kExitDone;
}

// ---- phases ------------------------------------------------------------------------

const std::vector<OptionSpec> kPhasesOptions = {
    {"--count", true}, {"--format", true}, {"--delta-t", true}, {"--output", true}};

// DTSTAMP of the calendar: SOURCE_DATE_EPOCH for reproducible files, else now.
std::int64_t calendarStamp() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch)
    return wholeNumber(epoch, "SOURCE_DATE_EPOCH", 0, 253402300799LL);
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Phases are at least 5.5 and at most 9.5 days apart.
constexpr std::int64_t kShortestPhaseGap = 5 * 86400 + 43200;
constexpr std::int64_t kLongestPhaseGap = 9 * 86400 + 43200;

int phases(const CommandLine& line, std::FILE* out) {
  const std::vector<LocalTime> instants = parseInstants(line.operands);
  if (instants.empty()) throw UsageError("an instant FROM is needed (see korvel-cli phases --help)");
  if (instants.size() > 2) throw UsageError("phases takes FROM and at most TO");
  const auto countText = line.value("--count");
  if (countText && instants.size() == 2) throw UsageError("give either TO or --count, not both");
  const std::string formatName = line.value("--format").value_or("text");
  const auto format = phaseFormatNamed(formatName);
  if (!format) throw UsageError("unknown --format: \"" + formatName + "\" (text, csv, json or ics)");
  std::optional<double> deltaT;
  if (auto v = line.value("--delta-t")) deltaT = deltaTOption(*v);
  if (line.value("--output") && line.value("--output")->empty()) throw UsageError("--output needs a file name or -");
  const long long count = countText ? wholeNumber(*countText, "--count", 1, 1000000) : 0;
  const std::int64_t stamp = *format == PhaseFormat::Ics ? calendarStamp() : 0;

  const LocalTime from = instants[0];
  const LocalTime to = instants.size() == 2 ? instants[1] : core::oneYearFrom(from);
  // Walks the request's phases, each to `emit`.
  auto walk = [&](const core::PhaseSink& emit) {
    if (countText)
      core::forEachPhase(from, count, deltaT, emit);
    else
      core::forEachPhase(from, to, deltaT, emit);
  };
  // The latest instant a phase of the request can have.
  const std::int64_t last =
      std::min<std::int64_t>(secondsOf(core::lastComputableInstant()),
                             countText ? secondsOf(from) + count * kLongestPhaseGap : secondsOf(to) - 1);

  try {
    // A calendar cannot hold a year of five digits: such a request is
    // refused before anything is written.
    const std::int64_t lastIcs = kLastIcsUnixSeconds + core::kJapanStandardTimeOffsetSeconds;
    if (*format == PhaseFormat::Ics && last > lastIcs) {
      bool beyond = countText && secondsOf(from) + count * kShortestPhaseGap > lastIcs + kLongestPhaseGap;
      if (!beyond) {
        // Only the phases near the end of 9999 can tell.
        auto look = [&](const core::PrincipalPhase& p) {
          beyond = p.unixSeconds > kLastIcsUnixSeconds;
          return !beyond;
        };
        try {
          if (!countText && secondsOf(from) < lastIcs - kLongestPhaseGap)
            core::forEachPhase(readingOf(lastIcs - kLongestPhaseGap), to, deltaT, look);
          else
            walk(look);
        } catch (const core::PhaseRangeError&) {
          // The end of the range: reported by the walk itself below.
        }
      }
      if (beyond)
        throw UsageError(
            "an iCalendar file holds dates up to 9999-12-31 (four-digit years), and the phases asked "
            "for go beyond 9999-12-31 23:59:59 UTC; --format text, csv or json has no such limit");
    }
  } catch (const core::PhaseRangeError&) {
    throw;
  } catch (const core::PhaseError& e) {
    throw UsageError(e.what());
  }

  // The text form pads each instant to the widest the request can have.
  const std::size_t width = std::max(core::instantText(from).size(), core::instantText(readingOf(last)).size());
  PhaseWriter writer(*format, stamp, width);
  // Opened at the first piece, once the request is known to be sound.
  const std::string output = line.value("--output").value_or("-");
  std::optional<OutputSink> sink;
  auto put = [&](const std::string& piece) {
    if (!sink) sink.emplace(out, output);
    sink->write(piece);
  };
  bool begun = false;
  std::optional<std::string> stopped;
  try {
    walk([&](const core::PrincipalPhase& p) {
      if (!begun) put(writer.begin());
      begun = true;
      put(writer.phase(p));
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

// ---- riseset and sky ----------------------------------------------------------------

const std::vector<OptionSpec> kRiseSetOptions = {{"--place", true},  {"--sun", false},    {"--twilight", false},
                                                 {"--format", true}, {"--delta-t", true}, {"--output", true}};
const std::vector<OptionSpec> kSkyOptions = {{"--place", true}, {"--delta-t", true}, {"--json", false}};

constexpr long long kMaxRiseSetDays = 36600;
// The days computed at a time: a year, so that a century takes no more
// memory than a year.
constexpr long long kRiseSetBlockDays = 366;

sky::Place placeOption(const CommandLine& line) {
  const auto given = line.value("--place");
  if (!given) return sky::almanacTokyo();
  std::string error;
  if (std::optional<sky::Place> place = sky::parsePlace(*given, &error)) return *place;
  throw UsageError("--place: " + error);
}

sky::Observer observerAt(const sky::Place& place) { return {place.latitudeDeg, place.longitudeDeg, 0}; }

int riseset(const CommandLine& line, std::FILE* out) {
  const std::vector<LocalTime> instants = parseInstants(line.operands);
  if (instants.empty()) throw UsageError("a day FROM is needed (see korvel-cli riseset --help)");
  if (instants.size() > 2) throw UsageError("riseset takes FROM and at most TO");
  const std::string formatName = line.value("--format").value_or("text");
  const auto format = phaseFormatNamed(formatName);
  if (!format) throw UsageError("unknown --format: \"" + formatName + "\" (text, csv, json or ics)");
  const sky::Place place = placeOption(line);
  std::optional<double> deltaT;
  if (auto v = line.value("--delta-t")) deltaT = deltaTOption(*v);
  if (line.value("--output") && line.value("--output")->empty()) throw UsageError("--output needs a file name or -");
  const bool withSun = line.has("--sun");
  const bool withTwilight = line.has("--twilight");
  if (withTwilight && !withSun)
    throw UsageError("--twilight goes with --sun (korvel-cli riseset FROM --sun --twilight)");
  const LocalTime& from = instants[0];
  const LocalTime& to = instants.size() == 2 ? instants[1] : instants[0];
  const long long days =
      sky::daysFromCivil(to.year, to.month, to.day) - sky::daysFromCivil(from.year, from.month, from.day) + 1;
  if (days < 1) throw UsageError("TO lies before FROM");
  if (days > kMaxRiseSetDays) throw UsageError("at most 36600 days at a time; " + std::to_string(days) + " asked for");
  if (*format == PhaseFormat::Ics) requireIcsDays(sky::daysFromCivil(to.year, to.month, to.day));
  const std::int64_t stamp = *format == PhaseFormat::Ics ? calendarStamp() : 0;

  // The output first: a file that cannot be made is reported before the
  // work, and the days go out as they are computed, a block at a time.
  OutputSink sink(out, line.value("--output").value_or("-"));
  RiseSetWriter writer(*format, place, withSun, stamp, to, withTwilight);
  sink.write(writer.begin());
  const sky::Observer where = observerAt(place);
  const std::int64_t first = sky::daysFromCivil(from.year, from.month, from.day);
  for (long long done = 0; done < days; done += kRiseSetBlockDays) {
    const int count = static_cast<int>(std::min(kRiseSetBlockDays, days - done));
    const LocalTime day = sky::civilFromDays(first + done);
    const std::vector<sky::DayEvents> moon = sky::riseTransitSet(sky::Body::Moon, where, day, count, deltaT);
    std::vector<sky::DayEvents> sun;
    if (withSun) sun = sky::riseTransitSet(sky::Body::Sun, where, day, count, deltaT);
    std::vector<sky::TwilightDay> twilight;
    if (withTwilight) twilight = sky::twilight(where, day, count, deltaT);
    for (std::size_t i = 0; i < moon.size(); ++i)
      sink.write(writer.day(moon[i], withSun ? &sun[i] : nullptr, withTwilight ? &twilight[i] : nullptr));
  }
  sink.write(writer.end());
  sink.finish();
  return kExitDone;
}

int skyCommand(const CommandLine& line, std::FILE* out) {
  const LocalTime instant = oneInstant(line);
  const sky::Place place = placeOption(line);
  std::optional<double> deltaT;
  if (auto v = line.value("--delta-t")) deltaT = deltaTOption(*v);
  const sky::SkyView view = sky::skyAt(observerAt(place), sky::instantAt(sky::jdUTFromJst(instant), deltaT));
  print(out, line.has("--json") ? skyJson(place, view) : skyText(place, view));
  return kExitDone;
}

// ---- terms and koyomi --------------------------------------------------------------

const std::vector<OptionSpec> kTermsOptions = {{"--format", true}, {"--output", true}};
const std::vector<OptionSpec> kKoyomiOptions = {{"--format", true}, {"--output", true}, {"--no-lunar", false}};

// FROM and TO of terms and koyomi (TO: a year from FROM when left out), and
// the format.
struct Span {
  LocalTime from, to;
  PhaseFormat format = PhaseFormat::Text;
  std::string output;
  // TO lay beyond the last instant korvel-cli computes: `to` stops there.
  bool cut = false;
};

Span spanOf(const CommandLine& line, const char* command) {
  const std::vector<LocalTime> instants = parseInstants(line.operands);
  if (instants.empty())
    throw UsageError(std::string("an instant FROM is needed (see korvel-cli ") + command + " --help)");
  if (instants.size() > 2) throw UsageError(std::string(command) + " takes FROM and at most TO");
  Span span;
  span.from = instants[0];
  span.to = instants.size() == 2 ? instants[1] : core::oneYearFrom(instants[0]);
  if (secondsOf(span.to) <= secondsOf(span.from)) throw UsageError("TO must come after FROM");
  const std::int64_t last = secondsOf(core::lastComputableInstant());
  if (secondsOf(span.to) > last + 1) {
    span.to = readingOf(last + 1);
    span.cut = true;
  }
  const std::string formatName = line.value("--format").value_or("text");
  const auto format = phaseFormatNamed(formatName);
  if (!format) throw UsageError("unknown --format: \"" + formatName + "\" (text, csv, json or ics)");
  span.format = *format;
  span.output = line.value("--output").value_or("-");
  if (span.output.empty()) throw UsageError("--output needs a file name or -");
  return span;
}

std::int64_t dayOf(const LocalTime& t) { return sky::daysFromCivil(t.year, t.month, t.day); }

// The message of a list cut short by the end of the range.
std::string cutShort() {
  return "the list stops at " + instantText(core::lastComputableInstant()) +
         ", the end of the range korvel-cli computes";
}

// The days of a list computed at a time: a year.
constexpr std::int64_t kListBlockDays = 366;

// Writes a list of the span as it is computed, the one way every list of a
// span goes out: a calendar reaching past 9999 (`lastDay`, the list's last
// possible date) is refused before anything is written, the output is opened
// before the work, `each(writer, put)` hands each piece to `put` as it is
// made, and a list cut short by the end of the range ends as the sink ends
// such a list.
template <class Writer, class Each>
void streamList(std::FILE* out, const Span& span, std::int64_t lastDay, Each each) {
  if (span.format == PhaseFormat::Ics) requireIcsDays(lastDay);
  Writer writer(span.format, span.format == PhaseFormat::Ics ? calendarStamp() : 0);
  OutputSink sink(out, span.output);
  const auto put = [&sink](const std::string& piece) { sink.write(piece); };
  put(writer.begin());
  each(writer, put);
  put(writer.end());
  if (span.cut) sink.finishCutShort(cutShort());
  sink.finish();
}

int terms(const CommandLine& line, std::FILE* out) {
  const Span span = spanOf(line, "terms");
  if (dayOf(span.to) - dayOf(span.from) > 365243) throw UsageError("terms lists at most 1000 years at a time");
  streamList<TermWriter>(out, span, dayOf(readingOf(secondsOf(span.to) - 1)), [&](TermWriter& writer, auto put) {
    for (std::int64_t a = dayOf(span.from), end = dayOf(span.to) + 1; a < end; a += kListBlockDays) {
      for (const sky::SolarTerm& t : sky::solarTermsBetween(a, std::min(a + kListBlockDays, end))) {
        const std::int64_t s = secondsOf(sky::jstFromJdUT(t.jdUT));
        if (s >= secondsOf(span.from) && s < secondsOf(span.to)) put(writer.term(t));
      }
    }
  });
  return kExitDone;
}

int koyomi(const CommandLine& line, std::FILE* out) {
  const Span span = spanOf(line, "koyomi");
  const bool withLunar = !line.has("--no-lunar");
  const std::int64_t first = dayOf(span.from);
  // TO's date is not included; a TO later in the same day still gives that day.
  const std::int64_t end = std::max(dayOf(span.to), first + 1);
  if (end - first > 36525) throw UsageError("koyomi gives at most 100 years at a time");
  if (withLunar && first < sky::kFirstLunarDay)
    throw UsageError(
        "the old calendar (旧暦) and 六曜 are given from 1844-01-01 on, by the rules of the calendar "
        "used since then; for earlier dates give --no-lunar");
  streamList<KoyomiWriter>(out, span, end - 1, [&](KoyomiWriter& writer, auto put) {
    for (std::int64_t a = first; a < end; a += kListBlockDays)
      for (const sky::KoyomiDay& d : sky::koyomiBetween(a, std::min(a + kListBlockDays, end), withLunar))
        put(writer.day(d));
  });
  return kExitDone;
}

// ---- apsides ----------------------------------------------------------------------

const std::vector<OptionSpec> kApsidesOptions = {{"--format", true}, {"--delta-t", true}, {"--output", true}};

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

int apsides(const CommandLine& line, std::FILE* out) {
  const Span span = spanOf(line, "apsides");
  if (dayOf(span.to) - dayOf(span.from) > 365243) throw UsageError("apsides lists at most 1000 years at a time");
  std::optional<double> deltaT;
  if (auto v = line.value("--delta-t")) deltaT = deltaTOption(*v);
  const LocalTime last = readingOf(secondsOf(span.to) - 1);
  streamList<ApsisWriter>(out, span, dayOf(last), [&](ApsisWriter& writer, auto put) {
    // A year at a time: a millennium takes no more memory than a year.
    for (int year = span.from.year; year <= last.year; ++year)
      for (const ApsisEvent& e : apsisEventsOfYear(year, secondsOf(span.from), secondsOf(span.to), deltaT))
        put(writer.event(e));
  });
  return kExitDone;
}

// ---- the commands ------------------------------------------------------------------

struct Command {
  const char* name;
  const char* help;
  const std::vector<OptionSpec>* options;
  int (*run)(const CommandLine& line, std::FILE* out);
};

const Command kCommands[] = {
    {"calc", kCalcHelp, &kCalcOptions, calc},         {"table", kTableHelp, &kTableOptions, table},
    {"phases", kPhasesHelp, &kPhasesOptions, phases}, {"riseset", kRiseSetHelp, &kRiseSetOptions, riseset},
    {"sky", kSkyHelp, &kSkyOptions, skyCommand},      {"terms", kTermsHelp, &kTermsOptions, terms},
    {"koyomi", kKoyomiHelp, &kKoyomiOptions, koyomi}, {"apsides", kApsidesHelp, &kApsidesOptions, apsides},
    {"eclipses", kEclipsesHelp, &kEclipsesOptions, eclipsesCommand},
};

std::string commandHelp(const Command& c) {
  const bool placed = c.run == riseset || c.run == skyCommand;
  return std::string(c.help) + kInstantsHelp + "\n" + (placed ? std::string(kPlaceHelp) + "\n" : std::string()) +
         kConventionsHelp + "\n" + kExitHelp;
}

std::string generalHelp() {
  return std::string(kGeneralHelp) + kInstantsHelp + "\n" + kConventionsHelp + "\n" + kExitHelp;
}

int dispatch(const std::vector<std::string>& args, std::FILE* out) {
  if (args.empty())
    throw UsageError(
        "a command is needed: calc, table, phases, riseset, sky, terms, koyomi or apsides (see korvel-cli --help)");
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    if (args[0] == "help" && args.size() > 1) {
      for (const Command& c : kCommands)
        if (args[1] == c.name) {
          print(out, commandHelp(c));
          return kExitDone;
        }
      throw UsageError("unknown command: \"" + args[1] +
                       "\" (calc, table, phases, riseset, sky, terms, koyomi or apsides)");
    }
    print(out, generalHelp());
    return kExitDone;
  }
  if (args[0] == "--version") {
    print(out, "korvel-cli " KORVEL_VERSION "\n");
    return kExitDone;
  }
  for (const Command& c : kCommands) {
    if (args[0] != c.name) continue;
    const CommandLine line = parseCommandLine(args, 1, *c.options);
    if (line.help) {
      print(out, commandHelp(c));
      return kExitDone;
    }
    return c.run(line, out);
  }
  throw UsageError("unknown command: \"" + args[0] +
                   "\" (calc, table, phases, riseset, sky, terms, koyomi or apsides; see korvel-cli --help)");
}

}  // namespace

int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  int status = kExitFailure;
  std::string message;
  try {
    return dispatch(args, out);
  } catch (const UsageError& e) {
    status = kExitUsage;
    message = e.what();
  } catch (const RunFailure& e) {
    message = e.what();
  } catch (const std::bad_alloc&) {
    message = "out of memory";
  } catch (const std::exception& e) {
    message = std::string("internal error: ") + e.what();
  }
  // A message must stay one line, whatever the input put into it.
  for (char& c : message)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(err, "korvel-cli: %s\n", message.c_str());
  std::fflush(err);
  return status;
}

}  // namespace korvel::cli
