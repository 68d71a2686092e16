// The rise, transit and set of the Moon and the Sun for a place, as the
// Japanese national almanac defines them, and the sky at one instant.
//
// Rise and set: the instant the body, seen from the place (height 0 m,
// terrain ignored), reaches an airless altitude of -35′08″ (the horizontal
// refraction): the Moon's centre; the Sun's upper limb, that is its centre
// at -(35′08″ + semi-diameter). Transit: the topocentric hour angle is 0.
// Days are days of Japan Standard Time, 00:00 to 24:00.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "sky/ephemeris.h"
#include "sky/observer.h"
#include "sky/time.h"

namespace korvel::sky {

inline constexpr double kHorizontalRefractionDeg = (35.0 + 8.0 / 60.0) / 60.0;  // 35′08″
// The Sun's semi-diameter at 1 au, arc seconds (IAU).
inline constexpr double kSunSemiDiameterArcsecAu = 959.63;

enum class Body { Moon, Sun };
enum class EventKind { Rise, Transit, Set };

struct SkyEvent {
  EventKind kind;
  double jdUT;
  double deltaTSeconds;
  double azimuthDeg;   // from north through east, 0 <= x < 360
  double altitudeDeg;  // airless, topocentric: the threshold at a rise or set, the height at a transit
};

// The events of one body on one day of Japan Standard Time, each kind in
// time order. At these latitudes a day holds at most one of each kind; at
// high latitudes it may hold two (or none for days on end).
struct DayEvents {
  LocalTime date;  // the day, 00:00
  std::vector<SkyEvent> rises, transits, sets;

  const SkyEvent* rise() const { return rises.empty() ? nullptr : &rises.front(); }
  const SkyEvent* transit() const { return transits.empty() ? nullptr : &transits.front(); }
  const SkyEvent* set() const { return sets.empty() ? nullptr : &sets.front(); }
};

// The events of `days` consecutive days from the day of `firstDay` (its
// time of day is ignored), with the modern Delta-T or the one given.
std::vector<DayEvents> riseTransitSet(Body body, const Observer& place, const LocalTime& firstDay, int days,
                                      std::optional<double> fixedDeltaTSeconds = std::nullopt);

// Twilight, as the national almanac defines it (国立天文台 暦計算室, 暦象年表;
// 理科年表, 暦部 "薄明"): the instant the Sun's centre, seen from the
// place (height 0 m), stands at an airless altitude of -6° (civil, 常用薄明),
// -12° (nautical, 航海薄明) or -18° (astronomical, 天文薄明), no refraction
// being applied below the horizon; and the almanac's 夜明 (yoake) and 日暮
// (higure), the Sun's centre at -7°21′40″. Dawn: the Sun rising through the
// depression; dusk: setting through it.
enum class Twilight { Civil, Nautical, Astronomical, Yoake };
inline constexpr int kTwilightKinds = 4;
inline constexpr Twilight kTwilights[kTwilightKinds] = {Twilight::Civil, Twilight::Nautical, Twilight::Astronomical,
                                                        Twilight::Yoake};
// The depression of the Sun's centre below the airless horizon, degrees.
constexpr double depressionDeg(Twilight t) {
  switch (t) {
    case Twilight::Civil: return 6.0;
    case Twilight::Nautical: return 12.0;
    case Twilight::Astronomical: return 18.0;
    case Twilight::Yoake: return 7.0 + 21.0 / 60.0 + 40.0 / 3600.0;  // 7°21′40″
  }
  return 0;
}

// The twilight of one day of Japan Standard Time: for each depression the
// dawns (kind Rise) and dusks (kind Set) in time order, with the Sun's
// azimuth. Mostly one of each; none where the Sun does not reach the
// depression that day (high latitudes in summer: it stays above it; or in
// winter below); two where it crosses twice within the day.
struct TwilightDay {
  LocalTime date;  // the day, 00:00
  struct Crossings {
    std::vector<SkyEvent> dawns, dusks;
  };
  std::array<Crossings, kTwilightKinds> of;

  const Crossings& at(Twilight t) const { return of[static_cast<std::size_t>(t)]; }
  const SkyEvent* dawn(Twilight t) const { return at(t).dawns.empty() ? nullptr : &at(t).dawns.front(); }
  const SkyEvent* dusk(Twilight t) const { return at(t).dusks.empty() ? nullptr : &at(t).dusks.front(); }
};

// The twilight of `days` consecutive days from the day of `firstDay`.
std::vector<TwilightDay> twilight(const Observer& place, const LocalTime& firstDay, int days,
                                  std::optional<double> fixedDeltaTSeconds = std::nullopt);

// A body as seen from a place at one instant.
struct BodyView {
  BodyOfDate geocentric;   // apparent, of date
  Horizontal topocentric;  // airless
  double altitudeRefractedDeg;
};

struct SkyView {
  Instant at;
  BodyView moon, sun;
  double moonParallacticAngleDeg;  // at the Moon, from the pole towards the zenith
  double moonBrightLimbAngleDeg;   // position angle of the lit limb's midpoint, from north through east
  // The lit limb's direction measured from the zenith (towards the east on
  // the sky's left when facing the Moon): bright limb minus parallactic
  // angle, 0 <= x < 360. What a picture of the Moon as the eye sees it turns by.
  double moonBrightLimbFromZenithDeg;
  bool trusted;
};

SkyView skyAt(const Observer& place, const Instant& at);

// The Moon's airless altitude and azimuth at one moment of a day.
struct PathPoint {
  double minutes;  // since 00:00 of Japan Standard Time
  double altitudeDeg;
  double azimuthDeg;
};

// One day of Japan Standard Time at a place, all from one evaluation of
// the ephemeris: the Moon's and the Sun's events, the twilight, the Sun's
// airless altitude at 00:00, and the Moon's path every `pathStepMinutes`
// from 00:00 to 24:00 inclusive (none for 0).
struct SkyDay {
  DayEvents moon, sun;
  TwilightDay twilight;
  double sunAltitudeAtStartDeg = 0;
  std::vector<PathPoint> moonPath;
};
SkyDay skyDay(const Observer& place, const LocalTime& day, int pathStepMinutes,
              std::optional<double> fixedDeltaTSeconds = std::nullopt);
// The same for `days` consecutive days, cheaper than one at a time.
std::vector<SkyDay> skyDays(const Observer& place, const LocalTime& firstDay, int days, int pathStepMinutes,
                            std::optional<double> fixedDeltaTSeconds = std::nullopt);

}  // namespace korvel::sky
