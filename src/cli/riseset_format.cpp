#include "cli/riseset_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli/ics.h"
#include "cli/json.h"
#include "cli/phases_format.h"
#include "core/calendar.h"

namespace korvel::cli {

namespace {

using sky::DayEvents;
using sky::SkyEvent;

std::string fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string dateText(const sky::LocalTime& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

// The event's clock reading of Japan Standard Time to the second, ISO 8601.
std::string isoOf(const SkyEvent& e) { return core::isoText(sky::jstFromJdUT(e.jdUT)); }

// "23:16": the minute of the day, rounded as the almanac rounds.
std::string minuteText(const DayEvents& day, const SkyEvent& e) {
  const double minutes = (e.jdUT - sky::jdUTFromJst(day.date)) * 1440.0;
  const int m = static_cast<int>(std::clamp(std::lround(minutes), 0L, 1440L));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", m / 60, m % 60);
  return buf;
}

// The angle that goes with an event: the azimuth of a rise or set, the
// altitude of a transit.
double angleOf(const SkyEvent& e) { return e.kind == sky::EventKind::Transit ? e.altitudeDeg : e.azimuthDeg; }

struct Column {
  const char* timeKey;
  const char* angleKey;
  const SkyEvent* (DayEvents::*pick)() const;
};
constexpr Column kMoonColumns[] = {
    {"moonrise", "moonrise_azimuth", &DayEvents::rise},
    {"moon_transit", "moon_transit_altitude", &DayEvents::transit},
    {"moonset", "moonset_azimuth", &DayEvents::set},
};
constexpr Column kSunColumns[] = {
    {"sunrise", "sunrise_azimuth", &DayEvents::rise},
    {"sun_transit", "sun_transit_altitude", &DayEvents::transit},
    {"sunset", "sunset_azimuth", &DayEvents::set},
};

std::string placeHeading(const sky::Place& p) {
  const std::string where = std::string(p.latitudeDeg < 0 ? "S " : "N ") + fixed(std::fabs(p.latitudeDeg), 4) + ", " +
                            (p.longitudeDeg < 0 ? "W " : "E ") + fixed(std::fabs(p.longitudeDeg), 4);
  return p.name.empty() ? where : p.name + " (" + where + ")";
}

std::string jsonPlace(const sky::Place& p) {
  return "{\"name\": " + (p.name.empty() ? std::string("null") : jsonString(p.name)) +
         ", \"latitude\": " + jsonNumber(p.latitudeDeg) + ", \"longitude\": " + jsonNumber(p.longitudeDeg) + "}";
}

std::int64_t unixSecondsOf(double jdUT) { return std::llround((jdUT - sky::kUnixEpochJd) * 86400.0); }

}  // namespace

std::string riseSetText(const RiseSetDays& days) {
  std::string out = "# " + placeHeading(days.place) + ", Japan Standard Time\n";
  // Years of five digits widen the date: every column moves with it.
  std::size_t width = 10;
  for (const DayEvents& d : days.moon) width = std::max(width, dateText(d.date).size());
  out += "date" + std::string(width - 4, ' ') + "  moonrise (az)   transit (alt)   moonset (az)";
  if (days.sun) out += "    sunrise (az)    transit (alt)   sunset (az)";
  out += "\n";
  auto cells = [](const DayEvents& day, const Column(&columns)[3]) {
    std::string s;
    for (const Column& c : columns) {
      const SkyEvent* e = (day.*c.pick)();
      std::string cell = "none";
      if (e) {
        const double a = angleOf(*e);
        cell =
            minuteText(day, *e) + " (" + (e->kind == sky::EventKind::Transit && a >= 0 ? "+" : "") + fixed(a, 1) + ")";
      }
      s += "  " + cell + std::string(cell.size() < 14 ? 14 - cell.size() : 0, ' ');
    }
    return s;
  };
  for (std::size_t i = 0; i < days.moon.size(); ++i) {
    const std::string date = dateText(days.moon[i].date);
    std::string line = date + std::string(width - date.size(), ' ') + cells(days.moon[i], kMoonColumns);
    if (days.sun) line += cells((*days.sun)[i], kSunColumns);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

std::string riseSetCsv(const RiseSetDays& days) {
  std::string out = "date";
  auto heading = [&](const Column(&columns)[3]) {
    for (const Column& c : columns) out += std::string(",") + c.timeKey;
    for (const Column& c : columns) out += std::string(",") + c.angleKey;
  };
  heading(kMoonColumns);
  if (days.sun) heading(kSunColumns);
  out += ",place,latitude,longitude\n";
  // A name with a comma or a quote goes in quotes.
  std::string name = days.place.name;
  if (name.find_first_of(",\"\r\n") != std::string::npos) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    name = quoted + "\"";
  }
  const std::string place =
      name + "," + shortestText(days.place.latitudeDeg) + "," + shortestText(days.place.longitudeDeg);
  auto row = [](const DayEvents& day, const Column(&columns)[3]) {
    std::string s;
    for (const Column& c : columns) {
      const SkyEvent* e = (day.*c.pick)();
      s += ',';
      if (e) s += isoOf(*e);
    }
    for (const Column& c : columns) {
      const SkyEvent* e = (day.*c.pick)();
      s += ',';
      if (e) s += fixed(angleOf(*e), 2);
    }
    return s;
  };
  for (std::size_t i = 0; i < days.moon.size(); ++i) {
    out += dateText(days.moon[i].date) + row(days.moon[i], kMoonColumns);
    if (days.sun) out += row((*days.sun)[i], kSunColumns);
    out += ',';
    out += place;
    out += '\n';
  }
  return out;
}

std::string riseSetJson(const RiseSetDays& days) {
  const std::string place = jsonPlace(days.place);
  auto members = [](const DayEvents& day, const Column(&columns)[3]) {
    std::string s;
    for (const Column& c : columns) {
      const SkyEvent* e = (day.*c.pick)();
      s += std::string(", \"") + c.timeKey + "\": " + (e ? jsonString(isoOf(*e)) : std::string("null"));
    }
    for (const Column& c : columns) {
      const SkyEvent* e = (day.*c.pick)();
      s += std::string(", \"") + c.angleKey + "\": " + (e ? jsonNumber(angleOf(*e)) : std::string("null"));
    }
    return s;
  };
  return jsonArrayLines(days.moon.size(), [&](std::size_t i) {
    std::string o = "{\"date\": \"" + dateText(days.moon[i].date) + "\"" + members(days.moon[i], kMoonColumns);
    if (days.sun) o += members((*days.sun)[i], kSunColumns);
    return o + ", \"place\": " + place + "}";
  });
}

std::string riseSetIcs(const RiseSetDays& days, std::int64_t stampUnixSeconds) {
  const std::string stamp = icsUtcStamp(stampUnixSeconds);
  char where[64];
  std::snprintf(where, sizeof where, "%+.5f%+.5f", days.place.latitudeDeg, days.place.longitudeDeg);
  std::string out = icsCalendarBegin("rise and set", "月の出入り " + placeHeading(days.place) + " (Korvel)");
  auto line = [&out](std::string_view s) { out += foldIcsLine(s); };
  struct Kind {
    const char* key;
    const char* ja;
    const char* en;
  };
  auto events = [&](const std::vector<DayEvents>& list, const Kind& rise, const Kind& set) {
    for (const DayEvents& day : list) {
      for (const auto* group : {&day.rises, &day.sets}) {
        const Kind& k = group == &day.rises ? rise : set;
        for (const SkyEvent& e : *group) {
          const std::string start = icsUtcStamp(unixSecondsOf(e.jdUT));
          const std::string azimuth = fixed(e.azimuthDeg, 1);
          line("BEGIN:VEVENT");
          line(std::string("UID:") + k.key + "-" + start + where + "@korvel");
          line("DTSTAMP:" + stamp);
          line("DTSTART:" + start);
          line("SUMMARY:" + icsText(std::string(k.ja) + " " + k.en));
          line("DESCRIPTION:" + icsText(std::string(k.ja) + " " + core::instantText(sky::jstFromJdUT(e.jdUT)) +
                                        " 日本標準時、方位 " + azimuth + "° (" + placeHeading(days.place) + ") / " +
                                        k.en + ", azimuth " + azimuth + "° from north through east"));
          line("TRANSP:TRANSPARENT");
          line("END:VEVENT");
        }
      }
    }
  };
  events(days.moon, {"moonrise", "月の出", "Moonrise"}, {"moonset", "月の入", "Moonset"});
  if (days.sun) events(*days.sun, {"sunrise", "日の出", "Sunrise"}, {"sunset", "日の入", "Sunset"});
  line("END:VCALENDAR");
  return out;
}

std::string formatRiseSet(PhaseFormat format, const RiseSetDays& days, std::int64_t stampUnixSeconds) {
  switch (format) {
    case PhaseFormat::Text: return riseSetText(days);
    case PhaseFormat::Csv: return riseSetCsv(days);
    case PhaseFormat::Json: return riseSetJson(days);
    case PhaseFormat::Ics: return riseSetIcs(days, stampUnixSeconds);
  }
  return {};
}

namespace {

struct BodyFields {
  double altitude, refracted, azimuth, ra, dec, distance;
};

BodyFields fieldsOf(const sky::BodyView& b, bool moon) {
  const sky::Horizontal& h = b.topocentric;
  return {h.altitudeDeg,         b.altitudeRefractedDeg, h.azimuthFromNorthDeg,
          h.rightAscensionHours, h.declinationDeg,       moon ? h.distanceKm : h.distanceKm / 149597870.7};
}

constexpr const char* kBodyKeys[] = {"altitude",        "altitude_refracted", "azimuth",
                                     "right_ascension", "declination",        "distance"};

}  // namespace

std::string skyText(const sky::Place& place, const sky::SkyView& view) {
  std::string out = "instant\t" + core::isoText(sky::jstFromJdUT(view.at.jdUT)) + "\n";
  out += "place\t" + placeHeading(place) + "\n";
  out += "delta_t\t" + shortestText(view.at.deltaTSeconds) + "\n";
  for (int moon = 1; moon >= 0; --moon) {
    const BodyFields f = fieldsOf(moon ? view.moon : view.sun, moon);
    const double values[] = {f.altitude, f.refracted, f.azimuth, f.ra, f.dec, f.distance};
    const int decimals[] = {4, 4, 4, 6, 4, moon ? 1 : 8};
    for (int i = 0; i < 6; ++i)
      out += std::string(moon ? "moon_" : "sun_") + kBodyKeys[i] + "\t" + fixed(values[i], decimals[i]) + "\n";
    if (moon) {
      out += "moon_parallactic_angle\t" + fixed(view.moonParallacticAngleDeg, 4) + "\n";
      out += "moon_bright_limb_angle\t" + fixed(view.moonBrightLimbAngleDeg, 4) + "\n";
    }
  }
  return out;
}

std::string skyJson(const sky::Place& place, const sky::SkyView& view) {
  auto body = [](const sky::BodyView& b, bool moon, const sky::SkyView& v) {
    const BodyFields f = fieldsOf(b, moon);
    const double values[] = {f.altitude, f.refracted, f.azimuth, f.ra, f.dec, f.distance};
    std::string s = "{";
    for (int i = 0; i < 6; ++i) s += std::string(i ? ", \"" : "\"") + kBodyKeys[i] + "\": " + jsonNumber(values[i]);
    if (moon)
      s += ", \"parallactic_angle\": " + jsonNumber(v.moonParallacticAngleDeg) +
           ", \"bright_limb_angle\": " + jsonNumber(v.moonBrightLimbAngleDeg);
    return s + "}";
  };
  return "{\"instant\": " + jsonString(core::isoText(sky::jstFromJdUT(view.at.jdUT))) +
         ", \"delta_t\": " + jsonNumber(view.at.deltaTSeconds) + ", \"place\": " + jsonPlace(place) +
         ", \"moon\": " + body(view.moon, true, view) + ", \"sun\": " + body(view.sun, false, view) + "}\n";
}

}  // namespace korvel::cli
