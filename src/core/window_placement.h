// Where a window that opens beside the others goes: the rule, on plain
// rectangles of the desktop's coordinates (any unit, the same for all), so
// that it holds no toolkit and can be tried without a screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvel::core {

struct PlaceRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }  // one past the last column
  int bottom() const { return top + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PlaceRect&) const = default;
};

struct PlacePoint {
  int x = 0;
  int y = 0;
  bool operator==(const PlacePoint&) const = default;
};

// The area two rectangles share (0 when they only touch).
long long overlapArea(const PlaceRect& a, const PlaceRect& b);

// Where the corner of a window of `width` x `height` goes so that it covers
// none of `open` (the outer rectangles of the windows on the screen, the
// main window first) and lies within `available` (the screen less its
// panels). The places tried are beside each open window in turn: to its
// right, below it, to its left and above it, lined up with its top or left
// edge, each slid into the screen where it would stand out. The first place
// that covers nothing wins. Where the screen has no such room, the place
// that covers the least of the open windows (the earliest of equals) is
// taken; with no open window, the top left of the screen. A window larger
// than the screen has its corner at the screen's.
PlacePoint placeBesideOpenWindows(const PlaceRect& available, int width, int height,
                                  const std::vector<PlaceRect>& open);

// Whether a remembered window rectangle can be used on the screens as they
// are now: its caption strip (its top `grip` rows) shows at least `grip`
// wide on one of the `screens` (their available rectangles), so the user
// can see the window and drag it.
bool reachableOnScreens(const PlaceRect& window, const std::vector<PlaceRect>& screens, int grip);

// A window's place as the settings file keeps it: "left,top" (twips).
std::string pointSetting(const PlacePoint& point);
// The place read back; nothing for a text that is not two whole numbers
// with a comma between (spaces around them allowed).
std::optional<PlacePoint> pointFromSetting(const std::string& text);

}  // namespace korvel::core
