#include "sky/observer.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/angles.h"

namespace korvel::sky {

namespace {

double rad(double deg) { return deg / astro::kDegreesPerRadian; }

}  // namespace

Horizontal topocentric(const Observer& o, const BodyOfDate& body, double gastHours) {
  // The observer in the terrestrial frame (m), turned by the sidereal time
  // into the true equator of date, in km.
  double site[3] = {0, 0, 0};
  eraGd2gc(ERFA_GRS80, rad(o.longitudeDeg), rad(o.latitudeDeg), o.heightM, site);
  const double theta = rad(gastHours * 15.0);
  const double c = std::cos(theta), s = std::sin(theta);
  double siteOfDate[3] = {(site[0] * c - site[1] * s) / 1000.0, (site[0] * s + site[1] * c) / 1000.0, site[2] / 1000.0};
  double geo[3];
  eraS2p(rad(body.rightAscensionHours * 15.0), rad(body.declinationDeg), body.distanceKm, geo);
  double topo[3];
  eraPmp(geo, siteOfDate, topo);
  double ra = 0, dec = 0, dist = 0;
  eraP2s(topo, &ra, &dec, &dist);
  ra = eraAnp(ra);
  const double ha = eraAnpm(theta + rad(o.longitudeDeg) - ra);
  double az = 0, el = 0;
  eraHd2ae(ha, dec, rad(o.latitudeDeg), &az, &el);
  Horizontal h{};
  h.altitudeDeg = el * astro::kDegreesPerRadian;
  h.azimuthFromNorthDeg = eraAnp(az) * astro::kDegreesPerRadian;
  h.hourAngleHours = ha * astro::kDegreesPerRadian / 15.0;
  h.rightAscensionHours = ra * astro::kDegreesPerRadian / 15.0;
  h.declinationDeg = dec * astro::kDegreesPerRadian;
  h.distanceKm = dist;
  return h;
}

double refractionDeg(double h) {
  auto saemundsson = [](double a) { return 1.02 / std::tan(rad(a + 10.3 / (a + 5.11))) / 60.0; };
  if (!(h >= -2.0)) return 0;
  if (h < -1.0) return saemundsson(-1.0) * (h + 2.0);
  // Near the zenith the formula turns negative; the refraction there is 0.
  return std::fmax(0.0, saemundsson(h));
}

double parallacticAngleDeg(const Observer& o, double hourAngleHours, double declinationDeg) {
  return eraHd2pa(rad(hourAngleHours * 15.0), rad(declinationDeg), rad(o.latitudeDeg)) * astro::kDegreesPerRadian;
}

double brightLimbAngleDeg(const BodyOfDate& moon, const BodyOfDate& sun) {
  const double a0 = rad(sun.rightAscensionHours * 15.0), d0 = rad(sun.declinationDeg);
  const double a = rad(moon.rightAscensionHours * 15.0), d = rad(moon.declinationDeg);
  const double chi = std::atan2(std::cos(d0) * std::sin(a0 - a),
                                std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(a0 - a));
  return eraAnp(chi) * astro::kDegreesPerRadian;
}

double illuminatedFractionOf(const BodyOfDate& moon, const BodyOfDate& sun) {
  const double d = astro::kRadiansPerDegree;
  const double cosE = std::sin(moon.declinationDeg * d) * std::sin(sun.declinationDeg * d) +
                      std::cos(moon.declinationDeg * d) * std::cos(sun.declinationDeg * d) *
                          std::cos((moon.rightAscensionHours - sun.rightAscensionHours) * 15 * d);
  return (1 - cosE) / 2;
}

}  // namespace korvel::sky
