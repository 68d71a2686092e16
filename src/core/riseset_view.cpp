#include "core/riseset_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/almanac_text.h"
#include "core/texts.h"
#include "sky/delta_t.h"
#include "sky/observer.h"

namespace korvel::core {

namespace {

constexpr int kPathStepMinutes = 20;

bool sameDay(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string formatted(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

using Spans = std::vector<std::pair<double, double>>;  // minutes since 00:00

// The stretches of the day the Sun stands above a height it rises through
// at `ups` and sets through at `downs`: before the first crossing it stands
// on the side that crossing leaves; with none, where it stood at 00:00.
Spans aboveSpans(const std::vector<sky::SkyEvent>& ups, const std::vector<sky::SkyEvent>& downs, double startJd,
                 bool aboveAtStart) {
  std::vector<std::pair<double, bool>> turns;  // minute, rising
  turns.reserve(ups.size() + downs.size());
  for (const sky::SkyEvent& e : ups) turns.emplace_back((e.jdUT - startJd) * 1440.0, true);
  for (const sky::SkyEvent& e : downs) turns.emplace_back((e.jdUT - startJd) * 1440.0, false);
  std::sort(turns.begin(), turns.end());
  bool above = turns.empty() ? aboveAtStart : !turns.front().second;
  double from = 0;
  Spans out;
  for (const auto& [minute, rising] : turns) {
    if (rising && !above) from = minute;
    if (!rising && above) out.emplace_back(from, minute);
    above = rising;
  }
  if (above) out.emplace_back(from, 1440.0);
  return out;
}

// The stretches of `outer` outside those of `inner`, both in time order.
Spans without(const Spans& outer, const Spans& inner) {
  Spans out;
  for (const auto& [a, b] : outer) {
    double cursor = a;
    for (const auto& [c, d] : inner) {
      if (d <= cursor || c >= b) continue;
      if (c > cursor) out.emplace_back(cursor, c);
      cursor = std::max(cursor, d);
    }
    if (cursor < b) out.emplace_back(cursor, b);
  }
  return out;
}

// The day's daylight and twilight bands in time order: the Sun up (from
// sunrise to sunset), between the horizon and 6° below it, 6° and 12°,
// 12° and 18°.
std::vector<render::SkyPathPicture::TwilightBand> twilightBands(const sky::SkyDay& day, double startJd) {
  const double atStart = day.sunAltitudeAtStartDeg;
  // Sunrise and sunset are the upper limb at -35′08″: the centre about 0.85° down.
  Spans shallower = aboveSpans(day.sun.rises, day.sun.sets, startJd, atStart > -0.85);
  std::vector<render::SkyPathPicture::TwilightBand> out;
  for (const auto& [from, to] : shallower) out.push_back({from, to, 0});
  const sky::Twilight levels[] = {sky::Twilight::Civil, sky::Twilight::Nautical, sky::Twilight::Astronomical};
  for (int depth = 1; depth <= 3; ++depth) {
    const sky::Twilight t = levels[depth - 1];
    const sky::TwilightDay::Crossings& c = day.twilight.at(t);
    Spans deeper = aboveSpans(c.dawns, c.dusks, startJd, atStart > -sky::depressionDeg(t));
    for (const auto& [from, to] : without(deeper, shallower)) out.push_back({from, to, depth});
    shallower = std::move(deeper);
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.fromMinutes < b.fromMinutes; });
  return out;
}

}  // namespace

std::string eventTimeText(const sky::SkyEvent* event) { return event ? almanacTimeText(event->jdUT) : "--:--"; }

std::string degreesText(double degrees, bool withSign) {
  std::string text = formatted(withSign ? "%+.1f" : "%.1f", degrees);
  if (text == "-0.0") text = withSign ? "+0.0" : "0.0";
  return text + "°";
}

void RiseSetView::setPlace(const sky::Place& place) {
  place_ = place;
  day_.reset();
  block_.clear();
}

void RiseSetView::update(const LocalTime& instant) {
  const sky::Observer where = sky::observerOf(place_);
  LocalTime day = instant;
  day.hour = day.minute = day.second = 0;
  if (!day_ || !sameDay(*day_, day)) {
    day_ = day;
    const std::int64_t count = sky::daysFromCivil(day.year, day.month, day.day);
    if (block_.empty() || count < blockFirst_ || count >= blockFirst_ + kBlockDays) {
      blockFirst_ = count - kBlockBefore;
      block_ = sky::skyDays(where, sky::civilFromDays(blockFirst_), kBlockDays, kPathStepMinutes);
    }
    const sky::SkyDay& today = block_[static_cast<std::size_t>(count - blockFirst_)];
    ++dayVersion_;
    const sky::DayEvents& moon = today.moon;
    const sky::DayEvents& sun = today.sun;
    texts_.date = fillText(translate("core", "%1年%2月%3日"),
                           {std::to_string(day.year), std::to_string(day.month), std::to_string(day.day)});
    texts_.moonrise = eventTimeText(moon.rise());
    texts_.moonriseAzimuth = moon.rise() ? degreesText(moon.rise()->azimuthDeg, false) : "";
    texts_.moonTransit = eventTimeText(moon.transit());
    texts_.moonTransitAltitude = moon.transit() ? degreesText(moon.transit()->altitudeDeg, true) : "";
    texts_.moonset = eventTimeText(moon.set());
    texts_.moonsetAzimuth = moon.set() ? degreesText(moon.set()->azimuthDeg, false) : "";
    texts_.sunrise = eventTimeText(sun.rise());
    texts_.sunriseAzimuth = sun.rise() ? degreesText(sun.rise()->azimuthDeg, false) : "";
    texts_.sunset = eventTimeText(sun.set());
    texts_.sunsetAzimuth = sun.set() ? degreesText(sun.set()->azimuthDeg, false) : "";

    picture_.path.clear();
    for (const sky::PathPoint& p : today.moonPath) picture_.path.push_back({p.minutes, p.altitudeDeg});
    const double start = sky::jdUTFromJst(day);
    auto minutesOf = [&](const std::vector<sky::SkyEvent>& events) {
      std::vector<double> out;
      out.reserve(events.size());
      for (const sky::SkyEvent& e : events) out.push_back((e.jdUT - start) * 1440.0);
      return out;
    };
    picture_.riseMinutes = minutesOf(moon.rises);
    picture_.setMinutes = minutesOf(moon.sets);
    picture_.twilight = twilightBands(today, start);
  }

  const double jd = sky::jdUTFromJst(instant);
  const sky::SkyView now = sky::skyAt(where, sky::instantAt(jd));
  texts_.moonAltitude = degreesText(now.moon.topocentric.altitudeDeg, true);
  texts_.moonAzimuth = degreesText(now.moon.topocentric.azimuthFromNorthDeg, false);
  picture_.showMoon = true;
  picture_.moon = {(jd - sky::jdUTFromJst(day)) * 1440.0, now.moon.topocentric.altitudeDeg};
  picture_.illuminatedFraction = sky::illuminatedFractionOf(now.moon.geocentric, now.sun.geocentric);
  picture_.brightLimbFromZenithDeg = now.moonBrightLimbFromZenithDeg;
}

std::optional<sky::Place> placeFromFields(const std::string& latitude, const std::string& longitude,
                                          const std::string& name, std::string& error) {
  std::string english;
  std::optional<sky::Place> place = sky::parsePlace(latitude + "," + longitude, &english);
  if (!place) {
    if (english.find("latitude") != std::string::npos)
      error = translate("core", "緯度は -90 から 90 までの度数で入力してください。");
    else if (english.find("longitude") != std::string::npos)
      error = translate("core", "経度は -180 から 180 までの度数で入力してください。");
    else
      error = translate("core", "緯度と経度を度の数値で入力してください (例: 35.6581 と 139.7414)。");
    return std::nullopt;
  }
  place->name = name;
  return place;
}

std::string placeSetting(const sky::Place& place) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g,%.9g", place.latitudeDeg, place.longitudeDeg);
  return place.name.empty() ? std::string(buf) : std::string(buf) + "," + place.name;
}

std::optional<sky::Place> placeFromSetting(const std::string& text) {
  // Only the LAT,LON form is remembered; a bare name would follow a table
  // that may change.
  if (text.find(',') == std::string::npos) return std::nullopt;
  return sky::parsePlace(text);
}

}  // namespace korvel::core
