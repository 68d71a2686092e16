#include "sky/earth_table.h"

#include "sky/chebyshev.h"

#include <cmath>

namespace korvel::sky::earth_table {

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
