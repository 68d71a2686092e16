#include "cli/place_forms.h"

#include <cmath>
#include <cstdio>

#include "cli/json.h"
#include "core/calendar.h"
#include "sky/time.h"

namespace korvel::cli {

std::string fixedText(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

std::string placeHeading(const sky::Place& p) {
  std::string where = p.latitudeDeg < 0 ? "S " : "N ";
  where += fixedText(std::fabs(p.latitudeDeg), 4);
  where += p.longitudeDeg < 0 ? ", W " : ", E ";
  where += fixedText(std::fabs(p.longitudeDeg), 4);
  return p.name.empty() ? where : p.name + " (" + where + ")";
}

std::string placeJson(const sky::Place& p) {
  std::string o = "{\"name\": ";
  o += p.name.empty() ? std::string("null") : jsonString(p.name);
  o += ", \"latitude\": " + jsonNumber(p.latitudeDeg) + ", \"longitude\": " + jsonNumber(p.longitudeDeg) + "}";
  return o;
}

std::string placeUid(const sky::Place& p) {
  if (!p.key.empty()) return p.key;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.5f_%.5f", p.latitudeDeg, p.longitudeDeg);
  return buf;
}

std::string isoOf(double jdUT) { return core::isoText(sky::jstFromJdUT(jdUT)); }

std::int64_t icsStartOf(double jdUT) { return sky::jstSecondsFromJdUT(jdUT) - sky::kJstOffsetSeconds; }

std::string uidDate(std::int64_t day) {
  const sky::LocalTime t = sky::civilFromDays(day);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.year, t.month, t.day);
  return buf;
}

}  // namespace korvel::cli
