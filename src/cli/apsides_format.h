// The Moon's perigees and apogees and the year's largest and smallest full
// moons written for people and for scripts: aligned text, CSV, JSON and an
// iCalendar file of timed events, each written piece by piece.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/ics.h"
#include "cli/json.h"
#include "cli/phases_format.h"

namespace korvel::cli {

// What a line of the list is.
enum class ApsisKind { Perigee, Apogee, LargestFullMoon, SmallestFullMoon };

struct ApsisEvent {
  ApsisKind kind = ApsisKind::Perigee;
  double jdUT = 0;
  double distanceKm = 0;
  std::optional<double> apparentDiameterDeg;  // the full moons
};

// "perigee", "apogee", "largest_full_moon", "smallest_full_moon".
const char* apsisKey(ApsisKind kind);

// Text "2026-12-24 10:28  最大の満月  356,740 km  33′29″" (the almanac's
// minute; the diameter to the arcsecond); CSV kind,time,distance_km,
// apparent_diameter_deg; JSON objects kind, time, distance_km and, for the
// full moons, apparent_diameter_deg; a timed event each, its UID the kind
// and the date of Japan Standard Time ("perigee-20261224@korvel").
class ApsisWriter {
 public:
  ApsisWriter(PhaseFormat format, std::int64_t stampUnixSeconds);
  std::string begin() const;
  std::string event(const ApsisEvent& e);
  std::string end() const;

 private:
  PhaseFormat format_;
  std::optional<IcsWriter> ics_;
  JsonArrayWriter json_;
};

}  // namespace korvel::cli
