// A place and the numbers beside it as every list of a place writes them:
// its heading, its JSON object, its part of a UID.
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
// "20270808": a date (days from 1970-01-01) in a UID.
std::string uidDate(std::int64_t day);

}  // namespace korvel::cli
