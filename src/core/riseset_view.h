// What the window 月の出入り shows: the day of the main window's instant at a
// place, its events as texts, the Moon where it stands at the instant, and
// the picture of its path. Formats what sky computes; holds no toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "render/sky_path.h"
#include "sky/places.h"
#include "sky/riseset.h"

namespace korvel::core {

struct RiseSetTexts {
  std::string date;  // "2006年10月15日"
  std::string moonrise, moonriseAzimuth;
  std::string moonTransit, moonTransitAltitude;
  std::string moonset, moonsetAzimuth;
  std::string sunrise, sunriseAzimuth;
  std::string sunset, sunsetAzimuth;
  std::string moonAltitude, moonAzimuth;  // at the instant
};

class RiseSetView {
 public:
  explicit RiseSetView(sky::Place place = sky::almanacTokyo()) : place_(std::move(place)) {}

  const sky::Place& place() const { return place_; }
  void setPlace(const sky::Place& place);

  // Follows a new instant (Japan Standard Time): the day's events and path
  // are worked out again only when the day or the place changed; the
  // Moon's place at the instant every time.
  void update(const LocalTime& instant);

  const RiseSetTexts& texts() const { return texts_; }
  const render::SkyPathPicture& picture() const { return picture_; }
  // Counts the changes of the day's part (events, path): what does not
  // change with the instant alone.
  int dayVersion() const { return dayVersion_; }

 private:
  // Days are worked out in blocks, so that stepping day by day evaluates the
  // ephemeris about once a day instead of ten times.
  static constexpr int kBlockDays = 16;
  static constexpr int kBlockBefore = 4;

  sky::Place place_;
  std::optional<LocalTime> day_;  // the day shown, 00:00
  std::vector<sky::SkyDay> block_;
  std::int64_t blockFirst_ = 0;  // days from 1970-01-01 of block_[0]
  int dayVersion_ = 0;
  RiseSetTexts texts_;
  render::SkyPathPicture picture_;
};

// "23:16" (the minute as the almanac rounds it), "--:--" for no event.
std::string eventTimeText(const sky::SkyEvent* event);
// "112.3°", "+49.4°" with `signed`; "" for no event.
std::string degreesText(double degrees, bool withSign);

// A place typed in the window: latitude and longitude in degrees (the
// main window's typing: full-width digits count), an optional name. On
// failure `error` holds a message in the language of the texts.
std::optional<sky::Place> placeFromFields(const std::string& latitude, const std::string& longitude,
                                          const std::string& name, std::string& error);

// The remembered form of a place ("LAT,LON,NAME") and back; a text that
// does not read as a place gives nothing.
std::string placeSetting(const sky::Place& place);
std::optional<sky::Place> placeFromSetting(const std::string& text);

}  // namespace korvel::core
