#include "cli/eclipses_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "cli/place_forms.h"
#include "core/almanac_text.h"
#include "core/calendar.h"
#include "core/eclipse_view.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

using sky::EclipseBody;
using sky::EclipseType;

// One contact as every form writes it: its key, its Japanese name, its
// instant and the body's airless altitude and azimuth.
struct Contact {
  const char* key;
  const char* nameJa;
  std::optional<double> jdUT;
  double altitudeDeg = 0, azimuthDeg = 0;
};

std::vector<Contact> solarContacts(const sky::LocalSolarEclipse& l) {
  const char* centralBegin = l.total ? "皆既の始め" : "金環の始め";
  const char* centralEnd = l.total ? "皆既の終り" : "金環の終り";
  const auto of = [](const char* key, const char* name, const std::optional<sky::SolarContact>& c) {
    return c ? Contact{key, name, c->jdUT, c->sunAltitudeDeg, c->sunAzimuthDeg} : Contact{key, name, {}};
  };
  return {of("begin", "食の始め", l.begin), of("central_begin", centralBegin, l.centralBegin),
          of("maximum", "食の最大", l.maximum), of("central_end", centralEnd, l.centralEnd),
          of("end", "食の終り", l.end)};
}

std::vector<Contact> lunarContacts(const sky::LocalLunarEclipse& l) {
  const auto of = [](const char* key, const char* name, const std::optional<sky::LunarContact>& c) {
    return c ? Contact{key, name, c->jdUT, c->moonAltitudeDeg, c->moonAzimuthDeg} : Contact{key, name, {}};
  };
  return {of("p1", "半影食の始め", l.p1),       of("u1", "部分食の始め", l.u1), of("u2", "皆既食の始め", l.u2),
          of("maximum", "食の最大", l.maximum), of("u3", "皆既食の終り", l.u3), of("u4", "部分食の終り", l.u4),
          of("p4", "半影食の終り", l.p4)};
}

std::vector<Contact> contactsOf(const EclipseAtPlace& e) {
  if (e.solar) return solarContacts(*e.solar);
  if (e.lunar) return lunarContacts(*e.lunar);
  return {};
}

const char* horizonKey(sky::EclipseHorizon h, bool sun) {
  if (h == sky::EclipseHorizon::None) return nullptr;
  if (sun) return h == sky::EclipseHorizon::Rise ? "sunrise" : "sunset";
  return h == sky::EclipseHorizon::Rise ? "moonrise" : "moonset";
}

const char* horizonJa(sky::EclipseHorizon h, bool sun) {
  if (h == sky::EclipseHorizon::None) return "";
  if (sun) return h == sky::EclipseHorizon::Rise ? " (日出帯食)" : " (日入帯食)";
  return h == sky::EclipseHorizon::Rise ? " (月出帯食)" : " (月入帯食)";
}

sky::EclipseHorizon horizonOf(const EclipseAtPlace& e) {
  return e.solar ? e.solar->horizon : e.lunar ? e.lunar->horizon : sky::EclipseHorizon::None;
}

std::string jsonTime(const std::optional<double>& jdUT) { return jdUT ? jsonString(isoOf(*jdUT)) : "null"; }
std::string jsonOptional(const char* text) { return text ? jsonString(text) : "null"; }

// ---- text ---------------------------------------------------------------------------

std::string textBlock(const EclipseAtPlace& e) {
  const bool sun = e.eclipse.body == EclipseBody::Sun;
  std::string out = core::almanacDateTimeText(e.eclipse.greatestJdUT) + "  " + core::eclipseKindText(e.eclipse) + "\n";
  for (const Contact& c : contactsOf(e)) {
    if (!c.jdUT) continue;
    // The names are 4 to 6 characters of two columns each: the times line up.
    std::string name = c.nameJa;
    name.append(static_cast<std::size_t>(12 - 2 * static_cast<int>(name.size() / 3)), ' ');
    char figures[96];
    std::snprintf(figures, sizeof figures, "  %s %6.1f°  方位 %5.1f°\n", sun ? "太陽高度" : "月高度", c.altitudeDeg,
                  c.azimuthDeg);
    out += "  ";
    out += name;
    out += "  ";
    out += core::secondTimeText(*c.jdUT);
    out += figures;
  }
  if (e.solar && e.solar->eclipsed)
    out += "  食分 " + fixedText(e.solar->magnitude, 3) + "  面積比 " + fixedText(e.solar->obscuration, 3) + "\n";
  if (e.lunar)
    out += "  本影食分 " + fixedText(e.lunar->umbralMagnitude, 3) + "  半影食分 " +
           fixedText(e.lunar->penumbralMagnitude, 3) + "\n";
  if (const auto why = notSeenReason(e)) {
    out += "  見えない: " + *why + "\n";
  } else {
    out += std::string("  見える") + horizonJa(horizonOf(e), sun) + "\n";
  }
  return out;
}

// ---- CSV ----------------------------------------------------------------------------

constexpr const char* kCsvHeading =
    "kind,type,greatest,seen,sunrise_or_sunset,begin,central_begin,maximum,central_end,end,magnitude,obscuration,"
    "sun_altitude,sun_azimuth,p1,u1,u2,u3,u4,p4,umbral_magnitude,penumbral_magnitude,moon_altitude,"
    "not_seen_reason,place,latitude,longitude\n";

std::string csvTime(const std::optional<double>& jdUT) { return jdUT ? isoOf(*jdUT) : std::string(); }

std::string csvSolar(const sky::LocalSolarEclipse& l) {
  std::string o;
  for (const Contact& c : solarContacts(l)) o += csvTime(c.jdUT) + ",";
  if (!l.eclipsed) return o + ",,,,,,,,,,,,,";
  o += shortestText(l.magnitude) + "," + shortestText(l.obscuration) + ",";
  o += shortestText(l.maximum->sunAltitudeDeg) + "," + shortestText(l.maximum->sunAzimuthDeg) + ",";
  return o + ",,,,,,,,,";
}

std::string csvLunar(const sky::LocalLunarEclipse& l) {
  std::string o = ",,,,,,,,,";
  for (const Contact& c : lunarContacts(l))
    if (std::string(c.key) != "maximum") o += csvTime(c.jdUT) + ",";
  o += shortestText(l.umbralMagnitude) + "," + shortestText(l.penumbralMagnitude) + ",";
  return o + (l.maximum ? shortestText(l.maximum->moonAltitudeDeg) : std::string()) + ",";
}

std::string csvRow(const EclipseAtPlace& e, const sky::Place& place) {
  const bool sun = e.eclipse.body == EclipseBody::Sun;
  std::string o = sun ? "solar," : "lunar,";
  o += eclipseTypeKey(e.eclipse.type);
  o += ',';
  o += isoOf(e.eclipse.greatestJdUT);
  o += e.seen() ? ",true," : ",false,";
  if (const char* h = horizonKey(horizonOf(e), sun)) o += h;
  o += ",";
  if (e.solar) o += csvSolar(*e.solar);
  if (e.lunar) o += csvLunar(*e.lunar);
  o += csvField(notSeenReason(e).value_or(""));
  o += ',';
  o += csvField(place.name);
  o += ',';
  o += shortestText(place.latitudeDeg);
  o += ',';
  o += shortestText(place.longitudeDeg);
  o += '\n';
  return o;
}

// ---- JSON ---------------------------------------------------------------------------

std::string jsonSolar(const sky::LocalSolarEclipse& l) {
  std::string o = "{\"seen\": ";
  o += l.seen ? "true" : "false";
  for (const Contact& c : solarContacts(l)) o += std::string(", \"") + c.key + "\": " + jsonTime(c.jdUT);
  const auto number = [&](double v) { return l.eclipsed ? jsonNumber(v) : std::string("null"); };
  o += ", \"magnitude\": " + number(l.magnitude) + ", \"obscuration\": " + number(l.obscuration);
  o += ", \"sun_altitude\": " + (l.maximum ? jsonNumber(l.maximum->sunAltitudeDeg) : std::string("null"));
  o += ", \"sun_azimuth\": " + (l.maximum ? jsonNumber(l.maximum->sunAzimuthDeg) : std::string("null"));
  o += ", \"sunrise_or_sunset\": " + jsonOptional(horizonKey(l.horizon, true));
  if (l.maximum) {
    o += ", \"position_angle\": " + jsonNumber(l.maximum->positionAngleFromNorthDeg);
    o += ", \"position_angle_from_zenith\": " + jsonNumber(l.maximum->positionAngleFromZenithDeg);
  }
  return o;
}

std::string jsonLunar(const sky::LocalLunarEclipse& l) {
  std::string o = "{\"seen\": ";
  o += l.seen ? "true" : "false";
  std::string altitudes = "{";
  for (const Contact& c : lunarContacts(l)) {
    o += std::string(", \"") + c.key + "\": " + jsonTime(c.jdUT);
    if (altitudes.size() > 1) altitudes += ", ";
    altitudes += std::string("\"") + c.key + "\": " + (c.jdUT ? jsonNumber(c.altitudeDeg) : std::string("null"));
  }
  o += ", \"umbral_magnitude\": " + jsonNumber(l.umbralMagnitude);
  o += ", \"penumbral_magnitude\": " + jsonNumber(l.penumbralMagnitude);
  o += ", \"moon_altitude\": " + altitudes + "}";
  o += ", \"moonrise_or_moonset\": " + jsonOptional(horizonKey(l.horizon, false));
  return o;
}

std::string jsonObject(const EclipseAtPlace& e, const std::string& place) {
  std::string o = "{\"kind\": ";
  o += e.eclipse.body == EclipseBody::Sun ? "\"solar\"" : "\"lunar\"";
  o += ", \"type\": " + jsonString(eclipseTypeKey(e.eclipse.type));
  o += ", \"greatest\": " + jsonString(isoOf(e.eclipse.greatestJdUT));
  o += ", \"trusted\": ";
  o += e.eclipse.trusted ? "true" : "false";
  o += ", \"place\": " + place + ", \"local\": ";
  o += e.solar ? jsonSolar(*e.solar) : jsonLunar(*e.lunar);
  const std::optional<std::string> why = notSeenReason(e);
  o += ", \"not_seen_reason\": " + (why ? jsonString(*why) : std::string("null")) + "}}";
  return o;
}

// ---- iCalendar ----------------------------------------------------------------------

std::string icsDescription(const EclipseAtPlace& e) {
  std::string d;
  for (const Contact& c : contactsOf(e)) {
    if (!c.jdUT) continue;
    if (!d.empty()) d += "\n";
    d += std::string(c.nameJa) + " " + core::secondTimeText(*c.jdUT);
  }
  if (e.solar) d += "\n食分 " + fixedText(e.solar->magnitude, 3);
  if (e.lunar) d += "\n本影食分 " + fixedText(e.lunar->umbralMagnitude, 3);
  return d;
}

}  // namespace

const char* eclipseTypeKey(EclipseType type) {
  switch (type) {
    case EclipseType::Total: return "total";
    case EclipseType::Annular: return "annular";
    case EclipseType::Hybrid: return "hybrid";
    case EclipseType::Partial: return "partial";
    case EclipseType::Penumbral: return "penumbral";
  }
  return "";
}

std::optional<std::string> notSeenReason(const EclipseAtPlace& e) {
  if (e.seen()) return std::nullopt;
  if (e.solar && !e.solar->eclipsed) return "no eclipse at this place";
  return e.solar ? "the Sun is below the horizon" : "the Moon is below the horizon";
}

EclipseWriter::EclipseWriter(PhaseFormat format, std::int64_t stampUnixSeconds, const sky::Place& place)
    : format_(format), place_(place) {
  if (format == PhaseFormat::Ics)
    ics_.emplace("eclipses", "日食・月食 " + placeHeading(place) + " (Korvel)", stampUnixSeconds);
}

std::string EclipseWriter::begin() const {
  switch (format_) {
    case PhaseFormat::Text: return "# " + placeHeading(place_) + ", Japan Standard Time\n";
    case PhaseFormat::Csv: return kCsvHeading;
    case PhaseFormat::Ics: return ics_->begin();
    default: return {};
  }
}

std::string EclipseWriter::eclipse(const EclipseAtPlace& e) {
  switch (format_) {
    case PhaseFormat::Text: return "\n" + textBlock(e);
    case PhaseFormat::Csv: return csvRow(e, place_);
    case PhaseFormat::Json: return json_.value(jsonObject(e, placeJson(place_)));
    case PhaseFormat::Ics: {
      if (!e.seen()) return {};
      const std::vector<Contact> contacts = contactsOf(e);
      const Contact& first = e.solar ? contacts[0] : (e.lunar->u1 ? contacts[1] : contacts[0]);
      const double start = first.jdUT.value_or(e.eclipse.greatestJdUT);
      std::string uid = e.eclipse.body == EclipseBody::Sun ? "solar-eclipse-" : "lunar-eclipse-";
      uid += uidDate(sky::jstDayOf(e.eclipse.greatestJdUT)) + "-" + placeUid(place_);
      return ics_->event({uid, icsStartOf(start), std::nullopt,
                          core::eclipseKindText(e.eclipse) + " " + eclipseTypeKey(e.eclipse.type) +
                              (e.eclipse.body == EclipseBody::Sun ? " solar eclipse" : " lunar eclipse"),
                          icsDescription(e)});
    }
  }
  return {};
}

std::string EclipseWriter::end() const {
  switch (format_) {
    case PhaseFormat::Json: return json_.end();
    case PhaseFormat::Ics: return ics_->end();
    default: return {};
  }
}

}  // namespace korvel::cli
