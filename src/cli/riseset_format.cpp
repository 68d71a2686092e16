#include "cli/riseset_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli/ics.h"
#include "cli/json.h"
#include "cli/phases_format.h"
#include "cli/place_forms.h"
#include "core/almanac_text.h"
#include "core/calendar.h"

namespace korvel::cli {

namespace {

using sky::DayEvents;
using sky::SkyEvent;

std::string dateText(const sky::LocalTime& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

// The event's clock reading of Japan Standard Time to the second, ISO 8601.

// The angle that goes with an event: the azimuth of a rise or set, the
// altitude of a transit.
double angleOf(const SkyEvent& e) { return e.kind == sky::EventKind::Transit ? e.altitudeDeg : e.azimuthDeg; }

struct Column {
  const char* timeKey;
  const char* angleKey;
  const std::vector<SkyEvent> DayEvents::*events;
};
constexpr Column kMoonColumns[] = {
    {"moonrise", "moonrise_azimuth", &DayEvents::rises},
    {"moon_transit", "moon_transit_altitude", &DayEvents::transits},
    {"moonset", "moonset_azimuth", &DayEvents::sets},
};
constexpr Column kSunColumns[] = {
    {"sunrise", "sunrise_azimuth", &DayEvents::rises},
    {"sun_transit", "sun_transit_altitude", &DayEvents::transits},
    {"sunset", "sunset_azimuth", &DayEvents::sets},
};

// "civil_dawn-20270505-tokyo", "-2" after the date for a second that day.
std::string uidOf(const char* kind, const sky::LocalTime& date, std::size_t ordinal, const std::string& uidPlace) {
  std::string uid = std::string(kind) + "-" + uidDate(sky::daysFromCivil(date.year, date.month, date.day));
  if (ordinal > 0) {
    uid += '-';
    uid += std::to_string(ordinal + 1);
  }
  uid += '-';
  return uid + uidPlace;
}

struct IcsKind {
  const char* key;
  const char* ja;
  const char* en;
};
constexpr IcsKind kMoonRise{"moonrise", "月の出", "Moonrise"}, kMoonSet{"moonset", "月の入", "Moonset"};
constexpr IcsKind kSunRise{"sunrise", "日の出", "Sunrise"}, kSunSet{"sunset", "日の入", "Sunset"};

// The twilight's begin and end, in the order of their columns.
struct TwilightColumn {
  const char* key;      // JSON, CSV, the events' kind, the UID
  const char* heading;  // the text table's
  sky::Twilight twilight;
  bool dawn;
  const char* ja;
  const char* en;
  const char* depression;
};
constexpr TwilightColumn kTwilightColumns[] = {
    {"astronomical_dawn", "astro dawn", sky::Twilight::Astronomical, true, "天文薄明の始め", "Astronomical dawn",
     "18°"},
    {"nautical_dawn", "naut dawn", sky::Twilight::Nautical, true, "航海薄明の始め", "Nautical dawn", "12°"},
    {"civil_dawn", "civil dawn", sky::Twilight::Civil, true, "常用薄明の始め", "Civil dawn", "6°"},
    {"civil_dusk", "civil dusk", sky::Twilight::Civil, false, "常用薄明の終わり", "Civil dusk", "6°"},
    {"nautical_dusk", "naut dusk", sky::Twilight::Nautical, false, "航海薄明の終わり", "Nautical dusk", "12°"},
    {"astronomical_dusk", "astro dusk", sky::Twilight::Astronomical, false, "天文薄明の終わり", "Astronomical dusk",
     "18°"},
    {"yoake", "yoake", sky::Twilight::Yoake, true, "夜明", "Yoake (dawn)", "7°21′40″"},
    {"higure", "higure", sky::Twilight::Yoake, false, "日暮", "Higure (dusk)", "7°21′40″"},
};

const std::vector<SkyEvent>& crossingsOf(const sky::TwilightDay& day, const TwilightColumn& c) {
  return c.dawn ? day.at(c.twilight).dawns : day.at(c.twilight).dusks;
}

// The events list[from] up to list[to) (to the end, not past it), each as
// `text` gives it, `separator` between two.
template <class Text>
std::string joined(const std::vector<SkyEvent>& list, std::size_t from, std::size_t to, char separator, Text text) {
  std::string out;
  for (std::size_t i = from; i < std::min(to, list.size()); ++i) {
    if (i > from) out += separator;
    out += text(list[i]);
  }
  return out;
}

// A CSV cell: the first event (`later` false) or the further ones.
template <class Text>
std::string csvCell(const std::vector<SkyEvent>& list, bool later, Text text) {
  return "," + (later ? joined(list, 1, list.size(), ';', text) : joined(list, 0, 1, ';', text));
}

// A text cell of `width` columns: every event of the kind, "none" for none.
template <class Text>
std::string textCell(const std::vector<SkyEvent>& list, std::size_t width, Text text) {
  std::string cell = joined(list, 0, list.size(), ' ', text);
  if (cell.empty()) cell = "none";
  return "  " + cell + std::string(cell.size() < width ? width - cell.size() : 0, ' ');
}

const auto kIso = [](const SkyEvent& e) { return isoOf(e.jdUT); };
const auto kMinute = [](const SkyEvent& e) { return core::almanacTimeText(e.jdUT); };

// CSV: the first crossing of each kind, then (`later`) the further ones, ";"
// between two.
std::string twilightCells(const sky::TwilightDay& day, bool later) {
  std::string s;
  for (const TwilightColumn& c : kTwilightColumns) s += csvCell(crossingsOf(day, c), later, kIso);
  return s;
}

constexpr std::size_t kTwilightCellWidth = 10;

std::string twilightHeading() {
  std::string s;
  for (const TwilightColumn& c : kTwilightColumns)
    s += std::string("  ") + c.heading + std::string(kTwilightCellWidth - std::string_view(c.heading).size(), ' ');
  return s;
}

// Text: each crossing of the kind to the minute, "none" for none.
std::string twilightText(const sky::TwilightDay& day) {
  std::string s;
  for (const TwilightColumn& c : kTwilightColumns) s += textCell(crossingsOf(day, c), kTwilightCellWidth, kMinute);
  return s;
}

std::string twilightJson(const sky::TwilightDay& day) {
  std::string s;
  for (const TwilightColumn& c : kTwilightColumns) {
    const std::vector<SkyEvent>& list = crossingsOf(day, c);
    s += std::string(", \"") + c.key + "\": " + (list.empty() ? "null" : jsonString(isoOf(list.front().jdUT)));
  }
  return s;
}

// CSV: the first event of each kind of the columns (`later` false) or the
// further ones, ";" between two: times, then angles.
std::string csvCells(const DayEvents& day, const Column (&columns)[3], bool later) {
  const auto angle = [](const SkyEvent& e) { return fixedText(angleOf(e), 2); };
  std::string s;
  for (const Column& c : columns) s += csvCell(day.*c.events, later, kIso);
  for (const Column& c : columns) s += csvCell(day.*c.events, later, angle);
  return s;
}

// Text: each event of the kind as "09:12 (64.0)", "none" for none.
std::string textCells(const DayEvents& day, const Column (&columns)[3]) {
  const auto event = [](const SkyEvent& e) {
    const double a = angleOf(e);
    return core::almanacTimeText(e.jdUT) + " (" + (e.kind == sky::EventKind::Transit && a >= 0 ? "+" : "") +
           fixedText(a, 1) + ")";
  };
  std::string s;
  for (const Column& c : columns) s += textCell(day.*c.events, 14, event);
  return s;
}

// The JSON members of the first event of each kind.
std::string jsonMembers(const DayEvents& day, const Column (&columns)[3]) {
  std::string s;
  for (const Column& c : columns) {
    const std::vector<SkyEvent>& list = day.*c.events;
    s += std::string(", \"") + c.timeKey + "\": " + (list.empty() ? "null" : jsonString(isoOf(list.front().jdUT)));
  }
  for (const Column& c : columns) {
    const std::vector<SkyEvent>& list = day.*c.events;
    s += std::string(", \"") + c.angleKey + "\": " + (list.empty() ? "null" : jsonNumber(angleOf(list.front())));
  }
  return s;
}

// Every event of a day (the Moon's and the Sun's), in time order.
std::string jsonEvents(const DayEvents& moon, const DayEvents* sun, const sky::TwilightDay* twilight) {
  struct Named {
    const SkyEvent* event;
    const char* kind;
  };
  std::vector<Named> all;
  auto collect = [&all](const DayEvents& day, const Column(&columns)[3]) {
    for (const Column& c : columns)
      for (const SkyEvent& e : day.*c.events) all.push_back({&e, c.timeKey});
  };
  collect(moon, kMoonColumns);
  if (sun) collect(*sun, kSunColumns);
  if (twilight)
    for (const TwilightColumn& c : kTwilightColumns)
      for (const SkyEvent& e : crossingsOf(*twilight, c)) all.push_back({&e, c.key});
  std::stable_sort(all.begin(), all.end(),
                   [](const Named& a, const Named& b) { return a.event->jdUT < b.event->jdUT; });
  std::string o = "[";
  for (std::size_t i = 0; i < all.size(); ++i) {
    const SkyEvent& e = *all[i].event;
    o += std::string(i ? ", " : "") + "{\"kind\": \"" + all[i].kind + "\", \"time\": " + jsonString(isoOf(e.jdUT)) +
         (e.kind == sky::EventKind::Transit ? ", \"altitude\": " : ", \"azimuth\": ") + jsonNumber(angleOf(e)) + "}";
  }
  return o + "]";
}

// The rises and sets of a day as timed events. The UID names the event:
// its kind, its date, an ordinal for the second of a kind that day, the
// place's key.
std::string icsEvents(const IcsWriter& ics, const DayEvents& day, const IcsKind& rise, const IcsKind& set,
                      const std::string& uidPlace, const std::string& heading) {
  std::string out;
  for (const auto* group : {&day.rises, &day.sets}) {
    const IcsKind& k = group == &day.rises ? rise : set;
    for (std::size_t i = 0; i < group->size(); ++i) {
      const SkyEvent& e = (*group)[i];
      const std::string azimuth = fixedText(e.azimuthDeg, 1);
      out += ics.event(
          {uidOf(k.key, day.date, i, uidPlace), icsStartOf(e.jdUT), std::nullopt, std::string(k.ja) + " " + k.en,
           std::string(k.ja) + " " + core::instantText(sky::jstFromJdUT(e.jdUT)) + " 日本標準時、方位 " + azimuth +
               "° (" + heading + ") / " + k.en + ", azimuth " + azimuth + "° from north through east"});
    }
  }
  return out;
}

// The twilight's begins and ends as timed events, named as the rises are.
std::string icsTwilight(const IcsWriter& ics, const sky::TwilightDay& day, const std::string& uidPlace,
                        const std::string& heading) {
  std::string out;
  for (const TwilightColumn& c : kTwilightColumns) {
    const std::vector<SkyEvent>& list = crossingsOf(day, c);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const SkyEvent& e = list[i];
      out += ics.event({uidOf(c.key, day.date, i, uidPlace), icsStartOf(e.jdUT), std::nullopt,
                        std::string(c.ja) + " " + c.en,
                        std::string(c.ja) + " " + core::instantText(sky::jstFromJdUT(e.jdUT)) +
                            " 日本標準時、太陽の中心が地平線下 " + c.depression + " (" + heading + ") / " + c.en +
                            ", the Sun's centre " + c.depression + " below the horizon"});
    }
  }
  return out;
}

}  // namespace

RiseSetWriter::RiseSetWriter(PhaseFormat format, std::int64_t stampUnixSeconds, const sky::Place& place, bool withSun,
                             const sky::LocalTime& lastDate, bool withTwilight)
    : format_(format),
      place_(place),
      withSun_(withSun),
      withTwilight_(withSun && withTwilight),
      // Years of five digits widen the date: every column moves with it.
      dateWidth_(std::max<std::size_t>(10, dateText(lastDate).size())),
      csvPlace_(csvField(place.name) + "," + shortestText(place.latitudeDeg) + "," + shortestText(place.longitudeDeg)),
      jsonPlace_(placeJson(place)),
      uidPlace_(placeUid(place)) {
  if (format == PhaseFormat::Ics)
    ics_.emplace("rise and set", "月の出入り " + placeHeading(place) + " (Korvel)", stampUnixSeconds);
}

std::string RiseSetWriter::begin() const {
  switch (format_) {
    case PhaseFormat::Text: {
      std::string out = "# " + placeHeading(place_) + ", Japan Standard Time\n";
      out += "date" + std::string(dateWidth_ - 4, ' ') + "  moonrise (az)   transit (alt)   moonset (az)";
      if (withSun_) out += "    sunrise (az)    transit (alt)   sunset (az)   ";
      if (withTwilight_) out += twilightHeading();
      while (out.back() == ' ') out.pop_back();
      return out + "\n";
    }
    case PhaseFormat::Csv: {
      std::string out = "date";
      auto heading = [&](const Column(&columns)[3], const char* suffix) {
        for (const Column& c : columns) out += std::string(",") + c.timeKey + suffix;
        for (const Column& c : columns) out += std::string(",") + c.angleKey + suffix;
      };
      heading(kMoonColumns, "");
      if (withSun_) heading(kSunColumns, "");
      out += ",place,latitude,longitude";
      heading(kMoonColumns, "_2");
      if (withSun_) heading(kSunColumns, "_2");
      for (const char* suffix : {"", "_2"})
        for (const TwilightColumn& c : kTwilightColumns)
          if (withTwilight_) out += std::string(",") + c.key + suffix;
      return out + "\n";
    }
    case PhaseFormat::Json: return {};
    case PhaseFormat::Ics: return ics_->begin();
  }
  return {};
}

std::string RiseSetWriter::day(const DayEvents& moon, const DayEvents* sun, const sky::TwilightDay* twilight) {
  if (!withSun_) sun = nullptr;
  if (!withTwilight_) twilight = nullptr;
  switch (format_) {
    case PhaseFormat::Text: {
      const std::string date = dateText(moon.date);
      std::string line = date + std::string(dateWidth_ - date.size(), ' ') + textCells(moon, kMoonColumns);
      if (sun) line += textCells(*sun, kSunColumns);
      if (twilight) line += twilightText(*twilight);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      return line + "\n";
    }
    case PhaseFormat::Csv: {
      std::string out = dateText(moon.date) + csvCells(moon, kMoonColumns, false);
      if (sun) out += csvCells(*sun, kSunColumns, false);
      out += ',';
      out += csvPlace_;
      out += csvCells(moon, kMoonColumns, true);
      if (sun) out += csvCells(*sun, kSunColumns, true);
      if (twilight) out += twilightCells(*twilight, false) + twilightCells(*twilight, true);
      return out + "\n";
    }
    case PhaseFormat::Json: {
      std::string o = "{\"date\": \"" + dateText(moon.date) + "\"" + jsonMembers(moon, kMoonColumns);
      if (sun) o += jsonMembers(*sun, kSunColumns);
      if (twilight) o += twilightJson(*twilight);
      return json_.value(o + ", \"events\": " + jsonEvents(moon, sun, twilight) + ", \"place\": " + jsonPlace_ + "}");
    }
    case PhaseFormat::Ics: {
      const std::string heading = placeHeading(place_);
      std::string out = icsEvents(*ics_, moon, kMoonRise, kMoonSet, uidPlace_, heading);
      if (sun) out += icsEvents(*ics_, *sun, kSunRise, kSunSet, uidPlace_, heading);
      if (twilight) out += icsTwilight(*ics_, *twilight, uidPlace_, heading);
      return out;
    }
  }
  return {};
}

std::string RiseSetWriter::end() const {
  switch (format_) {
    case PhaseFormat::Text:
    case PhaseFormat::Csv: return {};
    case PhaseFormat::Json: return json_.end();
    case PhaseFormat::Ics: return ics_->end();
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
      out += std::string(moon ? "moon_" : "sun_") + kBodyKeys[i] + "\t" + fixedText(values[i], decimals[i]) + "\n";
    if (moon) {
      out += "moon_parallactic_angle\t" + fixedText(view.moonParallacticAngleDeg, 4) + "\n";
      out += "moon_bright_limb_angle\t" + fixedText(view.moonBrightLimbAngleDeg, 4) + "\n";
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
         ", \"delta_t\": " + jsonNumber(view.at.deltaTSeconds) + ", \"place\": " + placeJson(place) +
         ", \"moon\": " + body(view.moon, true, view) + ", \"sun\": " + body(view.sun, false, view) + "}\n";
}

}  // namespace korvel::cli
