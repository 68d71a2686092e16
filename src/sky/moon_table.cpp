#include "sky/moon_table.h"

#include "sky/chebyshev.h"

namespace korvel::sky::moon_table {

bool moonAt(double tt1, double tt2, double position[3], double velocity[3]) {
  SegmentPoint at{};
  if (!segmentPoint(tt1, tt2, kFirstTT, kSegmentDays, kSegments, at)) return false;
  constexpr double kHalf = kSegmentDays / 2;
  const double x = at.x;
  const std::int32_t* c = kCoefficients + static_cast<long>(at.segment) * kPerSegment;
  for (int i = 0; i < 3; ++i, c += kDegree + 1) {
    // The coefficients are metres: kilometres and kilometres a day.
    double dx = 0;
    chebyshevWithDerivative(c, kDegree, x, position[i], dx);
    position[i] /= 1000.0;
    velocity[i] = dx / 1000.0 / kHalf;
  }
  return true;
}

}  // namespace korvel::sky::moon_table
