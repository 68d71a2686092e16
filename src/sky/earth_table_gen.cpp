// korvel-earth-table: writes the C++ source of the Earth's Chebyshev table
// (earth_table.h) from ERFA, at build time and offline. Each segment samples
// eraEpv00 and eraEect00 at the Chebyshev-Lobatto points of the position's
// degree and eraNut00b at those of the nutation's, turns the samples into
// the coefficients of the interpolating series (a discrete cosine
// transform, in long double), and keeps the first terms of the series of
// the smoother quantities. Hex-float literals carry
// each double exactly.
//
// Usage: korvel-earth-table OUTPUT.cpp
#include <erfa.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sky/chebyshev.h"
#include "sky/earth_table.h"

namespace {

using namespace korvel::sky::earth_table;

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr int kN = kPositionDegree;   // the points of the Earth's series
constexpr int kSeries = 7;            // position x, y, z, Sun's velocity x, y, z, complementary terms
constexpr int kNN = kNutationDegree;  // the points of the nutation's

// The offset from the segment's middle of the point x_k, days.
double nodeOffset(int k, int n) { return static_cast<double>(kSegmentDays / 2 * std::cos(kPi * k / n)); }

// The first terms of the series through the samples, each as the double it rounds to.
void write(std::FILE* out, const long double* f, int n, int degree) {
  const std::vector<long double> c = korvel::sky::chebyshevThrough(f, n);
  for (int j = 0; j <= degree; ++j)
    std::fprintf(out, "%a,%s", static_cast<double>(c[static_cast<std::size_t>(j)]),
                 (j % 6 == 5 || j == degree) ? "\n" : " ");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvel-earth-table OUTPUT.cpp\n");
    return 2;
  }
  // Written aside and renamed, so that a failed run leaves no partial table.
  const std::string part = std::string(argv[1]) + ".part";
  std::FILE* out = std::fopen(part.c_str(), "w");
  if (!out) {
    std::perror(part.c_str());
    return 1;
  }
  std::fprintf(out,
               "// Generated at build time by korvel-earth-table from ERFA (eraEpv00, eraEect00, eraNut00b).\n"
               "// Do not edit: see earth_table.h.\n"
               "#include \"sky/earth_table.h\"\n\n"
               "namespace korvel::sky::earth_table {\n\n"
               "// clang-format off\n"
               "const double kCoefficients[kSegments * kPerSegment] = {\n");
  const int keep[kSeries] = {kPositionDegree,    kPositionDegree,    kPositionDegree, kSunVelocityDegree,
                             kSunVelocityDegree, kSunVelocityDegree, kEectDegree};
  long double samples[kSeries][kN + 1];
  long double nutation[2][kNN + 1];
  for (int s = 0; s < kSegments; ++s) {
    const double mid = kFirstTT + s * kSegmentDays + kSegmentDays / 2;
    for (int k = 0; k <= kN; ++k) {
      const double offset = nodeOffset(k, kN);
      double pvh[2][3], pvb[2][3];
      eraEpv00(mid, offset, pvh, pvb);  // beyond 2100 it warns (status 1) and stays smooth
      for (int i = 0; i < 3; ++i) {
        samples[i][k] = pvh[0][i];
        samples[3 + i][k] = static_cast<long double>(pvb[1][i]) - pvh[1][i];
      }
      samples[6][k] = eraEect00(mid, offset);
    }
    for (int k = 0; k <= kNN; ++k) {
      double dpsi = 0, deps = 0;
      eraNut00b(mid, nodeOffset(k, kNN), &dpsi, &deps);
      nutation[0][k] = dpsi;
      nutation[1][k] = deps;
    }
    for (int i = 0; i < kSeries; ++i) write(out, samples[i], kN, keep[i]);
    for (const long double* f : nutation) write(out, f, kNN, kNN);
  }
  std::fprintf(out, "};\n// clang-format on\n\n}  // namespace korvel::sky::earth_table\n");
  const bool written = std::ferror(out) == 0;
  if (std::fclose(out) != 0 || !written || std::rename(part.c_str(), argv[1]) != 0) {
    std::perror(argv[1]);
    std::remove(part.c_str());
    return 1;
  }
  return 0;
}
