// Chebyshev series as the sky library's tables keep them: the sum of a
// series and its derivative (Clenshaw), and, for the tools that make the
// tables, the series through samples at the Chebyshev-Lobatto points.
#pragma once

#include <cmath>
#include <vector>

namespace korvel::sky {

// Where an instant falls in a table of equal segments from `firstTT`: the
// segment and x in [-1, 1] within it. False outside the table; its last
// instant belongs to the last segment.
struct SegmentPoint {
  int segment;
  double x;
};
inline bool segmentPoint(double tt1, double tt2, double firstTT, double segmentDays, int segments, SegmentPoint& at) {
  // Days from the table's start; the first difference is exact.
  const double days = (tt1 - firstTT) + tt2;
  if (!(days >= 0 && days <= segments * segmentDays)) return false;
  at.segment = static_cast<int>(days / segmentDays);
  if (at.segment == segments) at.segment = segments - 1;
  at.x = (days - at.segment * segmentDays) / (segmentDays / 2) - 1.0;
  return true;
}

// The sum of a series of degree n at x in [-1, 1] and its derivative with
// respect to x; the coefficients lowest degree first, of any number type.
template <class Coefficient>
void chebyshevWithDerivative(const Coefficient* c, int n, double x, double& value, double& derivative) {
  double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
  for (int j = n; j >= 1; --j) {
    const double b = 2 * x * b1 - b2 + c[j];
    const double d = 2 * x * d1 - d2 + 2 * b1;
    b2 = b1;
    b1 = b;
    d2 = d1;
    d1 = d;
  }
  value = x * b1 - b2 + c[0];
  derivative = x * d1 - d2 + b1;
}

// The sum alone.
inline double chebyshev(const double* c, int n, double x) {
  double b1 = 0, b2 = 0;
  for (int j = n; j >= 1; --j) {
    const double b = 2 * x * b1 - b2 + c[j];
    b2 = b1;
    b1 = b;
  }
  return x * b1 - b2 + c[0];
}

// The coefficients of the series of degree n through samples f[k] taken at
// x_k = cos(pi k / n), k = 0..n (a discrete cosine transform, in long double).
inline std::vector<long double> chebyshevThrough(const long double* f, int n) {
  constexpr long double kPi = 3.141592653589793238462643383279502884L;
  std::vector<long double> c(static_cast<std::size_t>(n) + 1);
  for (int j = 0; j <= n; ++j) {
    long double sum = 0;
    for (int k = 0; k <= n; ++k) {
      const long double w = (k == 0 || k == n) ? 0.5L : 1.0L;
      sum += w * f[k] * std::cos(kPi * static_cast<long double>((j * k) % (2 * n)) / n);
    }
    sum *= 2.0L / n;
    if (j == 0 || j == n) sum *= 0.5L;
    c[static_cast<std::size_t>(j)] = sum;
  }
  return c;
}

}  // namespace korvel::sky
