#include "sky/delta_t.h"

#include <array>
#include <cmath>

namespace korvel::sky {

namespace {

constexpr int kFirstTableYear = 1973;
// TT - UT1 in seconds on 1 January of 1973 ... 2017, from the table of the
// IERS Rapid Service / US Naval Observatory ("deltat.data").
// clang-format off
constexpr std::array<double, 45> kObserved = {
    43.4724, 44.4841, 45.4761, 46.4567, 47.5214, 48.5344, 49.5861, 50.5387, 51.3808, 52.1668,  // 1973-1982
    52.9565, 53.7882, 54.3427, 54.8712, 55.3222, 55.8197, 56.3000, 56.8553, 57.5653, 58.3092,  // 1983-1992
    59.1218, 59.9845, 60.7853, 61.6287, 62.2950, 62.9659, 63.4673, 63.8285, 64.0908, 64.2998,  // 1993-2002
    64.4734, 64.5736, 64.6876, 64.8452, 65.1464, 65.4573, 65.7768, 66.0699, 66.3246, 66.6030,  // 2003-2012
    66.9069, 67.2810, 67.6439, 68.1024, 68.5927,                                              // 2013-2017
};
// clang-format on
// The almanac's whole-second value, from 2018.0 up to (not including) this year.
constexpr double kAlmanacValue = 69.0;
constexpr double kAlmanacFrom = 2018.0;
constexpr double kAlmanacUntil = 2027.0;

// The polynomials of Espenak and Meeus, each for its range of years.
double espenakMeeus(double y) {
  if (y < -500) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
  }
  if (y < 500) {
    const double u = y / 100;
    return 10583.6 - 1014.41 * u + 33.78311 * std::pow(u, 2) - 5.952053 * std::pow(u, 3) - 0.1798452 * std::pow(u, 4) +
           0.022174192 * std::pow(u, 5) + 0.0090316521 * std::pow(u, 6);
  }
  if (y < 1600) {
    const double u = (y - 1000) / 100;
    return 1574.2 - 556.01 * u + 71.23472 * std::pow(u, 2) + 0.319781 * std::pow(u, 3) - 0.8503463 * std::pow(u, 4) -
           0.005050998 * std::pow(u, 5) + 0.0083572073 * std::pow(u, 6);
  }
  if (y < 1700) {
    const double t = y - 1600;
    return 120 - 0.9808 * t - 0.01532 * t * t + std::pow(t, 3) / 7129;
  }
  if (y < 1800) {
    const double t = y - 1700;
    return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * std::pow(t, 3) - std::pow(t, 4) / 1174000;
  }
  if (y < 1860) {
    const double t = y - 1800;
    return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) - 0.00037436 * std::pow(t, 4) +
           0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
  }
  if (y < 1900) {
    const double t = y - 1860;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) - 0.0004473624 * std::pow(t, 4) +
           std::pow(t, 5) / 233174;
  }
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) - 0.000197 * std::pow(t, 4);
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) + 0.000651814 * std::pow(t, 4) +
           0.00002373599 * std::pow(t, 5);
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

}  // namespace

double modernDeltaTSeconds(double y) {
  if (!std::isfinite(y)) return 0;
  if (y >= kFirstTableYear && y < kAlmanacFrom) {
    const double offset = y - kFirstTableYear;
    const auto i = static_cast<std::size_t>(offset);
    const double next = i + 1 < kObserved.size() ? kObserved[i + 1] : kAlmanacValue;
    return kObserved[i] + (next - kObserved[i]) * (offset - static_cast<double>(i));
  }
  if (y >= kAlmanacFrom && y < kAlmanacUntil) return kAlmanacValue;
  if (y >= kAlmanacUntil && y < 2050) {
    const double shift = (espenakMeeus(kAlmanacUntil) - kAlmanacValue) * (2050 - y) / (2050 - kAlmanacUntil);
    return espenakMeeus(y) - shift;
  }
  return espenakMeeus(y);
}

double decimalYearOf(double jdUT) { return 2000.0 + (jdUT - 2451544.5) / 365.2425; }

Instant instantAt(double jdUT, std::optional<double> fixedDeltaTSeconds) {
  return Instant{jdUT, fixedDeltaTSeconds ? *fixedDeltaTSeconds : modernDeltaTSeconds(decimalYearOf(jdUT))};
}

}  // namespace korvel::sky
