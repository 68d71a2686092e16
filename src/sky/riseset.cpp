#include "sky/riseset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "sky/delta_t.h"
#include "sky/search.h"

namespace korvel::sky {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kKmPerAu = 149597870.7;
// Sidereal hours a solar day, for unwrapping the sidereal time between nodes.
constexpr double kSiderealHoursPerDay = 24.0 * 1.00273781191135448;

// The apparent places of the Moon and the Sun, and the sidereal time, on a
// grid of instants, read in between by cubic (four-point Lagrange)
// interpolation of the equatorial vectors of date. Over the grid's three
// hours the Moon's place is held to a small fraction of an arc second, far
// below what a rise time of a second needs, while the ephemeris is
// evaluated eight times a day instead of at every step of a search.
class Track {
 public:
  static constexpr double kStepDays = 0.125;

  Track(double fromJdUT, double toJdUT, std::optional<double> fixedDeltaT) : fixed_(fixedDeltaT) {
    first_ = std::floor(fromJdUT / kStepDays) * kStepDays - 2 * kStepDays;
    const auto count = static_cast<std::size_t>(std::ceil((toJdUT - first_) / kStepDays)) + 4;
    nodes_.reserve(count);
    double gastUnwrapped = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double jd = first_ + static_cast<double>(i) * kStepDays;
      const Apparent a = apparentAt(instantAt(jd, fixed_));
      Node n;
      n.moon = vectorOf(a.moon, a.moon.distanceKm);
      n.sun = vectorOf(a.sun, a.sun.distanceAu * kKmPerAu);
      if (i == 0) {
        gastUnwrapped = a.gastHours;
      } else {
        // The whole turns the sidereal time made since the last node.
        const double expected = gastUnwrapped + kSiderealHoursPerDay * kStepDays;
        gastUnwrapped = a.gastHours + 24.0 * std::round((expected - a.gastHours) / 24.0);
      }
      n.gast = gastUnwrapped;
      n.trusted = a.trusted;
      nodes_.push_back(n);
    }
  }

  struct State {
    BodyOfDate moon, sun;
    double gastHours;
    double deltaTSeconds;
  };

  State at(double jdUT) const {
    const double x = (jdUT - first_) / kStepDays;
    auto i = static_cast<std::ptrdiff_t>(std::floor(x)) - 1;
    i = std::max<std::ptrdiff_t>(0, std::min<std::ptrdiff_t>(i, static_cast<std::ptrdiff_t>(nodes_.size()) - 4));
    const double u = x - static_cast<double>(i);  // position among nodes i..i+3, 1 <= u <= 2 inside
    // Lagrange weights for the nodes at 0, 1, 2, 3.
    const double w0 = -(u - 1) * (u - 2) * (u - 3) / 6.0;
    const double w1 = u * (u - 2) * (u - 3) / 2.0;
    const double w2 = -u * (u - 1) * (u - 3) / 2.0;
    const double w3 = u * (u - 1) * (u - 2) / 6.0;
    const Node* n = &nodes_[static_cast<std::size_t>(i)];
    auto mix = [&](const std::array<double, 3> Node::*v) {
      std::array<double, 3> r{};
      for (int k = 0; k < 3; ++k)
        r[k] = w0 * (n[0].*v)[k] + w1 * (n[1].*v)[k] + w2 * (n[2].*v)[k] + w3 * (n[3].*v)[k];
      return r;
    };
    State s;
    s.moon = bodyOf(mix(&Node::moon));
    s.sun = bodyOf(mix(&Node::sun));
    const double g = w0 * n[0].gast + w1 * n[1].gast + w2 * n[2].gast + w3 * n[3].gast;
    s.gastHours = g - 24.0 * std::floor(g / 24.0);
    s.deltaTSeconds = fixed_ ? *fixed_ : instantAt(jdUT).deltaTSeconds;
    return s;
  }

 private:
  struct Node {
    std::array<double, 3> moon, sun;  // km, equator and equinox of date
    double gast;                      // hours, unwrapped
    bool trusted;
  };

  static std::array<double, 3> vectorOf(const BodyOfDate& b, double distanceKm) {
    const double ra = b.rightAscensionHours * 15.0 * kDeg;
    const double dec = b.declinationDeg * kDeg;
    return {distanceKm * std::cos(dec) * std::cos(ra), distanceKm * std::cos(dec) * std::sin(ra),
            distanceKm * std::sin(dec)};
  }

  static BodyOfDate bodyOf(const std::array<double, 3>& v) {
    BodyOfDate b{};
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    double ra = std::atan2(v[1], v[0]) / kDeg / 15.0;
    if (ra < 0) ra += 24.0;
    b.rightAscensionHours = ra;
    b.declinationDeg = std::asin(v[2] / r) / kDeg;
    b.distanceKm = r;
    b.distanceAu = r / kKmPerAu;
    return b;
  }

  std::optional<double> fixed_;
  double first_ = 0;
  std::vector<Node> nodes_;
};

Horizontal seen(const Observer& place, const Track::State& s, Body body) {
  return topocentric(place, body == Body::Moon ? s.moon : s.sun, s.gastHours);
}

// The airless altitude of a rise or set: the Moon's centre, the Sun's upper limb.
double thresholdDeg(Body body, const Track::State& s) {
  if (body == Body::Moon) return -kHorizontalRefractionDeg;
  return -kHorizontalRefractionDeg - kSunSemiDiameterArcsecAu / s.sun.distanceAu / 3600.0;
}

}  // namespace

std::vector<DayEvents> riseTransitSet(Body body, const Observer& place, const LocalTime& firstDay, int days,
                                      std::optional<double> fixedDeltaTSeconds) {
  std::vector<DayEvents> out;
  if (days <= 0) return out;
  LocalTime day0 = firstDay;
  day0.hour = day0.minute = day0.second = 0;
  const double from = jdUTFromJst(day0);
  const double to = from + days;
  const Track track(from, to, fixedDeltaTSeconds);
  out.resize(static_cast<std::size_t>(days));
  const std::int64_t firstCount = daysFromCivil(day0.year, day0.month, day0.day);
  for (int d = 0; d < days; ++d) out[static_cast<std::size_t>(d)].date = civilFromDays(firstCount + d);

  // Two hours between samples cannot hide a rise and a set together except
  // where the body only just clears the horizon, which at latitudes below
  // 55° the Moon and the Sun never do; further out the samples come closer.
  const double scan = std::fabs(place.latitudeDeg) < 55 ? 1.0 / 12.0 : 1.0 / 144.0;
  auto dayOf = [&](double jd) { return static_cast<std::ptrdiff_t>(std::floor(jd - from)); };
  auto record = [&](EventKind kind, double jd, const Horizontal& h) {
    const std::ptrdiff_t d = dayOf(jd);
    if (d < 0 || d >= days) return;
    DayEvents& day = out[static_cast<std::size_t>(d)];
    const SkyEvent e{kind, jd, track.at(jd).deltaTSeconds, h.azimuthFromNorthDeg, h.altitudeDeg};
    (kind == EventKind::Rise ? day.rises : kind == EventKind::Set ? day.sets : day.transits).push_back(e);
  };

  const auto height = [&](double jd) {
    const Track::State s = track.at(jd);
    return seen(place, s, body).altitudeDeg - thresholdDeg(body, s);
  };
  for (double jd : findRoots(height, from, to, scan)) {
    // Rising where the height above the threshold grows.
    const double dt = 30.0 / 86400.0;
    const bool rising = height(jd + dt) > height(jd - dt);
    record(rising ? EventKind::Rise : EventKind::Set, jd, seen(place, track.at(jd), body));
  }

  // The upper transit: the hour angle through 0 (sin H rises through 0 with
  // cos H > 0; the lower transit has cos H < 0).
  const auto hourAngleSine = [&](double jd) {
    return std::sin(seen(place, track.at(jd), body).hourAngleHours * 15.0 * kDeg);
  };
  for (double jd : findRoots(hourAngleSine, from, to, scan)) {
    const Horizontal h = seen(place, track.at(jd), body);
    if (std::cos(h.hourAngleHours * 15.0 * kDeg) > 0) record(EventKind::Transit, jd, h);
  }
  return out;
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

std::vector<PathPoint> moonPath(const Observer& place, const LocalTime& day, int stepMinutes,
                                std::optional<double> fixedDeltaTSeconds) {
  std::vector<PathPoint> out;
  if (stepMinutes <= 0) return out;
  LocalTime day0 = day;
  day0.hour = day0.minute = day0.second = 0;
  const double from = jdUTFromJst(day0);
  const Track track(from, from + 1, fixedDeltaTSeconds);
  for (int m = 0; m <= 1440; m += stepMinutes) {
    const Horizontal h = seen(place, track.at(from + m / 1440.0), Body::Moon);
    out.push_back({static_cast<double>(m), h.altitudeDeg, h.azimuthFromNorthDeg});
  }
  return out;
}

}  // namespace korvel::sky
