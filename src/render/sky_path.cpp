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

// The night over the whole picture, then the day and the twilight bands.
void drawSky(Surface& s, const Frame& f, const SkyPathPicture& p, const SkyColours& colours) {
  s.fillRect(0, 0, f.w, f.h, colours.night);
  for (const SkyPathPicture::TwilightBand& band : p.twilight)
    s.fillRect(f.x(band.fromMinutes), 0, f.x(band.toMinutes) - f.x(band.fromMinutes), f.h, colours.ofDepth(band.depth));
}

// A line of the picture over a rim of the night's colour on each side: it
// reads on the daytime sky as on the night.
void rimmedLine(Surface& s, double x1, double y1, double x2, double y2, Rgb colour) {
  s.setLineWidth(4);
  s.line(x1, y1, x2, y2, kSkyRim);
  s.setLineWidth(2);
  s.line(x1, y1, x2, y2, colour);
}

}  // namespace

Rgb SkyColours::ofDepth(int depth) const {
  switch (depth) {
    case 0: return day;
    case 1: return civil;
    case 2: return nautical;
    case 3: return astronomical;
    default: return night;
  }
}

const SkyColours& skyColours(bool dark) {
  // Blues of one hue, each step darker; under a dark desktop the day stays
  // a dim blue, so that the picture does not glare beside the window.
  static const SkyColours kLight{{156, 196, 238}, {98, 128, 196}, {58, 76, 142}, {34, 42, 92}, {16, 20, 48}};
  static const SkyColours kDark{{70, 94, 150}, {48, 64, 118}, {32, 42, 86}, {20, 26, 58}, {10, 12, 30}};
  return dark ? kDark : kLight;
}

void drawSkyPath(Surface& s, const SkyPathPicture& p, const SkyColours& colours) {
  const SurfaceBatch batch(s);
  drawSkyPathBackground(s, p, colours);
  drawSkyMoon(s, p);
}

void drawSkyMoon(Surface& s, const SkyPathPicture& p) {
  const SurfaceBatch batch(s);
  const Frame f{s.scaleWidth(), s.scaleHeight()};
  if (p.showMoon)
    drawLitMoon(s, f.x(p.moon.minutes), f.y(p.moon.altitudeDeg), std::min(f.w, f.h) / 16, p.illuminatedFraction,
                p.brightLimbFromZenithDeg);
}

void drawSkyPathBackground(Surface& s, const SkyPathPicture& p, const SkyColours& colours) {
  const double w = s.scaleWidth(), h = s.scaleHeight();
  const Frame f{w, h};
  const SurfaceBatch batch(s);
  auto xOf = [&](double minutes) { return f.x(minutes); };
  auto yOf = [&](double altitude) { return f.y(altitude); };
  s.clear();
  drawSky(s, f, p, colours);
  s.setLineWidth(1);
  for (int hour = 3; hour < 24; hour += 3) s.line(xOf(hour * 60), 0, xOf(hour * 60), h, kSkyGrid);
  for (int altitude : {-60, -30, 30, 60}) s.line(0, yOf(altitude), w, yOf(altitude), kSkyGrid);
  rimmedLine(s, 0, yOf(0), w, yOf(0), kSkyHorizon);
  // The path's rim under the whole of it first, so that no rim crosses the
  // path where it turns.
  s.setLineWidth(4);
  for (std::size_t i = 1; i < p.path.size(); ++i)
    s.line(xOf(p.path[i - 1].minutes), yOf(p.path[i - 1].altitudeDeg), xOf(p.path[i].minutes),
           yOf(p.path[i].altitudeDeg), kSkyRim);
  s.setLineWidth(2);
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
