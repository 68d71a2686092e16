// Eclipses seen from a place written for people and for scripts: text, CSV,
// JSON and an iCalendar file with an event for each eclipse seen, each
// written piece by piece.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/ics.h"
#include "cli/json.h"
#include "cli/phases_format.h"
#include "sky/eclipses.h"
#include "sky/places.h"

namespace korvel::cli {

using sky::EclipseAtPlace;

// "total", "annular", "hybrid", "partial", "penumbral".
const char* eclipseTypeKey(sky::EclipseType type);

// Whether the place sees the eclipse, and when not, why: "no eclipse at
// this place", "the Sun is below the horizon", "the Moon is below the
// horizon"; nothing when seen.
std::optional<std::string> notSeenReason(const EclipseAtPlace& e);

// Text: a heading line for the place, then a block an eclipse: the date and
// name, each contact (JST to the second, the body's airless altitude and
// azimuth), the magnitudes, and whether it is seen. CSV: a heading line and
// a line an eclipse, the contacts of both kinds in their own columns. JSON:
// an array of objects with kind, type, greatest, place and local (the
// contacts, null where none, and the figures). ICS: a timed event an
// eclipse seen, from its first contact, its UID the kind, the date and the
// place ("solar-eclipse-20350902-tokyo").
class EclipseWriter {
 public:
  EclipseWriter(PhaseFormat format, std::int64_t stampUnixSeconds, const sky::Place& place);
  std::string begin() const;
  std::string eclipse(const EclipseAtPlace& e);
  std::string end() const;

 private:
  PhaseFormat format_;
  sky::Place place_;
  std::optional<IcsWriter> ics_;
  JsonArrayWriter json_;
};

}  // namespace korvel::cli
