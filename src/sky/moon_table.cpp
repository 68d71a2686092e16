#include "sky/moon_table.h"

#include "sky/chebyshev.h"

namespace korvel::sky::moon_table {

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
    // The coefficients are metres: kilometres and kilometres a day.
    double dx = 0;
    chebyshevWithDerivative(c, kDegree, x, position[i], dx);
    position[i] /= 1000.0;
    velocity[i] = dx / 1000.0 / kHalf;
  }
  return true;
}

}  // namespace korvel::sky::moon_table
