#include "sky/moon_table.h"

namespace korvel::sky::moon_table {

namespace {

// Clenshaw's sum of a Chebyshev series of degree n (coefficients in metres)
// at x in [-1, 1], in kilometres, and its derivative with respect to x.
void chebyshevWithDerivative(const std::int32_t* c, int n, double x, double& value, double& derivative) {
  double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
  for (int j = n; j >= 1; --j) {
    const double b = 2 * x * b1 - b2 + c[j];
    const double d = 2 * x * d1 - d2 + 2 * b1;
    b2 = b1;
    b1 = b;
    d2 = d1;
    d1 = d;
  }
  value = (x * b1 - b2 + c[0]) / 1000.0;
  derivative = (x * d1 - d2 + b1) / 1000.0;
}

}  // namespace

bool moonAt(double tt1, double tt2, double position[3], double velocity[3]) {
  // Days from the table's start; the first difference is exact.
  const double days = (tt1 - kFirstTT) + tt2;
  if (!(days >= 0 && days <= kSegments * kSegmentDays)) return false;
  int segment = static_cast<int>(days / kSegmentDays);
  if (segment == kSegments) segment = kSegments - 1;  // the table's last instant
  constexpr double kHalf = kSegmentDays / 2;
  const double x = (days - segment * kSegmentDays) / kHalf - 1.0;
  const std::int32_t* c = kCoefficients + static_cast<long>(segment) * kPerSegment;
  for (int i = 0; i < 3; ++i, c += kDegree + 1) {
    double dx = 0;
    chebyshevWithDerivative(c, kDegree, x, position[i], dx);
    velocity[i] = dx / kHalf;
  }
  return true;
}

}  // namespace korvel::sky::moon_table
