// The Moon, orbit and graph pictures, drawn through a Surface.
#pragma once

#include "render/surface.h"

namespace korvel::render {

// π as the pictures take it, to five decimals: the half discs' angles are
// given with it. Not the π of the computations (astro::kPi).
inline constexpr double kPicturePi = 3.14159;

// The lit Moon at (cx, cy) with radius r for phase angle e (degrees) and
// illuminated fraction k, lit on the right while waxing.
void drawPhase(Surface& s, double cx, double cy, double r, double e, double k);

// The main window's client area, twips: the window is built to it and its
// Moon is placed by it.
inline constexpr int kMainClientWidth = 8184;
inline constexpr int kMainClientHeight = 6492;

// The main window's Moon: centre (W/2 + 2100, H/2 - 200), radius round(H/6) - 700.
void drawMainMoon(Surface& s, double clientWidth, double clientHeight, double e, double k);

// Where drawMainMoon puts the Moon: centre and radius, twips.
struct MoonPlace {
  double cx, cy, r;
};
MoonPlace mainMoonPlace(double clientWidth, double clientHeight);

// The moon-face picture on its normalised surface.
void drawFace(Surface& s, double e, double k);

// Sun, Earth and Moon seen from the ecliptic's north pole.
void drawOrbit(Surface& s, double slong, double e, bool rings);

// Graph frame: x from 0 to 8585 twips, value axis centred on y = 2202; the
// graph window's picture is scaled to it.
inline constexpr double kGraphWidth = 8585;
inline constexpr double kGraphCentre = 2202;

// The erased graph with its centre line.
void drawGraphBackground(Surface& s);

// y of a value in each series (0 fraction, 1 Sun's distance, 2 Moon's
// distance, 3 latitude) and its colour.
double graphY(int series, double v);
Rgb graphColour(int series);

}  // namespace korvel::render
