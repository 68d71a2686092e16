// The solar terms against an independent ephemeris: every term of 1900-2100
// found by the calendar, checked with libnova's apparent solar longitude
// (VSOP87 for the Earth, its nutation, the constant of aberration).
//
// libnova gives the Sun in ecliptic coordinates of the J2000 equinox; they
// are turned into equatorial J2000, precessed to the date and turned back
// into the ecliptic of the date; the nutation in longitude and the
// aberration (-20.4898" / R) make the longitude apparent. The instant of each
// term goes to libnova in dynamical time with the same Delta-T the calendar
// uses, so the difference is that of the two ephemerides alone. The bound is
// the figure measured here plus a margin; the README's accuracy section
// states the same figures.
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "nova_support.h"
#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/koyomi.h"
#include "sky/time.h"

namespace {

using korvel::sky::wrap180;

double apparentSunLongitude(double jdTT) {
  ln_helio_posn sun{};
  ln_get_solar_geom_coords(jdTT, &sun);
  const ln_lnlat_posn date = korvel::test::eclipticOfDate({sun.L, sun.B}, jdTT);
  ln_nutation nutation{};
  ln_get_nutation(jdTT, &nutation);
  return date.lng + nutation.longitude - 20.4898 / 3600.0 / sun.R;
}

// The sky's apparent Sun is ERFA's Earth (eraEpv00) through the end of
// 2100; the year 2100 lies just past the series' fit and is reported apart.
constexpr double kFittedUntilTT = 2488070.0;

TEST(TermsAccuracy, EveryTermOf1900To2100AgainstLibnova) {
  using namespace korvel::sky;
  const auto terms = solarTermsBetween(daysFromCivil(1900, 1, 1), daysFromCivil(2101, 1, 1));
  ASSERT_EQ(terms.size(), 201u * 24u);
  double largest = 0, largestBeyond = 0, sumSquares = 0;
  std::size_t within = 0;
  for (const SolarTerm& t : terms) {
    const double jdTT = instantAt(t.jdUT).jdTT();
    // Degrees from the term's longitude, in seconds of the Sun's motion
    // (measured over a minute around the instant).
    const double off = wrap180(apparentSunLongitude(jdTT) - 15.0 * t.index);
    const double rate =
        wrap180(apparentSunLongitude(jdTT + 30 / 86400.0) - apparentSunLongitude(jdTT - 30 / 86400.0)) / 60;
    const double seconds = std::abs(off / rate);
    if (jdTT < kFittedUntilTT) {
      largest = std::max(largest, seconds);
      sumSquares += seconds * seconds;
      ++within;
    } else {
      largestBeyond = std::max(largestBeyond, seconds);
    }
  }
  const double rms = std::sqrt(sumSquares / static_cast<double>(within));
  std::printf("terms 1900-2099 against libnova: largest %.1f s, RMS %.1f s (%zu terms); 2100: largest %.1f s\n",
              largest, rms, within, largestBeyond);
  EXPECT_LT(largest, 60.0);
  EXPECT_LT(rms, 20.0);
  EXPECT_LT(largestBeyond, 60.0);
}

}  // namespace
