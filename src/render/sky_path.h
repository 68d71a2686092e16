// The Moon's path across the sky through one day, drawn on any surface:
// altitude (up, -90° to 90°) against the time of day (across, 00:00 to
// 24:00), the horizon marked, and the Moon where it stands now, lit as the
// eye sees it.
#pragma once

#include <vector>

#include "render/surface.h"

namespace korvel::render {

struct SkyPathPicture {
  struct Point {
    double minutes;      // since 00:00
    double altitudeDeg;  // airless
  };
  std::vector<Point> path;
  std::vector<double> riseMinutes, setMinutes;
  // The Sun's daylight and twilight behind the path, in time order: a
  // stretch of the day whose depth is 0 while the Sun is up (between its
  // rise and set), 1 while it stands between the horizon and 6° below it
  // (civil), 2 between 6° and 12° (nautical), 3 between 12° and 18°
  // (astronomical). The rest is night.
  struct TwilightBand {
    double fromMinutes, toMinutes;
    int depth;
  };
  std::vector<TwilightBand> twilight;
  bool showMoon = false;  // the instant falls on the day
  Point moon{0, 0};
  double illuminatedFraction = 0;  // 0 new … 1 full
  // The lit limb's direction from the zenith, degrees, counted towards the
  // east (to the left for an observer facing the Moon).
  double brightLimbFromZenithDeg = 0;
};

inline constexpr Rgb kSkyGrid{60, 64, 96};
inline constexpr Rgb kSkyHorizon{170, 170, 170};
inline constexpr Rgb kPathAbove{255, 236, 140};
inline constexpr Rgb kPathBelow{105, 105, 140};
inline constexpr Rgb kRiseSetMark{255, 160, 0};
inline constexpr Rgb kMoonDark{64, 64, 64};
inline constexpr Rgb kMoonLit{255, 255, 0};
// The dark rim under the horizon and the path, which keeps them apart from
// a light daytime sky.
inline constexpr Rgb kSkyRim{16, 20, 48};

// The sky behind the path, from the day (lightest) through the civil,
// nautical and astronomical twilight to the night (darkest): light under
// a light desktop, subdued under a dark one.
struct SkyColours {
  Rgb day, civil, nautical, astronomical, night;
  // The colour of a band of the picture's depth (0 day ... 3 astronomical).
  Rgb ofDepth(int depth) const;
};
const SkyColours& skyColours(bool dark);

// The whole picture over the surface (its scale units).
void drawSkyPath(Surface& s, const SkyPathPicture& picture, const SkyColours& colours = skyColours(false));
// Its two layers: the sky (night, day and twilight), the grid, the horizon,
// the path and the marks of rise and set (cleared first), which change with
// the day; and the Moon alone where it stands (nothing else drawn), which
// changes with the instant.
void drawSkyPathBackground(Surface& s, const SkyPathPicture& picture, const SkyColours& colours = skyColours(false));
void drawSkyMoon(Surface& s, const SkyPathPicture& picture);

// A Moon of radius r at (x, y): a dark disc, the lit part from the limb
// towards `brightLimbFromZenithDeg` to the terminator of the fraction k,
// filled with lines across the axis of the lit limb.
void drawLitMoon(Surface& s, double x, double y, double r, double k, double brightLimbFromZenithDeg);

}  // namespace korvel::render
