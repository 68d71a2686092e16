// A place, an instant and the numbers beside them as every list writes
// them: the place's heading, JSON object and part of a UID; an instant in
// ISO 8601 and as the start of a calendar event, to the one second the
// lists show.
#pragma once

#include <cstdint>
#include <string>

#include "sky/places.h"

namespace korvel::cli {

// "12.3457": a number with a fixed count of decimals.
std::string fixedText(double value, int decimals);
// "札幌 (N 43.0640, E 141.3479)": the name and the degrees, or the degrees alone.
std::string placeHeading(const sky::Place& place);
// {"name": …, "latitude": …, "longitude": …}; the name null for none.
std::string placeJson(const sky::Place& place);
// The place in a UID: its key, or for a place made elsewhere its degrees.
std::string placeUid(const sky::Place& place);
// "2026-12-24T10:28:05+09:00": an instant (Julian day, UT) to the second.
std::string isoOf(double jdUT);
// The same second as Unix seconds (UTC), an event's DTSTART.
std::int64_t icsStartOf(double jdUT);
// "20270808": a date (days from 1970-01-01) in a UID.
std::string uidDate(std::int64_t day);

}  // namespace korvel::cli
