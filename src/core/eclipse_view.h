// What the window 日食・月食 shows: the eclipses of the Sun and the Moon
// from the start of the main window's year through the next years, as
// they look from a place, each with its texts (kind, contacts in Japan
// Standard Time to the second, the body's altitude and azimuth, 食分 and
// 面積比, whether it is seen and why not), and the pictures of the one
// chosen. Formats what sky computes; holds no toolkit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/almanac_text.h"
#include "core/calendar.h"
#include "render/eclipse_drawing.h"
#include "sky/eclipses.h"
#include "sky/places.h"

namespace korvel::core {

// One contact as a row of the table: "食の始め", "10:21:36", "+52.3°",
// "120.4°", and for the Sun's the point of contact from the zenith ("248.6°").
struct EclipseContactTexts {
  double jdUT = 0;
  std::string name, time, altitude, azimuth, positionAngle;
};

struct EclipseTexts {
  std::string date;                           // "2026年3月3日": the day of the greatest eclipse, JST
  std::string kind;                           // "皆既月食", as the command line names it
  std::vector<EclipseContactTexts> contacts;  // those that happen
  // The Sun's: "食分", "面積比"; the Moon's: "本影食分", "半影食分". The
  // figures to three decimals; empty where the place has no eclipse.
  std::string magnitudeCaption, magnitude;
  std::string obscurationCaption, obscuration;
  // "見える", "見える（日出帯食）", "見えない（太陽が地平線の下）" ...
  std::string seen;
};

// An eclipse at the place, with its texts.
struct EclipseEntry : sky::EclipseAtPlace {
  EclipseTexts texts;
};

// The Sun's eclipse at one instant of the slider: its picture and its
// line ("10:21:36  食分 0.512  面積比 0.423  太陽高度 +52.3°").
struct SolarFrame {
  double jdUT = 0;
  render::SolarEclipsePicture picture;
  std::string text;
};

class EclipseView {
 public:
  // The years listed, the instant's own among them.
  static constexpr int kYears = 10;

  explicit EclipseView(sky::Place place = sky::almanacTokyo()) : place_(std::move(place)) {}

  const sky::Place& place() const { return place_; }
  // A new place: the list is worked out again at the next update.
  void setPlace(const sky::Place& place);

  // Follows a new instant (Japan Standard Time): the list is worked out
  // again when the year or the place changed; when the date changed, the
  // first eclipse on or after it is chosen.
  void update(const LocalTime& instant);

  const std::vector<EclipseEntry>& entries() const { return entries_; }
  // "2026年～2035年"
  const std::string& span() const { return span_; }
  // Counts the changes of the list.
  int listVersion() const { return listVersion_; }

  // The chosen eclipse (an index into entries(), -1 for none) and its pictures.
  int chosen() const { return chosen_; }
  void choose(int index);
  // The Sun's eclipse from its first contact to its last, a frame a minute
  // and one at each contact; empty for a Moon's eclipse or where the place
  // has none.
  const std::vector<SolarFrame>& solarFrames() const { return frames_; }
  // The frame of the greatest eclipse (0 without frames).
  int maximumFrame() const { return maximumFrame_; }
  // The Moon's path through the shadow, a disc at each of its contacts
  // (those of the chosen entry's texts, in order).
  const render::LunarEclipsePicture& lunarPicture() const { return lunar_; }

 private:
  void work(int year);
  void prepareChosen();

  sky::Place place_;
  std::optional<int> year_;
  std::optional<LocalTime> date_;
  std::vector<EclipseEntry> entries_;
  std::string span_;
  int listVersion_ = 0;
  int chosen_ = -1;
  std::vector<SolarFrame> frames_;
  int maximumFrame_ = 0;
  render::LunarEclipsePicture lunar_;
};

// The texts of an eclipse seen from a place.
EclipseTexts eclipseTexts(const sky::Eclipse& eclipse, const std::optional<sky::LocalSolarEclipse>& solar,
                          const std::optional<sky::LocalLunarEclipse>& lunar);
// "皆既日食", "金環日食", "金環皆既日食", "部分日食", "皆既月食", "部分月食", "半影月食".
std::string eclipseKindText(const sky::Eclipse& eclipse);

}  // namespace korvel::core
