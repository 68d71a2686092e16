// The pictures of an eclipse, drawn on any surface: the Sun's and the
// Moon's discs as seen from a place, the zenith up; and the Moon's path
// through the Earth's shadow, the celestial north up and the east to the
// left, as the sky shows them. The pictures are plain numbers (degrees);
// each drawing fits its picture to the whole surface.
#pragma once

#include <vector>

#include "render/surface.h"

namespace korvel::render {

// The Sun and the Moon at an instant: their semi-diameters, and the Moon's
// centre from the Sun's towards the zenith and to the right, degrees.
struct SolarEclipsePicture {
  double sunRadiusDeg = 0.27;
  double moonRadiusDeg = 0.27;
  double moonUpDeg = 0;
  double moonRightDeg = 0;
  bool sunBelowHorizon = false;  // drawn dimmed
};

// The shadow's two circles, and the Moon's disc at each contact along its
// path; `path` the Moon's centre every few minutes. Offsets of the Moon's
// centre from the shadow's towards the north and the east, degrees.
struct LunarEclipsePicture {
  struct Point {
    double northDeg = 0, eastDeg = 0;
  };
  double umbraRadiusDeg = 0.7;
  double penumbraRadiusDeg = 1.2;
  double moonRadiusDeg = 0.25;
  std::vector<Point> path;
  std::vector<Point> contacts;
  int maximum = -1;  // the index in `contacts` of the greatest eclipse, drawn filled
  bool total = false;
};

// The scale (surface units a degree) and the centre each drawing uses, so a
// caller can write beside what it drew.
struct PictureFrame {
  double centreX = 0, centreY = 0;
  double unitsPerDeg = 1;
};

PictureFrame solarFrame(const Surface& s, const SolarEclipsePicture& picture);
PictureFrame lunarFrame(const Surface& s, const LunarEclipsePicture& picture);

// `dark`: the colours of a dark palette.
void drawSolarEclipse(Surface& s, const SolarEclipsePicture& picture, bool dark);
void drawLunarEclipse(Surface& s, const LunarEclipsePicture& picture, bool dark);

}  // namespace korvel::render
