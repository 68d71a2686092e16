#include "sky/search.h"

#include <cmath>

namespace korvel::sky {

namespace {

// Enough halvings for any bracket of doubles.
constexpr int kMaxIterations = 200;

}  // namespace

std::optional<double> findRoot(const std::function<double(double)>& f, double lo, double hi, double tolerance) {
  if (!(lo <= hi)) return std::nullopt;
  double a = lo, b = hi;
  double fa = f(a), fb = f(b);
  if (std::isnan(fa) || std::isnan(fb)) return std::nullopt;
  if (fa == 0) return a;
  if (fb == 0) return b;
  if ((fa < 0) == (fb < 0)) return std::nullopt;
  int side = 0;
  for (int i = 0; i < kMaxIterations && b - a > tolerance; ++i) {
    double x = b - fb * (b - a) / (fb - fa);
    if (!(x > a && x < b)) x = a + (b - a) / 2;
    const double fx = f(x);
    if (fx == 0) return x;
    if (std::isnan(fx)) return std::nullopt;
    if ((fx < 0) == (fb < 0)) {
      b = x;
      fb = fx;
      if (side == 1) fa /= 2;
      side = 1;
    } else {
      a = x;
      fa = fx;
      if (side == -1) fb /= 2;
      side = -1;
    }
  }
  return a + (b - a) / 2;
}

std::vector<double> findRoots(const std::function<double(double)>& f, double from, double to, double step,
                              double tolerance) {
  std::vector<double> roots;
  if (!(step > 0) || !(from < to)) return roots;
  double a = from;
  double fa = f(a);
  if (fa == 0) roots.push_back(a);
  for (long i = 1; a < to; ++i) {
    const double b = std::fmin(from + static_cast<double>(i) * step, to);
    const double fb = f(b);
    if (fb != 0 && fa != 0 && (fa < 0) != (fb < 0)) {
      if (const auto r = findRoot(f, a, b, tolerance); r && *r < to) roots.push_back(*r);
    } else if (fb == 0 && b < to) {
      roots.push_back(b);
    }
    a = b;
    fa = fb;
  }
  return roots;
}

std::optional<double> findExtremum(const std::function<double(double)>& f, double lo, double hi, bool maximum,
                                   double tolerance) {
  if (!(lo < hi)) return std::nullopt;
  const double sign = maximum ? -1.0 : 1.0;  // minimise sign * f
  const double g = (std::sqrt(5.0) - 1) / 2;
  double a = lo, b = hi;
  double c = b - g * (b - a), d = a + g * (b - a);
  double fc = sign * f(c), fd = sign * f(d);
  for (int i = 0; i < kMaxIterations && b - a > tolerance; ++i) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - g * (b - a);
      fc = sign * f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + g * (b - a);
      fd = sign * f(d);
    }
  }
  const double x = a + (b - a) / 2;
  // An extremum at an end is no extremum inside.
  const double fx = sign * f(x);
  if (!(fx < sign * f(lo)) || !(fx < sign * f(hi))) return std::nullopt;
  return x;
}

}  // namespace korvel::sky
