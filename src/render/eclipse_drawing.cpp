#include "render/eclipse_drawing.h"

#include <algorithm>
#include <cmath>

namespace korvel::render {

namespace {

struct SolarColours {
  Rgb sky, sun, sunRim, moon, zenith;
};
const SolarColours kSolarLight{{150, 196, 236}, {255, 214, 64}, {232, 150, 24}, {52, 56, 72}, {80, 110, 150}};
const SolarColours kSolarDark{{16, 20, 48}, {255, 208, 56}, {240, 150, 32}, {36, 38, 52}, {140, 150, 200}};
// The Sun under the horizon: its disc greyed.
const Rgb kSunBelow{170, 160, 120};
// The corona around the Sun while the Moon covers it whole.
const Rgb kCorona{236, 236, 250};

struct LunarColours {
  Rgb face, penumbra, umbra, rim, path, moon, moonEclipsed;
};
const LunarColours kLunarLight{{240, 240, 240}, {205, 205, 212}, {120, 120, 132}, {90, 90, 100},
                               {0, 0, 255},     {150, 100, 0},   {190, 70, 40}};
const LunarColours kLunarDark{{16, 20, 48},    {48, 52, 78},    {14, 14, 22}, {120, 124, 160},
                              {120, 170, 255}, {255, 244, 190}, {200, 80, 48}};

void disc(Surface& s, double x, double y, double r, Rgb fill, Rgb outline) {
  s.setFillSolid(true);
  s.setFillColor(fill);
  s.ellipse(x, y, r, outline, 1.0);
  s.setFillSolid(false);
}

}  // namespace

PictureFrame solarFrame(const Surface& s, const SolarEclipsePicture& picture) {
  // The Sun takes some two fifths of the shorter side: room for the Moon
  // beside it at the first and last contacts.
  const double side = std::min(s.scaleWidth(), s.scaleHeight());
  const double sun = std::max(picture.sunRadiusDeg, 1e-6);
  return {s.scaleWidth() / 2, s.scaleHeight() / 2, side * 0.2 / sun};
}

PictureFrame lunarFrame(const Surface& s, const LunarEclipsePicture& picture) {
  // The Moon's whole path lies within the penumbra and a Moon's radius.
  const double reach = std::max(picture.penumbraRadiusDeg + picture.moonRadiusDeg, 1e-6);
  const double side = std::min(s.scaleWidth(), s.scaleHeight());
  return {s.scaleWidth() / 2, s.scaleHeight() / 2, side * 0.47 / reach};
}

void drawSolarEclipse(Surface& s, const SolarEclipsePicture& picture, bool dark) {
  const SolarColours& c = dark ? kSolarDark : kSolarLight;
  const PictureFrame f = solarFrame(s, picture);
  SurfaceBatch batch(s);
  s.clear();
  s.setLineWidth(1);
  disc(s, f.centreX, f.centreY, s.scaleWidth() + s.scaleHeight(), c.sky, c.sky);
  // The zenith's direction: a short mark above the picture's centre.
  const double top = f.centreY - picture.sunRadiusDeg * f.unitsPerDeg * 2.3;
  s.line(f.centreX, top, f.centreX, top - s.scaleHeight() * 0.06, c.zenith);
  const double apart = std::hypot(picture.moonUpDeg, picture.moonRightDeg);
  if (apart + picture.sunRadiusDeg <= picture.moonRadiusDeg)
    disc(s, f.centreX, f.centreY, picture.sunRadiusDeg * f.unitsPerDeg * 1.5, kCorona, kCorona);
  const Rgb sun = picture.sunBelowHorizon ? kSunBelow : c.sun;
  s.setLineWidth(2);
  disc(s, f.centreX, f.centreY, picture.sunRadiusDeg * f.unitsPerDeg, sun, c.sunRim);
  s.setLineWidth(1);
  disc(s, f.centreX + picture.moonRightDeg * f.unitsPerDeg, f.centreY - picture.moonUpDeg * f.unitsPerDeg,
       picture.moonRadiusDeg * f.unitsPerDeg, c.moon, c.moon);
}

void drawLunarEclipse(Surface& s, const LunarEclipsePicture& picture, bool dark) {
  const LunarColours& c = dark ? kLunarDark : kLunarLight;
  const PictureFrame f = lunarFrame(s, picture);
  // East to the left, north up.
  const auto x = [&](const LunarEclipsePicture::Point& p) { return f.centreX - p.eastDeg * f.unitsPerDeg; };
  const auto y = [&](const LunarEclipsePicture::Point& p) { return f.centreY - p.northDeg * f.unitsPerDeg; };
  SurfaceBatch batch(s);
  s.clear();
  s.setLineWidth(1);
  disc(s, f.centreX, f.centreY, s.scaleWidth() + s.scaleHeight(), c.face, c.face);
  disc(s, f.centreX, f.centreY, picture.penumbraRadiusDeg * f.unitsPerDeg, c.penumbra, c.rim);
  disc(s, f.centreX, f.centreY, picture.umbraRadiusDeg * f.unitsPerDeg, c.umbra, c.rim);
  const double r = picture.moonRadiusDeg * f.unitsPerDeg;
  for (std::size_t i = 0; i < picture.contacts.size(); ++i) {
    const auto& p = picture.contacts[i];
    if (static_cast<int>(i) == picture.maximum) {
      disc(s, x(p), y(p), r, picture.total ? c.moonEclipsed : c.moon, c.moon);
    } else {
      s.ellipse(x(p), y(p), r, c.moon, 1.0);
    }
  }
  s.setLineWidth(2);
  for (std::size_t i = 1; i < picture.path.size(); ++i)
    s.line(x(picture.path[i - 1]), y(picture.path[i - 1]), x(picture.path[i]), y(picture.path[i]), c.path);
  s.setLineWidth(1);
}

}  // namespace korvel::render
