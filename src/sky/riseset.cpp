#include "sky/riseset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "astro/angles.h"
#include "sky/delta_t.h"
#include "sky/lagrange.h"
#include "sky/search.h"

namespace korvel::sky {

namespace {

// Sidereal hours a solar day, for unwrapping the sidereal time between nodes.
constexpr double kSiderealHoursPerDay = 24.0 * 1.00273781191135448;

// The apparent places of the Moon and the Sun, and the sidereal time, on a
// grid of one day, read in between by eight-point Lagrange interpolation of
// the equatorial vectors of date. The error of such an interpolation is
// f⁽⁸⁾/8! times the product of the distances to the nodes: for the Moon's
// vector, whose fastest large terms turn at under 0.7 radian a day, that is
// below 0.01″ for the motion itself and 0.1″ for the variation, far below
// what a rise time of a second needs (the Moon moves 0.5″ a second). The
// ephemeris is then evaluated once a day instead of at every step of a
// search.
class Track {
 public:
  static constexpr double kStepDays = 1.0;
  static constexpr int kPoints = 8;
  static constexpr int kNodesBefore = kPoints / 2;  // nodes before the span, and after it

  Track(double fromJdUT, double toJdUT, std::optional<double> fixedDeltaT) : fixed_(fixedDeltaT) {
    first_ = std::floor(fromJdUT / kStepDays) * kStepDays - kNodesBefore * kStepDays;
    const auto count = static_cast<std::size_t>(std::ceil((toJdUT - first_) / kStepDays)) + kNodesBefore + 1;
    nodes_.reserve(count);
    double gastUnwrapped = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double jd = first_ + static_cast<double>(i) * kStepDays;
      const Apparent a = apparentAt(instantAt(jd, fixed_));
      Node n;
      n.moon = vectorOf(a.moon);
      n.sun = vectorOf(a.sun);
      if (i == 0) {
        gastUnwrapped = a.gastHours;
      } else {
        // The whole turns the sidereal time made since the last node.
        const double expected = gastUnwrapped + kSiderealHoursPerDay * kStepDays;
        gastUnwrapped = a.gastHours + 24.0 * std::round((expected - a.gastHours) / 24.0);
      }
      n.gast = gastUnwrapped;
      nodes_.push_back(n);
    }
  }

  struct State {
    BodyOfDate body;
    double gastHours;
  };

  // The one body's place and the sidereal time.
  State at(double jdUT, Body body) const {
    // The nodes around the instant: three before the interval, four after it.
    const LagrangeWindow<kPoints> window = lagrangeWindow<kPoints>((jdUT - first_) / kStepDays, nodes_.size());
    const std::array<double, kPoints>& w = window.weights;
    const Node* n = &nodes_[window.first];
    const std::array<double, 3> Node::*member = body == Body::Moon ? &Node::moon : &Node::sun;
    std::array<double, 3> v{};
    double g = 0;
    for (std::size_t j = 0; j < kPoints; ++j) {
      const std::array<double, 3>& p = n[j].*member;
      v[0] += w[j] * p[0];
      v[1] += w[j] * p[1];
      v[2] += w[j] * p[2];
      g += w[j] * n[j].gast;
    }
    return {bodyOf(v), g - 24.0 * std::floor(g / 24.0)};
  }

  double deltaTSeconds(double jdUT) const { return fixed_ ? *fixed_ : instantAt(jdUT).deltaTSeconds; }

 private:
  struct Node {
    std::array<double, 3> moon, sun;  // km, equator and equinox of date
    double gast;                      // hours, unwrapped
  };

  static std::array<double, 3> vectorOf(const BodyOfDate& b) {
    const double ra = b.rightAscensionHours * 15.0 * astro::kRadiansPerDegree;
    const double dec = b.declinationDeg * astro::kRadiansPerDegree;
    const double r = b.distanceKm;
    return {r * std::cos(dec) * std::cos(ra), r * std::cos(dec) * std::sin(ra), r * std::sin(dec)};
  }

  static BodyOfDate bodyOf(const std::array<double, 3>& v) {
    BodyOfDate b{};
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    double ra = std::atan2(v[1], v[0]) / astro::kRadiansPerDegree / 15.0;
    if (ra < 0) ra += 24.0;
    b.rightAscensionHours = ra;
    b.declinationDeg = std::asin(v[2] / r) / astro::kRadiansPerDegree;
    b.distanceKm = r;
    b.distanceAu = r / kKmPerAu;
    return b;
  }

  std::optional<double> fixed_;
  double first_ = 0;
  std::vector<Node> nodes_;
};

Horizontal seen(const Observer& place, const Track::State& s) { return topocentric(place, s.body, s.gastHours); }

// The airless altitude of a rise or set: the Moon's centre, the Sun's upper limb.
double thresholdDeg(Body body, const Track::State& s) {
  if (body == Body::Moon) return -kHorizontalRefractionDeg;
  return -kHorizontalRefractionDeg - kSunSemiDiameterArcsecAu / s.body.distanceAu / 3600.0;
}

}  // namespace

namespace {

LocalTime startOfDay(LocalTime t) {
  t.hour = t.minute = t.second = 0;
  return t;
}

// The events of `days` days from the JST day that starts at `day0`, on a
// track that covers them.
std::vector<DayEvents> eventsOn(const Track& track, Body body, const Observer& place, const LocalTime& day0, int days) {
  std::vector<DayEvents> out;
  const double from = jdUTFromJst(day0);
  const double to = from + days;
  out.resize(static_cast<std::size_t>(days));
  const std::int64_t firstCount = daysFromCivil(day0.year, day0.month, day0.day);
  for (int d = 0; d < days; ++d) out[static_cast<std::size_t>(d)].date = civilFromDays(firstCount + d);

  // Below 55° of latitude neither body (declination within 28.7°) stays up
  // or down for less than five hours, so three hours between samples never
  // hold a rise and a set together; further out the samples come closer.
  // Upper and lower transits are twelve hours apart and more: six hours
  // between samples part them anywhere.
  const double scan = std::fabs(place.latitudeDeg) < 55 ? 1.0 / 8.0 : 1.0 / 144.0;
  const double transitScan = 0.25;
  auto dayOf = [&](double jd) { return static_cast<std::ptrdiff_t>(std::floor(jd - from)); };
  auto record = [&](EventKind kind, double jd, const Horizontal& h) {
    const std::ptrdiff_t d = dayOf(jd);
    if (d < 0 || d >= days) return;
    DayEvents& day = out[static_cast<std::size_t>(d)];
    const SkyEvent e{kind, jd, track.deltaTSeconds(jd), h.azimuthFromNorthDeg, h.altitudeDeg};
    (kind == EventKind::Rise ? day.rises : kind == EventKind::Set ? day.sets : day.transits).push_back(e);
  };

  const auto height = [&](double jd) {
    const Track::State s = track.at(jd, body);
    return seen(place, s).altitudeDeg - thresholdDeg(body, s);
  };
  for (double jd : findRoots(height, from, to, scan)) {
    // Rising where the height above the threshold grows.
    const double dt = 30.0 / 86400.0;
    const bool rising = height(jd + dt) > height(jd - dt);
    record(rising ? EventKind::Rise : EventKind::Set, jd, seen(place, track.at(jd, body)));
  }

  // The upper transit: the hour angle through 0 (sin H rises through 0 with
  // cos H > 0; the lower transit has cos H < 0).
  const auto hourAngleSine = [&](double jd) {
    return std::sin(seen(place, track.at(jd, body)).hourAngleHours * 15.0 * astro::kRadiansPerDegree);
  };
  for (double jd : findRoots(hourAngleSine, from, to, transitScan)) {
    const Horizontal h = seen(place, track.at(jd, body));
    if (std::cos(h.hourAngleHours * 15.0 * astro::kRadiansPerDegree) > 0) record(EventKind::Transit, jd, h);
  }
  return out;
}

// The instants the Sun's airless altitude turns from falling to rising or
// back, near its lower and upper transits: the roots of its rate of change.
// They come about twelve hours apart, so six hours between samples part
// them at any latitude short of the pole. A second is close enough: a turn
// only parts the stretches searched for crossings, and within a second of
// its turn the Sun's altitude changes by under a thousandth of an arc second.
std::vector<double> sunTurns(const Track& track, const Observer& place, double from, double to) {
  const double h = 60.0 / 86400.0;
  const auto altitude = [&](double jd) { return seen(place, track.at(jd, Body::Sun)).altitudeDeg; };
  return findRoots([&](double jd) { return altitude(jd + h) - altitude(jd - h); }, from, to, 0.25, 1.0 / 86400.0);
}

// The twilight of `days` days from the JST day that starts at `day0`. Between
// two turns the altitude only rises or only falls, so each depression is
// crossed there once at most, however briefly the Sun dips below it: a
// crossing is where the two ends of such a stretch lie on either side.
std::vector<TwilightDay> twilightOn(const Track& track, const Observer& place, const LocalTime& day0, int days) {
  std::vector<TwilightDay> out(static_cast<std::size_t>(days));
  const std::int64_t firstCount = daysFromCivil(day0.year, day0.month, day0.day);
  for (int d = 0; d < days; ++d) out[static_cast<std::size_t>(d)].date = civilFromDays(firstCount + d);
  const double from = jdUTFromJst(day0);
  const double to = from + days;
  std::vector<double> bounds{from};
  for (double jd : sunTurns(track, place, from, to))
    if (jd > from) bounds.push_back(jd);
  bounds.push_back(to);

  const auto altitude = [&](double jd) { return seen(place, track.at(jd, Body::Sun)).altitudeDeg; };
  double altA = altitude(from);
  for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
    const double a = bounds[i], b = bounds[i + 1];
    const double altB = altitude(b);
    for (Twilight t : kTwilights) {
      const double depth = depressionDeg(t);
      if ((altA + depth < 0) == (altB + depth < 0)) continue;
      const auto root = findRoot([&](double jd) { return altitude(jd) + depth; }, a, b);
      if (!root || *root >= b) continue;  // a crossing at a turn belongs to the stretch after it
      const auto d = static_cast<std::size_t>(std::floor(*root - from));
      if (d >= out.size()) continue;
      const Horizontal h = seen(place, track.at(*root, Body::Sun));
      const bool rising = altB > altA;
      TwilightDay::Crossings& c = out[d].of[static_cast<std::size_t>(t)];
      (rising ? c.dawns : c.dusks)
          .push_back({rising ? EventKind::Rise : EventKind::Set, *root, track.deltaTSeconds(*root),
                      h.azimuthFromNorthDeg, h.altitudeDeg});
    }
    altA = altB;
  }
  return out;
}

}  // namespace

std::vector<DayEvents> riseTransitSet(Body body, const Observer& place, const LocalTime& firstDay, int days,
                                      std::optional<double> fixedDeltaTSeconds) {
  if (days <= 0) return {};
  const LocalTime day0 = startOfDay(firstDay);
  const double from = jdUTFromJst(day0);
  const Track track(from, from + days, fixedDeltaTSeconds);
  return eventsOn(track, body, place, day0, days);
}

std::vector<TwilightDay> twilight(const Observer& place, const LocalTime& firstDay, int days,
                                  std::optional<double> fixedDeltaTSeconds) {
  if (days <= 0) return {};
  const LocalTime day0 = startOfDay(firstDay);
  const double from = jdUTFromJst(day0);
  const Track track(from, from + days, fixedDeltaTSeconds);
  return twilightOn(track, place, day0, days);
}

std::vector<SkyDay> skyDays(const Observer& place, const LocalTime& firstDay, int days, int pathStepMinutes,
                            std::optional<double> fixedDeltaTSeconds) {
  std::vector<SkyDay> out;
  if (days <= 0) return out;
  const LocalTime day0 = startOfDay(firstDay);
  const double from = jdUTFromJst(day0);
  const Track track(from, from + days, fixedDeltaTSeconds);
  const std::vector<DayEvents> moon = eventsOn(track, Body::Moon, place, day0, days);
  const std::vector<DayEvents> sun = eventsOn(track, Body::Sun, place, day0, days);
  std::vector<TwilightDay> twilight = twilightOn(track, place, day0, days);
  out.resize(static_cast<std::size_t>(days));
  for (std::size_t d = 0; d < out.size(); ++d) {
    SkyDay& day = out[d];
    day.moon = moon[d];
    day.sun = sun[d];
    day.twilight = std::move(twilight[d]);
    const double start = jdUTFromJst(day.moon.date);
    day.sunAltitudeAtStartDeg = seen(place, track.at(start, Body::Sun)).altitudeDeg;
    for (int m = 0; pathStepMinutes > 0 && m <= 1440; m += pathStepMinutes) {
      const Horizontal h = seen(place, track.at(start + m / 1440.0, Body::Moon));
      day.moonPath.push_back({static_cast<double>(m), h.altitudeDeg, h.azimuthFromNorthDeg});
    }
  }
  return out;
}

SkyDay skyDay(const Observer& place, const LocalTime& day, int pathStepMinutes,
              std::optional<double> fixedDeltaTSeconds) {
  return skyDays(place, day, 1, pathStepMinutes, fixedDeltaTSeconds).front();
}

SkyView skyAt(const Observer& place, const Instant& at) {
  const Apparent a = apparentAt(at);
  SkyView v;
  v.at = at;
  v.trusted = a.trusted;
  auto view = [&](const BodyOfDate& b) {
    BodyView bv;
    bv.geocentric = b;
    bv.topocentric = topocentric(place, b, a.gastHours);
    bv.altitudeRefractedDeg = bv.topocentric.altitudeDeg + refractionDeg(bv.topocentric.altitudeDeg);
    return bv;
  };
  v.moon = view(a.moon);
  v.sun = view(a.sun);
  v.moonParallacticAngleDeg =
      parallacticAngleDeg(place, v.moon.topocentric.hourAngleHours, v.moon.topocentric.declinationDeg);
  v.moonBrightLimbAngleDeg = brightLimbAngleDeg(a.moon, a.sun);
  const double fromZenith = v.moonBrightLimbAngleDeg - v.moonParallacticAngleDeg;
  v.moonBrightLimbFromZenithDeg = fromZenith - 360.0 * std::floor(fromZenith / 360.0);
  return v;
}

}  // namespace korvel::sky
