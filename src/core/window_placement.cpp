#include "core/window_placement.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace korvel::core {

long long overlapArea(const PlaceRect& a, const PlaceRect& b) {
  const long long w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

namespace {

// `start` moved by the least into [low, high - size]; a window larger than
// the range keeps its start at `low`, so that its caption stays on screen.
int slideInto(int start, int size, int low, int high) { return std::max(low, std::min(start, high - size)); }

}  // namespace

PlacePoint placeBesideOpenWindows(const PlaceRect& available, int width, int height,
                                  const std::vector<PlaceRect>& open) {
  // Every place slid into the screen, both ways.
  const auto onScreen = [&](int x, int y) {
    return PlacePoint{slideInto(x, width, available.left, available.right()),
                      slideInto(y, height, available.top, available.bottom())};
  };
  std::vector<PlacePoint> tried;
  for (const PlaceRect& o : open) {
    if (o.empty()) continue;
    tried.push_back(onScreen(o.right(), o.top));        // right
    tried.push_back(onScreen(o.left, o.bottom()));      // below
    tried.push_back(onScreen(o.left - width, o.top));   // left
    tried.push_back(onScreen(o.left, o.top - height));  // above
  }
  PlacePoint best{available.left, available.top};
  long long bestCovered = std::numeric_limits<long long>::max();
  for (const PlacePoint& p : tried) {
    const PlaceRect r{p.x, p.y, width, height};
    long long covered = 0;
    for (const PlaceRect& o : open) covered += overlapArea(r, o);
    if (covered == 0) return p;
    if (covered < bestCovered) {
      bestCovered = covered;
      best = p;
    }
  }
  return best;
}

bool reachableOnScreens(const PlaceRect& window, const std::vector<PlaceRect>& screens, int grip) {
  const PlaceRect caption{window.left, window.top, window.width, grip};
  for (const PlaceRect& s : screens) {
    const int shownWidth = std::min(caption.right(), s.right()) - std::max(caption.left, s.left);
    if (shownWidth >= grip && caption.top >= s.top && caption.bottom() <= s.bottom()) return true;
  }
  return false;
}

std::string pointSetting(const PlacePoint& point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

namespace {

std::optional<int> wholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<PlacePoint> pointFromSetting(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const std::string_view all(text);
  const std::optional<int> x = wholeNumber(all.substr(0, comma));
  const std::optional<int> y = wholeNumber(all.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return PlacePoint{*x, *y};
}

}  // namespace korvel::core
