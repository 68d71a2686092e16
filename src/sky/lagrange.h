// Interpolation between apparent places computed at equally spaced nodes:
// the rise and set search and the eclipses read the Sun and the Moon this
// way between nodes hours apart.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace korvel::sky {

// The nodes an instant is read from and their weights.
template <int Points>
struct LagrangeWindow {
  std::size_t first = 0;                 // the first node used
  std::array<double, Points> weights{};  // of nodes first .. first + Points - 1
};

// `x` the instant in node steps from node 0, of `nodeCount` nodes: the
// `Points` nodes around it (half before the step it falls in, half after,
// moved inward at the ends) and their Lagrange weights, the product of
// (u - k) over all k but j, over the product of (j - k).
template <int Points>
LagrangeWindow<Points> lagrangeWindow(double x, std::size_t nodeCount) {
  static_assert(Points >= 2 && Points % 2 == 0);
  auto i = static_cast<std::ptrdiff_t>(std::floor(x)) - (Points / 2 - 1);
  i = std::max<std::ptrdiff_t>(0, std::min<std::ptrdiff_t>(i, static_cast<std::ptrdiff_t>(nodeCount) - Points));
  const double u = x - static_cast<double>(i);
  LagrangeWindow<Points> window;
  window.first = static_cast<std::size_t>(i);
  for (int j = 0; j < Points; ++j) {
    double num = 1, den = 1;
    for (int k = 0; k < Points; ++k) {
      if (k == j) continue;
      num *= u - k;
      den *= j - k;
    }
    window.weights[static_cast<std::size_t>(j)] = num / den;
  }
  return window;
}

}  // namespace korvel::sky
