#include "astro/lunation.h"

#include <cmath>

namespace korvel::astro {

namespace {

// The mean new moon k = 0 (2000-01-06) and the mean synodic month, from
// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), ch. 49; that new moon
// begins Brown's lunation 953. The program's series have linear mean
// motions with the same period and epoch, so their phases stay within a day
// or so of these mean phases in every year they compute, far from the half
// lunation at which the rounding would go wrong.
constexpr double kMeanNewMoonJd = 2451550.09766;
constexpr double kSynodicMonth = 29.530588861;
constexpr long long kBrownOfMeeusZero = 953;

}  // namespace

long long brownLunationNumber(double jdTT, int quarter) {
  const double k = (jdTT - kMeanNewMoonJd) / kSynodicMonth - quarter / 4.0;
  return static_cast<long long>(std::llround(k)) + kBrownOfMeeusZero;
}

}  // namespace korvel::astro
