// The rise, transit and set written for people and for scripts: a text
// table rounded to the minute as the almanac prints, CSV, JSON and an
// iCalendar file; and the sky at one instant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ics.h"
#include "cli/json.h"
#include "cli/phases_format.h"
#include "sky/places.h"
#include "sky/riseset.h"

namespace korvel::cli {

// The rise, transit and set of a place written day by day as they are
// computed: begin(), a day() each, end().
//
// Text: a line naming the place, a heading, then a line a day with each
// event's time to the almanac's minute (24:00 when it rounds up to the end
// of the day) and its azimuth or altitude to 0.1 degree, "none" for no
// event; a cell lists a second event of its kind on the same day after the
// first ("09:12 (64.0) 23:58 (301.2)").
// CSV: a heading line and a line a day, the columns of the JSON objects in
// their order (date, the times, the angles to 0.01 degree, then place,
// latitude, longitude), empty for no event; then the second events of a
// kind on the day, in columns named like the first with "_2" (empty on
// almost every day; a third would follow the second after ";"); with the
// twilight, its eight columns (the JSON keys) and their eight "_2" columns.
// JSON: an array, an object a day: date, moonrise, moon_transit, moonset,
// moonrise_azimuth, moon_transit_altitude, moonset_azimuth (the first event
// of its kind: times in ISO 8601 with +09:00 to the second, degrees at full
// precision, null for no event), with the Sun sunrise, sun_transit, sunset,
// sunrise_azimuth, sun_transit_altitude, sunset_azimuth; "events", every
// event of the day in time order ({"kind": "moonrise", "time": ...,
// "azimuth": ...}, a transit with "altitude"); and place {name, latitude,
// longitude}.
// With the twilight (only with the Sun): astronomical_dawn, nautical_dawn,
// civil_dawn, civil_dusk, nautical_dusk, astronomical_dusk, yoake, higure,
// the first crossing of each kind (null for none), after the Sun's members;
// every crossing goes into "events" under these kinds. The text table gets
// a column each, times only, "none" for none, a second crossing after the
// first in its cell.
// iCalendar: a timed event a rise and a set, the azimuth in its
// description, and one a twilight crossing. The UID names the event by what it is (its kind, its date,
// an ordinal for a second one of its kind that day, the place's key), not
// by its computed instant, so the calendar made again (under another
// Delta-T, or by a later version) replaces its events instead of doubling
// them.
class RiseSetWriter {
 public:
  // `lastDate`: the last day of the request, which the text form's date
  // column is as wide as.
  RiseSetWriter(PhaseFormat format, std::int64_t stampUnixSeconds, const sky::Place& place, bool withSun,
                const sky::LocalTime& lastDate, bool withTwilight = false);
  std::string begin() const;
  // One day: the Moon's events and, when the Sun was asked for, the Sun's
  // and (with the twilight) the day's twilight.
  std::string day(const sky::DayEvents& moon, const sky::DayEvents* sun, const sky::TwilightDay* twilight = nullptr);
  std::string end() const;

 private:
  PhaseFormat format_;
  sky::Place place_;
  bool withSun_;
  bool withTwilight_;
  std::optional<IcsWriter> ics_;
  JsonArrayWriter json_;
  std::size_t dateWidth_;
  std::string csvPlace_, jsonPlace_, uidPlace_;
};

// The sky at one instant: "key<TAB>value" lines, or one JSON object with
// "instant", "place", "moon" and "sun".
std::string skyText(const sky::Place& place, const sky::SkyView& view);
std::string skyJson(const sky::Place& place, const sky::SkyView& view);

}  // namespace korvel::cli
