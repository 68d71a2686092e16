#include "cli/eclipses_command.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/eclipses_format.h"
#include "cli/sink.h"
#include "core/calendar.h"
#include "core/phases.h"
#include "sky/eclipses.h"
#include "sky/places.h"
#include "sky/time.h"

namespace korvel::cli {

const char* const kEclipsesHelp =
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
    "  korvel-cli eclipses 2026-01-01 2036-01-01\n"
    "  korvel-cli eclipses 2030-01-01 --place sapporo --kind solar --format json\n"
    "  korvel-cli eclipses 2026-01-01 2031-01-01 --format ics --output eclipses.ics\n"
    "\n"
    "Places: a prefecture or its capital, in Japanese or in Latin letters (東京, 東京都, tokyo,\n"
    "大阪府, 大阪, osaka, 札幌, sapporo, hokkaido; tokyo is the almanac's Tokyo, the former Tokyo\n"
    "Observatory at Azabudai), or LAT,LON with an optional ,NAME: decimal degrees, north and\n"
    "east positive or with N/S and E/W after the number (35.6581,139.7414 or 43.06N,141.35E,札幌).\n"
    "\n";

const std::vector<OptionSpec> kEclipsesOptions = {
    {"--place", true}, {"--kind", true}, {"--format", true}, {"--delta-t", true}, {"--output", true}};

namespace {

using core::LocalTime;

// The span, its form and where it goes.
struct EclipseSpan {
  LocalTime from, to;
  bool cut = false;  // TO lay beyond the last instant korvel-cli computes
  PhaseFormat format = PhaseFormat::Text;
  std::string output;
  unsigned kinds = sky::kAllEclipses;
  sky::Place place;
  std::optional<double> deltaT;
};

sky::Place placeOf(const CommandLine& line) {
  const auto given = line.value("--place");
  if (!given) return sky::almanacTokyo();
  std::string error;
  if (std::optional<sky::Place> place = sky::parsePlace(*given, &error)) return *place;
  throw UsageError("--place: " + error);
}

unsigned kindsOf(const CommandLine& line) {
  const auto kind = line.value("--kind");
  if (!kind) return sky::kAllEclipses;
  if (*kind == "solar") return sky::kSolarEclipses;
  if (*kind == "lunar") return sky::kLunarEclipses;
  throw UsageError("unknown --kind: \"" + *kind + "\" (solar or lunar)");
}

std::optional<double> deltaTOf(const CommandLine& line) {
  const auto text = line.value("--delta-t");
  if (!text) return std::nullopt;
  const double v = finiteNumber(*text, "--delta-t");
  if (std::fabs(v) > core::kMaxFixedDeltaT)
    throw UsageError("--delta-t needs a number of seconds from -1000000000 to 1000000000: \"" + *text + "\"");
  return v;
}

std::int64_t dayOf(const LocalTime& t) { return sky::daysFromCivil(t.year, t.month, t.day); }

void spanInstants(const CommandLine& line, EclipseSpan& span) {
  const std::vector<LocalTime> instants = parseInstants(line.operands);
  if (instants.empty()) throw UsageError("an instant FROM is needed (see korvel-cli eclipses --help)");
  if (instants.size() > 2) throw UsageError("eclipses takes FROM and at most TO");
  span.from = instants[0];
  span.to = instants.size() == 2 ? instants[1] : core::oneYearFrom(instants[0]);
  if (secondsOf(span.to) <= secondsOf(span.from)) throw UsageError("TO must come after FROM");
  if (dayOf(span.to) - dayOf(span.from) > 365243) throw UsageError("eclipses lists at most 1000 years at a time");
  const std::int64_t last = secondsOf(core::lastComputableInstant());
  if (secondsOf(span.to) > last + 1) {
    span.to = readingOf(last + 1);
    span.cut = true;
  }
}

EclipseSpan spanOf(const CommandLine& line) {
  EclipseSpan span;
  spanInstants(line, span);
  const std::string formatName = line.value("--format").value_or("text");
  const auto format = phaseFormatNamed(formatName);
  if (!format) throw UsageError("unknown --format: \"" + formatName + "\" (text, csv, json or ics)");
  span.format = *format;
  span.output = line.value("--output").value_or("-");
  if (span.output.empty()) throw UsageError("--output needs a file name or -");
  span.kinds = kindsOf(line);
  span.place = placeOf(line);
  span.deltaT = deltaTOf(line);
  return span;
}

// DTSTAMP of the calendar: SOURCE_DATE_EPOCH for reproducible files, else now.
std::int64_t calendarStampNow() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch)
    return wholeNumber(epoch, "SOURCE_DATE_EPOCH", 0, kLastIcsUnixSeconds);
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The eclipse at the place, as the writer takes it.
EclipseAtPlace atPlace(const sky::Eclipse& e, const EclipseSpan& span) {
  const sky::Observer where{span.place.latitudeDeg, span.place.longitudeDeg, 0};
  EclipseAtPlace out{e, std::nullopt, std::nullopt};
  if (e.body == sky::EclipseBody::Sun) {
    out.solar = sky::localSolarEclipse(e, where, span.deltaT);
  } else {
    out.lunar = sky::localLunarEclipse(e, where, span.deltaT);
  }
  return out;
}

// Writes the eclipses whose greatest eclipse, rounded to the second, lies in
// the span, as they are found.
void writeEclipses(const EclipseSpan& span, EclipseWriter& writer, OutputSink& sink) {
  const std::int64_t from = secondsOf(span.from), to = secondsOf(span.to);
  const double second = 1.0 / 86400.0;
  sky::forEachEclipse(sky::jdUTFromJst(span.from) - second, sky::jdUTFromJst(span.to) + second, span.kinds, span.deltaT,
                      [&](const sky::Eclipse& e) {
                        const std::int64_t s = sky::jstSecondsFromJdUT(e.greatestJdUT);
                        if (s >= from && s < to) sink.write(writer.eclipse(atPlace(e, span)));
                        return true;
                      });
}

}  // namespace

int eclipsesCommand(const CommandLine& line, std::FILE* out) {
  const EclipseSpan span = spanOf(line);
  if (span.format == PhaseFormat::Ics) requireIcsDays(dayOf(readingOf(secondsOf(span.to) - 1)));
  EclipseWriter writer(span.format, span.place, span.format == PhaseFormat::Ics ? calendarStampNow() : 0);
  OutputSink sink(out, span.output);
  sink.write(writer.begin());
  writeEclipses(span, writer, sink);
  sink.write(writer.end());
  if (span.cut)
    sink.finishCutShort("the list stops at " + instantText(core::lastComputableInstant()) +
                        ", the end of the range korvel-cli computes");
  sink.finish();
  return kExitDone;
}

}  // namespace korvel::cli
