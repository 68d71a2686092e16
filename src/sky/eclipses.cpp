#include "sky/eclipses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <erfa.h>

#include "astro/angles.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/lagrange.h"
#include "sky/riseset.h"
#include "sky/search.h"

namespace korvel::sky {

namespace {

using Vec = std::array<double, 3>;

constexpr double kRad = astro::kRadiansPerDegree;
constexpr double kArcsecRad = kRad / 3600.0;
constexpr double kEarthFlattening = 1.0 / 298.257222101;  // GRS80
constexpr double kMoonRadiusKm = kMoonRadiusInEarthRadii * kEarthEquatorialRadiusKm;
constexpr double kParallaxReduction = 0.998340;

// The Sun's radius in km: 959.63″ seen from 1 au.
double sunRadiusKm() {
  static const double radius = kKmPerAu * std::sin(kSunSemiDiameterArcsecAu * kArcsecRad);
  return radius;
}

// A syzygy whose Moon stands further than this from the ecliptic has no
// eclipse: the widest reach is the Moon's penumbral eclipses, some 1.6°.
constexpr double kLatitudeLimitDeg = 1.75;

// The mean synodic month (days) and a mean new moon, 2000-01-06 18:14 TT
// (J. Meeus, Astronomical Algorithms, 2nd ed., ch. 49, k = 0): a true new
// or full moon lies within some fourteen hours of the mean one, so two days
// either way bracket it, also where the lunar theory gives way to the
// program's series.
constexpr double kSynodicMonthDays = 29.530588861;
constexpr double kMeanNewMoonTT = 2451550.09766;
constexpr double kMeanSyzygyReachDays = 2.0;

// How far from the syzygy the contacts are looked for, days: an eclipse of
// the Sun lasts at most some six and a half hours over the whole Earth, and
// its greatest eclipse lies within an hour or so of the conjunction; one of
// the Moon less still.
constexpr double kHalfWindowDays = 0.22;
// The grid the extremum and the contacts are bracketed on: ten minutes.
constexpr double kScanDays = 10.0 / 1440.0;

Vec vectorOf(double raRad, double decRad, double r) {
  return {r * std::cos(decRad) * std::cos(raRad), r * std::cos(decRad) * std::sin(raRad), r * std::sin(decRad)};
}
Vec vectorOf(const BodyOfDate& b) {
  return vectorOf(b.rightAscensionHours * 15.0 * kRad, b.declinationDeg * kRad, b.distanceKm);
}

double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norm(const Vec& a) { return std::sqrt(dot(a, a)); }

BodyOfDate bodyOf(const Vec& v) {
  BodyOfDate b{};
  const double r = norm(v);
  double ra = std::atan2(v[1], v[0]) / kRad / 15.0;
  if (ra < 0) ra += 24.0;
  b.rightAscensionHours = ra;
  b.declinationDeg = std::asin(v[2] / r) / kRad;
  b.distanceKm = r;
  b.distanceAu = r / kKmPerAu;
  return b;
}

// The Moon's centre of figure: its place of date moved along the ecliptic
// of date.
Vec moonFigureOf(const BodyOfDate& moon, double trueObliquityDeg) {
  const double lon = (moon.longitudeDeg + kMoonFigureLongitudeArcsec / 3600.0) * kRad;
  const double lat = (moon.latitudeDeg + kMoonFigureLatitudeArcsec / 3600.0) * kRad;
  const Vec ecl = vectorOf(lon, lat, moon.distanceKm);
  const double ce = std::cos(trueObliquityDeg * kRad), se = std::sin(trueObliquityDeg * kRad);
  return {ecl[0], ecl[1] * ce - ecl[2] * se, ecl[1] * se + ecl[2] * ce};
}

// The apparent places of the Sun and the Moon around one syzygy, every three
// hours, read in between by eight-point Lagrange interpolation of their
// equatorial vectors of date (as the rise and set do on a grid of a day; at
// three hours the interpolation is exact to far below a milliarcsecond).
// The ephemeris is evaluated at some fifteen instants instead of at every
// step of the searches.
class Track {
 public:
  static constexpr double kStepDays = 0.125;
  static constexpr int kPoints = 8;

  Track(double centreJdUT, std::optional<double> fixedDeltaT) : fixed_(fixedDeltaT) {
    const double reach = kHalfWindowDays + 0.5 * kPoints * kStepDays;
    first_ = centreJdUT - reach;
    const auto count = static_cast<std::size_t>(std::ceil(2 * reach / kStepDays)) + 1;
    nodes_.reserve(count);
    double gast = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Apparent a = apparentAt(instantAt(first_ + static_cast<double>(i) * kStepDays, fixed_));
      trusted_ = trusted_ && a.trusted;
      // The sidereal time unwrapped: the whole turns it made since the last node.
      const double expected = i == 0 ? a.gastHours : gast + 24.0 * 1.00273781191135448 * kStepDays;
      gast = a.gastHours + 24.0 * std::round((expected - a.gastHours) / 24.0);
      nodes_.push_back({vectorOf(a.sun), vectorOf(a.moon), moonFigureOf(a.moon, a.trueObliquityDeg), gast});
    }
  }

  // Equatorial vectors of date (km) and the sidereal time.
  struct State {
    Vec sun, moon, moonFigure;
    double gastHours;
  };

  State at(double jdUT) const {
    const LagrangeWindow<kPoints> window = lagrangeWindow<kPoints>((jdUT - first_) / kStepDays, nodes_.size());
    const std::array<double, kPoints>& w = window.weights;
    State s{};
    for (std::size_t j = 0; j < kPoints; ++j) {
      const Node& n = nodes_[window.first + j];
      for (std::size_t c = 0; c < 3; ++c) {
        s.sun[c] += w[j] * n.sun[c];
        s.moon[c] += w[j] * n.moon[c];
        s.moonFigure[c] += w[j] * n.moonFigure[c];
      }
      s.gastHours += w[j] * n.gast;
    }
    s.gastHours -= 24.0 * std::floor(s.gastHours / 24.0);
    return s;
  }

  bool trusted() const { return trusted_; }
  double deltaTSeconds(double jdUT) const { return instantAt(jdUT, fixed_).deltaTSeconds; }

 private:
  struct Node {
    Vec sun, moon, moonFigure;
    double gast;
  };
  std::optional<double> fixed_;
  double first_ = 0;
  std::vector<Node> nodes_;
  bool trusted_ = true;
};

// ---- the Sun's eclipses over the Earth ---------------------------------------------

// The Moon's shadow at an instant, in a frame where the Earth is a sphere of
// its equatorial radius (the polar axis stretched by 1 / (1 - f)): the
// distance of the shadow's axis from the Earth's centre, the Moon's height
// above the plane through the centre square to the axis (km, towards the
// Sun), and the cones' half-angles.
struct Shadow {
  double axisKm;
  double axisNorthKm;  // the axis's offset towards the north pole
  double moonHeightKm;
  double penumbraHalfAngle, umbraHalfAngle;  // radians

  // The cones' radii at a height above that plane (km); the umbra's is
  // negative beyond its vertex, where it is the antumbra of an annular eclipse.
  double penumbraKm(double height) const {
    return (moonHeightKm - height) * std::tan(penumbraHalfAngle) + kMoonRadiusKm / std::cos(penumbraHalfAngle);
  }
  double umbraKm(double height) const {
    return kMoonRadiusKm / std::cos(umbraHalfAngle) - (moonHeightKm - height) * std::tan(umbraHalfAngle);
  }
};

Shadow shadowAt(const Track::State& s) {
  const double stretch = 1.0 / (1.0 - kEarthFlattening);
  const Vec sun{s.sun[0], s.sun[1], s.sun[2] * stretch};
  const Vec moon{s.moonFigure[0], s.moonFigure[1], s.moonFigure[2] * stretch};
  const Vec toSun{sun[0] - moon[0], sun[1] - moon[1], sun[2] - moon[2]};
  const double apart = norm(toSun);
  const Vec axis{toSun[0] / apart, toSun[1] / apart, toSun[2] / apart};
  const double height = dot(moon, axis);
  const Vec foot{moon[0] - height * axis[0], moon[1] - height * axis[1], moon[2] - height * axis[2]};
  const double r = sunRadiusKm();
  return {norm(foot), foot[2], height, std::asin((r + kMoonRadiusKm) / apart), std::asin((r - kMoonRadiusKm) / apart)};
}

// Whether a central eclipse is total where its path begins and ends: where
// the shadow's axis first and last grazes the Earth, the ground lies
// furthest from the Moon and the umbra is shortest there.
bool totalAtPathEnds(const Track& track, double greatestJdUT) {
  const auto offEarth = [&](double jd) { return shadowAt(track.at(jd)).axisKm - kEarthEquatorialRadiusKm; };
  for (const double end : {greatestJdUT - kHalfWindowDays, greatestJdUT + kHalfWindowDays}) {
    const std::optional<double> t = findRoot(offEarth, std::min(end, greatestJdUT), std::max(end, greatestJdUT));
    if (t && shadowAt(track.at(*t)).umbraKm(0) <= 0) return false;
  }
  return true;
}

// The Sun's eclipse of a new moon, if the penumbra touches the Earth.
std::optional<Eclipse> solarEclipseAt(const Track& track, double newMoonJdUT) {
  const auto axis = [&](double jd) { return shadowAt(track.at(jd)).axisKm; };
  const std::optional<double> t =
      findExtremum(axis, newMoonJdUT - kHalfWindowDays, newMoonJdUT + kHalfWindowDays, false);
  if (!t) return std::nullopt;
  const Shadow sh = shadowAt(track.at(*t));
  const double a = kEarthEquatorialRadiusKm;
  if (sh.axisKm >= a + sh.penumbraKm(0)) return std::nullopt;
  Eclipse e;
  e.body = EclipseBody::Sun;
  e.greatestJdUT = *t;
  e.deltaTSeconds = track.deltaTSeconds(*t);
  e.gamma = std::copysign(sh.axisKm / a, sh.axisNorthKm);
  e.trusted = track.trusted();
  if (sh.axisKm < a) {
    // Central: the umbra where the axis meets the ground decides, and at the
    // ends of the path, where the axis grazes the Earth, the umbra is shortest.
    const bool totalAtGreatest = sh.umbraKm(std::sqrt(a * a - sh.axisKm * sh.axisKm)) > 0;
    e.type = !totalAtGreatest             ? EclipseType::Annular
             : totalAtPathEnds(track, *t) ? EclipseType::Total
                                          : EclipseType::Hybrid;
  } else if (sh.axisKm < a + std::fabs(sh.umbraKm(0))) {
    // The umbra or the antumbra touches the Earth, its axis passing by.
    e.type = sh.umbraKm(0) > 0 ? EclipseType::Total : EclipseType::Annular;
  } else {
    e.type = EclipseType::Partial;
  }
  return e;
}

// ---- the Moon's eclipses -----------------------------------------------------------

// The Moon and the Earth's shadow at an instant, angles in radians: the
// distance of the Moon's centre from the shadow's (the point opposite the
// Sun), the Moon's semi-diameter and the shadow's radii.
struct Umbra {
  double distance, moonSemiDiameter, umbra, penumbra;
  double umbralMagnitude() const { return (umbra + moonSemiDiameter - distance) / (2 * moonSemiDiameter); }
  double penumbralMagnitude() const { return (penumbra + moonSemiDiameter - distance) / (2 * moonSemiDiameter); }
};

Umbra umbraAt(const Track::State& s) {
  const double rs = norm(s.sun), rm = norm(s.moon);
  const double a = kEarthEquatorialRadiusKm;
  const double sunParallax = std::asin(a / rs), moonParallax = kParallaxReduction * std::asin(a / rm);
  const double sunSemiDiameter = std::asin(sunRadiusKm() / rs);
  Umbra u{};
  u.distance = std::acos(std::clamp(-dot(s.sun, s.moon) / (rs * rm), -1.0, 1.0));
  u.moonSemiDiameter = std::asin(kMoonRadiusKm / rm);
  u.umbra = kShadowEnlargement * (moonParallax + sunParallax - sunSemiDiameter);
  u.penumbra = kShadowEnlargement * (moonParallax + sunParallax + sunSemiDiameter);
  return u;
}

std::optional<Eclipse> lunarEclipseAt(const Track& track, double fullMoonJdUT) {
  const auto magnitude = [&](double jd) { return umbraAt(track.at(jd)).umbralMagnitude(); };
  const std::optional<double> t =
      findExtremum(magnitude, fullMoonJdUT - kHalfWindowDays, fullMoonJdUT + kHalfWindowDays, true);
  if (!t) return std::nullopt;
  const Umbra u = umbraAt(track.at(*t));
  if (u.penumbralMagnitude() <= 0) return std::nullopt;
  Eclipse e;
  e.body = EclipseBody::Moon;
  e.greatestJdUT = *t;
  e.deltaTSeconds = track.deltaTSeconds(*t);
  e.gamma = u.distance / kRad;
  e.umbralMagnitude = u.umbralMagnitude();
  e.penumbralMagnitude = u.penumbralMagnitude();
  e.type = e.umbralMagnitude >= 1  ? EclipseType::Total
           : e.umbralMagnitude > 0 ? EclipseType::Partial
                                   : EclipseType::Penumbral;
  e.trusted = track.trusted();
  return e;
}

// ---- shared by the local circumstances ---------------------------------------------

// The roots of f where it rises through 0 before `peak` and falls through
// it after, within the window around `centre`, bracketed on the scan's grid.
struct Crossings {
  std::optional<double> rise, fall;
};
Crossings crossingsAround(const std::function<double(double)>& f, double centre, double peak) {
  Crossings c;
  const double lo = centre - kHalfWindowDays, hi = centre + kHalfWindowDays;
  // The last grid point before the peak where f is below 0, and the first after it.
  for (double a = peak; a > lo; a -= kScanDays) {
    const double b = std::max(a - kScanDays, lo);
    if (f(b) < 0) {
      c.rise = findRoot(f, b, a);
      break;
    }
  }
  for (double a = peak; a < hi; a += kScanDays) {
    const double b = std::min(a + kScanDays, hi);
    if (f(b) < 0) {
      c.fall = findRoot(f, a, b);
      break;
    }
  }
  return c;
}

// The largest value of f in the window around `centre`: the best point of
// the grid, refined between its neighbours.
double peakAround(const std::function<double(double)>& f, double centre) {
  const double lo = centre - kHalfWindowDays;
  const int steps = static_cast<int>(std::lround(2 * kHalfWindowDays / kScanDays));
  int best = 0;
  double bestValue = f(lo);
  for (int i = 1; i <= steps; ++i) {
    const double v = f(lo + i * kScanDays);
    if (v > bestValue) best = i, bestValue = v;
  }
  const double t = lo + best * kScanDays;
  return findExtremum(f, t - kScanDays, t + kScanDays, true).value_or(t);
}

// Whether a body stands above a threshold at some moment between two
// instants (checked every ten minutes and at both ends), and whether it rose
// or set meanwhile.
struct Visibility {
  bool seen = false;
  EclipseHorizon horizon = EclipseHorizon::None;
};
Visibility visibilityBetween(const std::function<double(double)>& aboveThreshold, double from, double to) {
  Visibility v;
  const bool upAtStart = aboveThreshold(from) > 0, upAtEnd = aboveThreshold(to) > 0;
  v.seen = upAtStart || upAtEnd;
  for (double t = from + kScanDays; !v.seen && t < to; t += kScanDays) v.seen = aboveThreshold(t) > 0;
  if (v.seen && !upAtStart)
    v.horizon = EclipseHorizon::Rise;
  else if (v.seen && !upAtEnd)
    v.horizon = EclipseHorizon::Set;
  return v;
}

double angle360(double rad) { return wrap360(rad / kRad); }

}  // namespace

double coveredFraction(double r1, double r2, double d) {
  if (!(r1 > 0) || !(r2 > 0) || d >= r1 + r2) return 0;
  if (d <= std::fabs(r1 - r2)) return std::min(1.0, (r2 * r2) / (r1 * r1));
  const double a1 = std::acos(std::clamp((d * d + r1 * r1 - r2 * r2) / (2 * d * r1), -1.0, 1.0));
  const double a2 = std::acos(std::clamp((d * d + r2 * r2 - r1 * r1) / (2 * d * r2), -1.0, 1.0));
  const double k = (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2);
  const double lens = r1 * r1 * a1 + r2 * r2 * a2 - 0.5 * std::sqrt(std::max(0.0, k));
  return lens / (astro::kPi * r1 * r1);
}

bool forEachEclipse(double fromJdUT, double toJdUT, unsigned kinds, std::optional<double> fixedDeltaTSeconds,
                    const EclipseSink& take) {
  if ((kinds & kAllEclipses) == 0 || !(fromJdUT < toJdUT)) return true;
  const auto instant = [&](double jdUT) { return instantAt(jdUT, fixedDeltaTSeconds); };
  // Syzygies counted from the mean new moon: even half-months new moons, odd ones full moons.
  const auto halfMonths = [](double jdTT) { return std::floor((jdTT - kMeanNewMoonTT) / (kSynodicMonthDays / 2)); };
  for (double n = halfMonths(instant(fromJdUT).jdTT()) - 2;; n += 1) {
    const bool newMoon = std::fmod(n, 2.0) == 0;
    const double meanTT = kMeanNewMoonTT + n * kSynodicMonthDays / 2;
    const double meanUT = meanTT - instant(meanTT).deltaTSeconds / 86400.0;
    if (meanUT - kMeanSyzygyReachDays >= toJdUT + 1) return true;
    if (!(kinds & (newMoon ? kSolarEclipses : kLunarEclipses))) continue;
    const double target = newMoon ? 0.0 : 180.0;
    const auto offset = [&](double jd) { return wrap180(apparentElongationDeg(instant(jd)) - target); };
    const std::optional<double> syzygy = findRoot(offset, meanUT - kMeanSyzygyReachDays, meanUT + kMeanSyzygyReachDays);
    if (!syzygy || *syzygy < fromJdUT - 1 || *syzygy >= toJdUT + 1) continue;
    if (std::fabs(apparentAt(instant(*syzygy)).moon.latitudeDeg) > kLatitudeLimitDeg) continue;
    const Track track(*syzygy, fixedDeltaTSeconds);
    const std::optional<Eclipse> e = newMoon ? solarEclipseAt(track, *syzygy) : lunarEclipseAt(track, *syzygy);
    if (e && !take(*e)) return false;
  }
}

std::vector<Eclipse> eclipsesBetween(double fromJdUT, double toJdUT, unsigned kinds,
                                     std::optional<double> fixedDeltaTSeconds) {
  std::vector<Eclipse> out;
  forEachEclipse(fromJdUT, toJdUT, kinds, fixedDeltaTSeconds, [&](const Eclipse& e) {
    if (e.greatestJdUT >= fromJdUT && e.greatestJdUT < toJdUT) out.push_back(e);
    return true;
  });
  return out;
}

namespace {

// The Sun and the Moon's figure seen from the place.
struct SolarView {
  Horizontal sun, moon;
  double sunSemiDiameter, moonSemiDiameter, distance;  // radians
  double magnitude() const { return (sunSemiDiameter + moonSemiDiameter - distance) / (2 * sunSemiDiameter); }
};

SolarView solarViewAt(const Track& track, const Observer& place, double jdUT) {
  const Track::State s = track.at(jdUT);
  SolarView v{};
  v.sun = topocentric(place, bodyOf(s.sun), s.gastHours);
  v.moon = topocentric(place, bodyOf(s.moonFigure), s.gastHours);
  v.sunSemiDiameter = std::asin(sunRadiusKm() / v.sun.distanceKm);
  v.moonSemiDiameter = std::asin(kMoonRadiusKm / v.moon.distanceKm);
  v.distance = eraSeps(v.sun.rightAscensionHours * 15 * kRad, v.sun.declinationDeg * kRad,
                       v.moon.rightAscensionHours * 15 * kRad, v.moon.declinationDeg * kRad);
  return v;
}

// A contact, its point on the Sun's limb in the direction of the Moon's
// centre, or opposite it (`away`: the inner contacts of a total eclipse,
// where the Sun's disc touches the Moon's from inside).
// The contact of a view already worked out.
SolarContact solarContactOf(const SolarView& v, const Observer& place, double jdUT, bool away) {
  const double pa = eraPas(v.sun.rightAscensionHours * 15 * kRad, v.sun.declinationDeg * kRad,
                           v.moon.rightAscensionHours * 15 * kRad, v.moon.declinationDeg * kRad) +
                    (away ? astro::kPi : 0.0);
  const double q = parallacticAngleDeg(place, v.sun.hourAngleHours, v.sun.declinationDeg) * kRad;
  return {jdUT, v.sun.altitudeDeg, v.sun.azimuthFromNorthDeg, angle360(pa), angle360(pa - q)};
}

SolarContact solarContactAt(const Track& track, const Observer& place, double jdUT, bool away) {
  return solarContactOf(solarViewAt(track, place, jdUT), place, jdUT, away);
}

}  // namespace

LocalSolarEclipse localSolarEclipse(const Eclipse& eclipse, const Observer& place,
                                    std::optional<double> fixedDeltaTSeconds) {
  LocalSolarEclipse out;
  if (eclipse.body != EclipseBody::Sun) return out;
  const double centre = eclipse.greatestJdUT;
  const Track track(centre, fixedDeltaTSeconds);
  out.trusted = track.trusted();
  const auto magnitude = [&](double jd) { return solarViewAt(track, place, jd).magnitude(); };
  const double peak = peakAround(magnitude, centre);
  const SolarView atPeak = solarViewAt(track, place, peak);
  if (!(atPeak.magnitude() > 0)) return out;
  out.eclipsed = true;
  out.magnitude = atPeak.magnitude();
  out.obscuration = coveredFraction(atPeak.sunSemiDiameter, atPeak.moonSemiDiameter, atPeak.distance);
  out.total = atPeak.moonSemiDiameter > atPeak.sunSemiDiameter;
  const Crossings outer = crossingsAround(magnitude, centre, peak);
  const auto inner = [&](double jd) {
    const SolarView v = solarViewAt(track, place, jd);
    return std::fabs(v.moonSemiDiameter - v.sunSemiDiameter) - v.distance;
  };
  if (inner(peak) > 0) {
    const Crossings c = crossingsAround(inner, centre, peak);
    if (c.rise) out.centralBegin = solarContactAt(track, place, *c.rise, out.total);
    if (c.fall) out.centralEnd = solarContactAt(track, place, *c.fall, out.total);
  }
  out.maximum = solarContactAt(track, place, peak, false);
  if (outer.rise) out.begin = solarContactAt(track, place, *outer.rise, false);
  if (outer.fall) out.end = solarContactAt(track, place, *outer.fall, false);
  // Up by the almanac's sunrise rule: the upper limb at -35'08".
  const auto up = [&](double jd) {
    const SolarView v = solarViewAt(track, place, jd);
    return v.sun.altitudeDeg + kHorizontalRefractionDeg + v.sunSemiDiameter / kRad;
  };
  const Visibility vis = visibilityBetween(up, outer.rise.value_or(peak), outer.fall.value_or(peak));
  out.seen = vis.seen;
  out.horizon = vis.horizon;
  return out;
}

LocalLunarEclipse localLunarEclipse(const Eclipse& eclipse, const Observer& place,
                                    std::optional<double> fixedDeltaTSeconds) {
  LocalLunarEclipse out;
  if (eclipse.body != EclipseBody::Moon) return out;
  const double centre = eclipse.greatestJdUT;
  const Track track(centre, fixedDeltaTSeconds);
  out.trusted = track.trusted();
  const auto contact = [&](double jd) {
    const Track::State s = track.at(jd);
    const Horizontal h = topocentric(place, bodyOf(s.moon), s.gastHours);
    return LunarContact{jd, h.altitudeDeg, h.azimuthFromNorthDeg};
  };
  const auto umbra = [&](double jd) { return umbraAt(track.at(jd)); };
  const auto penumbral = [&](double jd) { return umbra(jd).penumbralMagnitude(); };
  const auto partial = [&](double jd) { return umbra(jd).umbralMagnitude(); };
  const auto total = [&](double jd) {
    const Umbra u = umbra(jd);
    return u.umbra - u.moonSemiDiameter - u.distance;
  };
  const double peak = centre;
  const Umbra atPeak = umbra(peak);
  out.umbralMagnitude = atPeak.umbralMagnitude();
  out.penumbralMagnitude = atPeak.penumbralMagnitude();
  out.maximum = contact(peak);
  const Crossings p = crossingsAround(penumbral, centre, peak);
  if (p.rise) out.p1 = contact(*p.rise);
  if (p.fall) out.p4 = contact(*p.fall);
  if (out.umbralMagnitude > 0) {
    const Crossings u = crossingsAround(partial, centre, peak);
    if (u.rise) out.u1 = contact(*u.rise);
    if (u.fall) out.u4 = contact(*u.fall);
  }
  if (total(peak) > 0) {
    const Crossings u = crossingsAround(total, centre, peak);
    if (u.rise) out.u2 = contact(*u.rise);
    if (u.fall) out.u3 = contact(*u.fall);
  }
  const std::optional<LunarContact>& first = out.u1 ? out.u1 : out.p1;
  const std::optional<LunarContact>& last = out.u4 ? out.u4 : out.p4;
  const auto up = [&](double jd) { return contact(jd).moonAltitudeDeg + kHorizontalRefractionDeg; };
  const Visibility vis = visibilityBetween(up, first ? first->jdUT : peak, last ? last->jdUT : peak);
  out.seen = vis.seen;
  out.horizon = vis.horizon;
  return out;
}

std::vector<SolarEclipseView> solarEclipseViews(const Eclipse& eclipse, const Observer& place,
                                                const std::vector<double>& jdUTs,
                                                std::optional<double> fixedDeltaTSeconds) {
  std::vector<SolarEclipseView> out;
  if (eclipse.body != EclipseBody::Sun || jdUTs.empty()) return out;
  const Track track(eclipse.greatestJdUT, fixedDeltaTSeconds);
  out.reserve(jdUTs.size());
  for (const double jd : jdUTs) {
    const SolarView v = solarViewAt(track, place, jd);
    const SolarContact c = solarContactOf(v, place, jd, false);
    SolarEclipseView w;
    w.jdUT = jd;
    w.sunSemiDiameterDeg = v.sunSemiDiameter / kRad;
    w.moonSemiDiameterDeg = v.moonSemiDiameter / kRad;
    w.separationDeg = v.distance / kRad;
    w.positionAngleFromNorthDeg = c.positionAngleFromNorthDeg;
    w.positionAngleFromZenithDeg = c.positionAngleFromZenithDeg;
    w.sunAltitudeDeg = v.sun.altitudeDeg;
    w.magnitude = v.magnitude();
    w.obscuration = coveredFraction(v.sunSemiDiameter, v.moonSemiDiameter, v.distance);
    out.push_back(w);
  }
  return out;
}

std::vector<LunarEclipseView> lunarEclipseViews(const Eclipse& eclipse, const std::vector<double>& jdUTs,
                                                std::optional<double> fixedDeltaTSeconds) {
  std::vector<LunarEclipseView> out;
  if (eclipse.body != EclipseBody::Moon || jdUTs.empty()) return out;
  const Track track(eclipse.greatestJdUT, fixedDeltaTSeconds);
  out.reserve(jdUTs.size());
  for (const double jd : jdUTs) {
    const Track::State s = track.at(jd);
    const Umbra u = umbraAt(s);
    const BodyOfDate moon = bodyOf(s.moon);
    const BodyOfDate shadow = bodyOf({-s.sun[0], -s.sun[1], -s.sun[2]});
    const double pa = eraPas(shadow.rightAscensionHours * 15 * kRad, shadow.declinationDeg * kRad,
                             moon.rightAscensionHours * 15 * kRad, moon.declinationDeg * kRad);
    LunarEclipseView w;
    w.jdUT = jd;
    w.moonNorthDeg = u.distance * std::cos(pa) / kRad;
    w.moonEastDeg = u.distance * std::sin(pa) / kRad;
    w.moonSemiDiameterDeg = u.moonSemiDiameter / kRad;
    w.umbraRadiusDeg = u.umbra / kRad;
    w.penumbraRadiusDeg = u.penumbra / kRad;
    out.push_back(w);
  }
  return out;
}

EclipseAtPlace eclipseAtPlace(const Eclipse& eclipse, const Observer& place, std::optional<double> fixedDeltaTSeconds) {
  EclipseAtPlace out{eclipse, std::nullopt, std::nullopt};
  if (eclipse.body == EclipseBody::Sun)
    out.solar = localSolarEclipse(eclipse, place, fixedDeltaTSeconds);
  else
    out.lunar = localLunarEclipse(eclipse, place, fixedDeltaTSeconds);
  return out;
}

}  // namespace korvel::sky
