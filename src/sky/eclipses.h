// Eclipses of the Sun and the Moon: when they happen, what kind they are
// over the whole Earth, and how they look from one place, with the
// conventions of the national almanac (国立天文台 暦計算室, 暦象年表 "日食・月食"
// and its 日食各地予報):
//
// - The Moon's radius is k = 0.2725076 Earth equatorial radii (sin s☾ =
//   k sin π☾); the Sun's semi-diameter 959.63″ at 1 au.
// - For the Sun's eclipses the Moon's centre of figure stands off its centre
//   of mass by Δλ = +0.50″ and Δβ = −0.25″ (ecliptic longitude and latitude
//   of date), as the almanac and the NASA canon (Espenak and Meeus, Five
//   Millennium Canon of Solar Eclipses, NASA/TP-2006-214141) take it.
// - The observer stands on the GRS80 ellipsoid at height 0 m.
// - 食分 (magnitude) of the Sun = (s☉ + s☾ − d) / (2 s☉), d the distance of
//   the centres and s the semi-diameters as seen from the place, also during
//   annularity; 面積比 (obscuration) the part of the Sun's disc covered. 食の
//   最大 is the instant of the largest 食分.
// - The Earth's shadow for the Moon's eclipses is enlarged by 1/50 (the
//   Chauvenet rule) on the Moon's parallax reduced to the Earth's radius at
//   latitude 45° (0.998340 π☾, as the Explanatory Supplement to the
//   Astronomical Ephemeris, 1961, gives it): umbra 1.02 (0.998340 π☾ + π☉ −
//   s☉), penumbra 1.02 (0.998340 π☾ + π☉ + s☉). No statement of the
//   almanac's rule was at hand; this is the rule its published contacts
//   fit. The total eclipse of 2022-11-08 (暦要項 2022: U1 18:08.9, U2
//   19:16.3, maximum 19:59.2, U3 20:42.0, U4 21:49.4 JST, magnitude 1.364)
//   comes out within 0.1 minute and 0.001 with it; on the unreduced parallax
//   the umbra is 6″ wider (contacts some 12 s further out, magnitude
//   1.367), and with Danjon's rule (1.01 π′☾ + π☉ ∓ s☉) some 20″ narrower
//   (U1 and U4 half a minute inside, magnitude 1.356).
//
// Instants are Julian days of universal time; Delta-T is the modern one
// unless a fixed value is given. Eclipses are found at the new and full
// moons whose Moon stands near the ecliptic (the instants phases.h defines,
// the apparent elongation at 0° and 180°, each bracketed from the mean
// lunation, which costs far less than the walk over every phase); every
// contact and extremum is refined by the one root and extremum finder of
// search.h, on apparent places (ephemeris.h) evaluated every three hours
// around the syzygy and interpolated in between.
//
// Trusted like the rest of the sky: over 1900-2100, where the Earth's
// series and the lunar theory are used and the Moon's place is good to an
// arcsecond or better (contacts to a second or two with the right Delta-T).
// Outside those years the Moon comes from the lunar theory's table through
// 2149 and from the program's own series beyond, good to some tens of
// arcseconds there: an eclipse that only grazes may be missed or made up,
// and contacts may be off by a minute. Results carry `trusted` false then.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "sky/observer.h"

namespace korvel::sky {

// The almanac's constants.
inline constexpr double kMoonRadiusInEarthRadii = 0.2725076;
inline constexpr double kEarthEquatorialRadiusKm = 6378.137;  // GRS80
inline constexpr double kMoonFigureLongitudeArcsec = 0.50;
inline constexpr double kMoonFigureLatitudeArcsec = -0.25;
inline constexpr double kShadowEnlargement = 1.02;  // 1/50

enum class EclipseBody { Sun, Moon };
// Over the whole Earth. Hybrid: total along part of the central path and
// annular along the rest. Penumbral: the Moon's eclipses only.
enum class EclipseType { Total, Annular, Hybrid, Partial, Penumbral };

// The kinds a search reports, a bit each.
inline constexpr unsigned kSolarEclipses = 0x1U;
inline constexpr unsigned kLunarEclipses = 0x2U;
inline constexpr unsigned kAllEclipses = kSolarEclipses | kLunarEclipses;

// An eclipse as the whole Earth has it.
struct Eclipse {
  EclipseBody body = EclipseBody::Sun;
  EclipseType type = EclipseType::Partial;
  // Greatest eclipse: the Sun's, the instant the axis of the Moon's shadow
  // passes nearest the Earth's centre; the Moon's, the instant of its
  // largest umbral magnitude.
  double greatestJdUT = 0;
  double deltaTSeconds = 0;
  // The Sun's: the least distance of the shadow's axis from the Earth's
  // centre in equatorial radii, the Earth's polar axis stretched to make it
  // a sphere, positive when the axis passes north of the centre (γ). The
  // Moon's: the least distance of the Moon's centre from the shadow's, in
  // degrees.
  double gamma = 0;
  // The Moon's umbral and penumbral magnitudes at greatest eclipse (0 for
  // the Sun's).
  double umbralMagnitude = 0;
  double penumbralMagnitude = 0;
  bool trusted = false;
};

using EclipseSink = std::function<bool(const Eclipse&)>;

// Walks forward over the new and full moons of [fromJdUT - 1, toJdUT + 1]
// and hands every eclipse of the given kinds to `take`, in order of their
// syzygies; which of them count (greatest eclipse in the span, or a contact)
// is the caller's to decide. Returns false when `take` ended the walk.
bool forEachEclipse(double fromJdUT, double toJdUT, unsigned kinds, std::optional<double> fixedDeltaTSeconds,
                    const EclipseSink& take);

// Every eclipse of the kinds whose greatest eclipse lies in [fromJdUT, toJdUT).
std::vector<Eclipse> eclipsesBetween(double fromJdUT, double toJdUT, unsigned kinds = kAllEclipses,
                                     std::optional<double> fixedDeltaTSeconds = std::nullopt);

// Whether the body rose or set while the eclipse was on.
enum class EclipseHorizon { None, Rise, Set };

// A contact of the Sun's eclipse seen from a place: the Sun's airless
// altitude and azimuth (from north through east), and the direction of the
// point of contact on the Sun's limb from the Sun's centre, from the
// celestial north through east (北極方向角) and from the zenith the same way
// (天頂方向角), degrees 0 <= x < 360. At the maximum the angles are those of
// the Moon's centre from the Sun's.
struct SolarContact {
  double jdUT = 0;
  double sunAltitudeDeg = 0;
  double sunAzimuthDeg = 0;
  double positionAngleFromNorthDeg = 0;
  double positionAngleFromZenithDeg = 0;
};

// The Sun's eclipse at a place: the contacts wherever the Sun stands (below
// the horizon they carry its negative altitude), none where the place lies
// outside the Moon's shadow. `central` holds the total or annular phase
// (皆既 when the Moon's disc is the larger, 金環 when the Sun's).
struct LocalSolarEclipse {
  bool eclipsed = false;  // the Moon covers some of the Sun here, above the horizon or not
  std::optional<SolarContact> begin, centralBegin, maximum, centralEnd, end;
  bool total = false;      // with the central contacts: 皆既, else 金環
  double magnitude = 0;    // at the maximum
  double obscuration = 0;  // at the maximum
  // The Sun above the almanac's sunrise altitude (its upper limb at
  // −35′08″) at some moment between the begin and the end.
  bool seen = false;
  EclipseHorizon horizon = EclipseHorizon::None;  // 日出帯食, 日入帯食
  bool trusted = false;
};

LocalSolarEclipse localSolarEclipse(const Eclipse& eclipse, const Observer& place,
                                    std::optional<double> fixedDeltaTSeconds = std::nullopt);

// A contact of the Moon's eclipse: the same instant everywhere; the Moon's
// airless altitude and azimuth at the place.
struct LunarContact {
  double jdUT = 0;
  double moonAltitudeDeg = 0;
  double moonAzimuthDeg = 0;
};

// The Moon's eclipse at a place: p1, p4 the penumbral contacts, u1, u4 the
// umbral ones (partial and total eclipses), u2, u3 the total phase.
struct LocalLunarEclipse {
  std::optional<LunarContact> p1, u1, u2, maximum, u3, u4, p4;
  double umbralMagnitude = 0;
  double penumbralMagnitude = 0;
  // The Moon's centre above the almanac's moonrise altitude (−35′08″) at
  // some moment between the first and last contacts of the eclipse's kind
  // (u1 to u4, or p1 to p4 for a penumbral eclipse).
  bool seen = false;
  EclipseHorizon horizon = EclipseHorizon::None;  // 月出帯食, 月入帯食
  bool trusted = false;
};

LocalLunarEclipse localLunarEclipse(const Eclipse& eclipse, const Observer& place,
                                    std::optional<double> fixedDeltaTSeconds = std::nullopt);

// The Sun's eclipse seen from a place at one instant, for drawing it: the
// two discs' semi-diameters and the distance of their centres, the
// direction of the Moon's centre from the Sun's, from the celestial north
// and from the zenith through east (0 <= x < 360), all in degrees; the
// Sun's airless altitude, the 食分 and the 面積比 at that instant.
struct SolarEclipseView {
  double jdUT = 0;
  double sunSemiDiameterDeg = 0, moonSemiDiameterDeg = 0, separationDeg = 0;
  double positionAngleFromNorthDeg = 0, positionAngleFromZenithDeg = 0;
  double sunAltitudeDeg = 0;
  double magnitude = 0;  // negative while the discs are apart
  double obscuration = 0;
};

// The views at each of `jdUTs`, which lie within half a day of the
// eclipse's greatest instant (the places are prepared once for them all).
std::vector<SolarEclipseView> solarEclipseViews(const Eclipse& eclipse, const Observer& place,
                                                const std::vector<double>& jdUTs,
                                                std::optional<double> fixedDeltaTSeconds = std::nullopt);

// The Moon in the Earth's shadow at one instant, the same from everywhere:
// the Moon's centre from the shadow's towards the celestial north and the
// east, the Moon's semi-diameter and the radii of the umbra and the
// penumbra, degrees.
struct LunarEclipseView {
  double jdUT = 0;
  double moonNorthDeg = 0, moonEastDeg = 0;
  double moonSemiDiameterDeg = 0, umbraRadiusDeg = 0, penumbraRadiusDeg = 0;
};

// The views at each of `jdUTs`, within half a day of the greatest instant.
std::vector<LunarEclipseView> lunarEclipseViews(const Eclipse& eclipse, const std::vector<double>& jdUTs,
                                                std::optional<double> fixedDeltaTSeconds = std::nullopt);

// An eclipse and how it looks from a place: `solar` for the Sun's, `lunar`
// for the Moon's.
struct EclipseAtPlace {
  Eclipse eclipse;
  std::optional<LocalSolarEclipse> solar;
  std::optional<LocalLunarEclipse> lunar;
  bool seen() const { return solar ? solar->seen : lunar && lunar->seen; }
};

EclipseAtPlace eclipseAtPlace(const Eclipse& eclipse, const Observer& place,
                              std::optional<double> fixedDeltaTSeconds = std::nullopt);

// The part of a disc of radius `r1` covered by one of radius `r2` whose
// centre stands `d` away (any one unit), 0 to 1.
double coveredFraction(double r1, double r2, double d);

}  // namespace korvel::sky
