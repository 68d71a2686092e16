#include "render/sky_path.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"

namespace korvel::render {

void drawLitMoon(Surface& s, double x, double y, double r, double k, double brightLimbFromZenithDeg) {
  const SurfaceBatch batch(s);
  k = std::clamp(k, 0.0, 1.0);
  s.setLineWidth(1);
  s.setFillSolid(true);
  s.setFillColor(kMoonDark);
  s.ellipse(x, y, r, kMoonDark, 1.0);
  s.setFillSolid(false);
  if (k <= 0) return;
  // Screen axes: x to the right, y down. The lit limb's direction, turned
  // from up (the zenith) towards the left (the east).
  const double t = brightLimbFromZenithDeg * astro::kPi / 180.0;
  const double ax = -std::sin(t), ay = -std::cos(t);
  const double bx = -ay, by = ax;  // across the lit axis
  // Lines two pixels wide at a spacing well under a pixel at any scale fill
  // the lit part without gaps.
  const int chords = 32;
  s.setLineWidth(2);
  for (int i = 0; i <= chords; ++i) {
    const double v = r * (2.0 * i / chords - 1.0);
    const double half = std::sqrt(std::max(0.0, r * r - v * v));
    const double terminator = half * (1.0 - 2.0 * k);
    const double cx = x + v * bx, cy = y + v * by;
    s.line(cx + terminator * ax, cy + terminator * ay, cx + half * ax, cy + half * ay, kMoonLit);
  }
  s.setLineWidth(1);
}

namespace {

struct Frame {
  double w, h;
  double x(double minutes) const { return minutes / 1440.0 * w; }
  double y(double altitude) const { return h / 2 - altitude / 90.0 * (h / 2); }
};

// The twilight bands as vertical lines two pixels wide a minute apart:
// closer than a pixel in a picture under 1440 pixels across, so they fill
// the band.
void drawTwilight(Surface& s, const Frame& f, const SkyPathPicture& p) {
  constexpr Rgb kColours[] = {kTwilightCivil, kTwilightNautical, kTwilightAstronomical};
  s.setLineWidth(2);
  for (const SkyPathPicture::TwilightBand& band : p.twilight) {
    const Rgb colour = kColours[std::clamp(band.depth, 1, 3) - 1];
    for (double m = band.fromMinutes; m < band.toMinutes; m += 1.0) s.line(f.x(m), 0, f.x(m), f.h, colour);
    s.line(f.x(band.toMinutes), 0, f.x(band.toMinutes), f.h, colour);
  }
}

}  // namespace

void drawSkyPath(Surface& s, const SkyPathPicture& p) {
  const SurfaceBatch batch(s);
  drawSkyPathBackground(s, p);
  drawSkyMoon(s, p);
}

void drawSkyMoon(Surface& s, const SkyPathPicture& p) {
  const SurfaceBatch batch(s);
  const Frame f{s.scaleWidth(), s.scaleHeight()};
  if (p.showMoon)
    drawLitMoon(s, f.x(p.moon.minutes), f.y(p.moon.altitudeDeg), std::min(f.w, f.h) / 16, p.illuminatedFraction,
                p.brightLimbFromZenithDeg);
}

void drawSkyPathBackground(Surface& s, const SkyPathPicture& p) {
  const double w = s.scaleWidth(), h = s.scaleHeight();
  const Frame f{w, h};
  const SurfaceBatch batch(s);
  auto xOf = [&](double minutes) { return f.x(minutes); };
  auto yOf = [&](double altitude) { return f.y(altitude); };
  s.clear();
  drawTwilight(s, f, p);
  s.setLineWidth(1);
  for (int hour = 3; hour < 24; hour += 3) s.line(xOf(hour * 60), 0, xOf(hour * 60), h, kSkyGrid);
  for (int altitude : {-60, -30, 30, 60}) s.line(0, yOf(altitude), w, yOf(altitude), kSkyGrid);
  s.setLineWidth(2);
  s.line(0, yOf(0), w, yOf(0), kSkyHorizon);
  for (std::size_t i = 1; i < p.path.size(); ++i) {
    const SkyPathPicture::Point& a = p.path[i - 1];
    const SkyPathPicture::Point& b = p.path[i];
    const bool above = a.altitudeDeg + b.altitudeDeg > 0;
    s.line(xOf(a.minutes), yOf(a.altitudeDeg), xOf(b.minutes), yOf(b.altitudeDeg), above ? kPathAbove : kPathBelow);
  }
  const double tick = h / 24;
  for (const std::vector<double>* marks : {&p.riseMinutes, &p.setMinutes})
    for (double m : *marks) s.line(xOf(m), yOf(0) - tick, xOf(m), yOf(0) + tick, kRiseSetMark);
  s.setLineWidth(1);
}

}  // namespace korvel::render
