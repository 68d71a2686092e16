#include "sky/earth_table.h"

#include "sky/chebyshev.h"

#include <cmath>

namespace korvel::sky::earth_table {

bool earthAt(double tt1, double tt2, EarthAt& out) {
  SegmentPoint at{};
  if (!segmentPoint(tt1, tt2, kFirstTT, kSegmentDays, kSegments, at)) return false;
  constexpr double kHalf = kSegmentDays / 2;
  const double x = at.x;
  const double* c = kCoefficients + static_cast<long>(at.segment) * kPerSegment;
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
