#include "cli/apsides_format.h"

#include <cmath>
#include <cstdio>

#include "cli/place_forms.h"
#include "core/almanac_text.h"
#include "core/calendar.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

const char* nameJa(ApsisKind kind) {
  switch (kind) {
    case ApsisKind::Perigee: return "近地点";
    case ApsisKind::Apogee: return "遠地点";
    case ApsisKind::LargestFullMoon: return "最大の満月";
    case ApsisKind::SmallestFullMoon: return "最小の満月";
  }
  return "";
}

const char* nameEn(ApsisKind kind) {
  switch (kind) {
    case ApsisKind::Perigee: return "Perigee";
    case ApsisKind::Apogee: return "Apogee";
    case ApsisKind::LargestFullMoon: return "Largest full moon of the year";
    case ApsisKind::SmallestFullMoon: return "Smallest full moon of the year";
  }
  return "";
}

// "356,740": kilometres to the whole, thousands apart.
std::string kmText(double km) {
  const std::string digits = std::to_string(std::llround(km));
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

const char* apsisKey(ApsisKind kind) {
  switch (kind) {
    case ApsisKind::Perigee: return "perigee";
    case ApsisKind::Apogee: return "apogee";
    case ApsisKind::LargestFullMoon: return "largest_full_moon";
    case ApsisKind::SmallestFullMoon: return "smallest_full_moon";
  }
  return "";
}

ApsisWriter::ApsisWriter(PhaseFormat format, std::int64_t stampUnixSeconds) : format_(format) {
  if (format == PhaseFormat::Ics) ics_.emplace("apsides", "近地点・遠地点 (Korvel)", stampUnixSeconds);
}

std::string ApsisWriter::begin() const {
  switch (format_) {
    case PhaseFormat::Csv: return "kind,time,distance_km,apparent_diameter_deg\n";
    case PhaseFormat::Ics: return ics_->begin();
    default: return {};
  }
}

std::string ApsisWriter::event(const ApsisEvent& e) {
  const std::string key = apsisKey(e.kind);
  switch (format_) {
    case PhaseFormat::Text: {
      std::string line = core::almanacDateTimeText(e.jdUT) + "  " + nameJa(e.kind);
      // The names take 6 or 10 columns: the distances line up.
      line += std::string(e.apparentDiameterDeg ? 2 : 6, ' ');
      char distance[32];
      std::snprintf(distance, sizeof distance, "%7s km", kmText(e.distanceKm).c_str());
      line += distance;
      if (e.apparentDiameterDeg) line += "  " + core::arcMinutesText(*e.apparentDiameterDeg);
      return line + "\n";
    }
    case PhaseFormat::Csv:
      return key + "," + isoOf(e.jdUT) + "," + shortestText(e.distanceKm) + "," +
             (e.apparentDiameterDeg ? shortestText(*e.apparentDiameterDeg) : std::string()) + "\n";
    case PhaseFormat::Json: {
      std::string o = "{\"kind\": " + jsonString(key) + ", \"time\": " + jsonString(isoOf(e.jdUT)) +
                      ", \"distance_km\": " + jsonNumber(e.distanceKm);
      if (e.apparentDiameterDeg) o += ", \"apparent_diameter_deg\": " + jsonNumber(*e.apparentDiameterDeg);
      return json_.value(o + "}");
    }
    case PhaseFormat::Ics: {
      // The UID names the event by what it is and its date, not its
      // computed second: it stays under another Delta-T.
      std::string uid = key;
      for (char& c : uid)
        if (c == '_') c = '-';
      std::string description = "地心距離 " + kmText(e.distanceKm) + " km";
      if (e.apparentDiameterDeg) description += ", 視直径 " + core::arcMinutesText(*e.apparentDiameterDeg);
      return ics_->event({uid + "-" + uidDate(sky::jstDayOf(e.jdUT)), icsStartOf(e.jdUT), std::nullopt,
                          std::string(nameJa(e.kind)) + " " + nameEn(e.kind), description});
    }
  }
  return {};
}

std::string ApsisWriter::end() const {
  switch (format_) {
    case PhaseFormat::Json: return json_.end();
    case PhaseFormat::Ics: return ics_->end();
    default: return {};
  }
}

}  // namespace korvel::cli
