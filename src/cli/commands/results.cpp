#include "cli/commands/results.h"

#include "astro/textform.h"
#include "cli/args.h"
#include "cli/json.h"

namespace korvel::cli {

using core::LocalTime;
using core::ResultTexts;

std::string noNewMoon(const LocalTime& instant) {
  return "no new moon found before " + core::instantText(instant) + " within the range korvel-cli computes (from " +
         core::instantText(core::firstComputableInstant()) + ")";
}

namespace {

std::string jsonText(const std::string& text) { return text.empty() ? "null" : jsonString(text); }

}  // namespace

const ResultField kResultFields[11] = {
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

std::string resultObject(const core::Calculation& calculation, const std::optional<LocalTime>& newMoon,
                         bool withNewMoon) {
  const core::InstantState& st = calculation.state();
  const ResultTexts& texts = calculation.texts();
  const sky::ProgramValues& v = calculation.values();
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
  std::string json = "{\"instant\": " + jsonString(isoText(readingOf(secondsOf(calculation.instant()))));
  for (const auto& [key, value] : numbers) json += std::string(", \"") + key + "\": " + value;
  if (withNewMoon) json += ", \"new_moon\": " + (newMoon ? jsonString(isoText(*newMoon)) : std::string("null"));
  json += ", \"text\": {";
  for (const ResultField& r : kResultFields)
    json += std::string(&r == kResultFields ? "" : ", ") + "\"" + r.key + "\": " + jsonText(texts.*r.text);
  return json + "}}";
}

}  // namespace korvel::cli
