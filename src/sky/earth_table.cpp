#include "sky/earth_table.h"

#include <cmath>

namespace korvel::sky::earth_table {

namespace {

// Clenshaw's sum of a Chebyshev series of degree n at x in [-1, 1], and its
// derivative with respect to x.
double chebyshev(const double* c, int n, double x) {
  double b1 = 0, b2 = 0;
  for (int j = n; j >= 1; --j) {
    const double b = 2 * x * b1 - b2 + c[j];
    b2 = b1;
    b1 = b;
  }
  return x * b1 - b2 + c[0];
}

void chebyshevWithDerivative(const double* c, int n, double x, double& value, double& derivative) {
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

}  // namespace

bool earthAt(double tt1, double tt2, EarthAt& out) {
  // Days from the table's start; the first difference is exact.
  const double days = (tt1 - kFirstTT) + tt2;
  if (!(days >= 0 && days <= kSegments * kSegmentDays)) return false;
  int segment = static_cast<int>(days / kSegmentDays);
  if (segment == kSegments) segment = kSegments - 1;  // the table's last instant
  constexpr double kHalf = kSegmentDays / 2;
  const double x = (days - segment * kSegmentDays) / kHalf - 1.0;
  const double* c = kCoefficients + static_cast<long>(segment) * kPerSegment;
  for (int i = 0; i < 3; ++i, c += kPositionDegree + 1) {
    double dx = 0;
    chebyshevWithDerivative(c, kPositionDegree, x, out.heliocentricPosition[i], dx);
    out.heliocentricVelocity[i] = dx / kHalf;
  }
  for (int i = 0; i < 3; ++i, c += kSunVelocityDegree + 1) {
    out.sunBarycentricVelocity[i] = chebyshev(c, kSunVelocityDegree, x);
    out.barycentricVelocity[i] = out.heliocentricVelocity[i] + out.sunBarycentricVelocity[i];
  }
  out.eectRadians = chebyshev(c, kEectDegree, x);
  c += kEectDegree + 1;
  out.dpsiRadians = chebyshev(c, kNutationDegree, x);
  out.depsRadians = chebyshev(c + kNutationDegree + 1, kNutationDegree, x);
  return true;
}

}  // namespace korvel::sky::earth_table
