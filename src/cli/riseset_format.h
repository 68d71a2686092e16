// The rise, transit and set written for people and for scripts: a text
// table rounded to the minute as the almanac prints, CSV, JSON and an
// iCalendar file; and the sky at one instant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/phases_format.h"
#include "sky/places.h"
#include "sky/riseset.h"

namespace korvel::cli {

// The days of a place: the Moon's events, and the Sun's when asked for
// (then as many days as the Moon's).
struct RiseSetDays {
  sky::Place place;
  std::vector<sky::DayEvents> moon;
  std::optional<std::vector<sky::DayEvents>> sun;
};

// Text: a line naming the place, a heading, then a line a day with each
// event's time rounded to the minute (24:00 when it rounds up to the end of
// the day) and its azimuth or altitude to 0.1 degree, "none" for no event.
std::string riseSetText(const RiseSetDays& days);
// CSV: a heading line and a line a day, the columns of the JSON objects in
// their order (date, the times, the angles to 0.01 degree, then place,
// latitude, longitude); empty for no event.
std::string riseSetCsv(const RiseSetDays& days);
// JSON: an array, an object a day: date, moonrise, moon_transit, moonset,
// moonrise_azimuth, moon_transit_altitude, moonset_azimuth (times in ISO
// 8601 with +09:00 to the second, degrees at full precision, null for no
// event), with the Sun sunrise, sun_transit, sunset, sunrise_azimuth,
// sun_transit_altitude, sunset_azimuth, and place {name, latitude, longitude}.
std::string riseSetJson(const RiseSetDays& days);
// iCalendar: a timed event a rise and a set, the azimuth in its
// description; the UID is made of the event, its minute and the place, so
// the same calendar made again replaces its events instead of doubling them.
std::string riseSetIcs(const RiseSetDays& days, std::int64_t stampUnixSeconds);

std::string formatRiseSet(PhaseFormat format, const RiseSetDays& days, std::int64_t stampUnixSeconds);

// The sky at one instant: "key<TAB>value" lines, or one JSON object with
// "instant", "place", "moon" and "sun".
std::string skyText(const sky::Place& place, const sky::SkyView& view);
std::string skyJson(const sky::Place& place, const sky::SkyView& view);

}  // namespace korvel::cli
