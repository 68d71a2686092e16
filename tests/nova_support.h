// What the accuracy tests ask of libnova alike: its ecliptic coordinates of
// the J2000 equinox carried to the ecliptic of date.
#pragma once

#include <libnova/libnova.h>

namespace korvel::test {

inline constexpr double kJ2000 = 2451545.0;

// Ecliptic coordinates of the J2000 equinox to those of the date: turned
// into equatorial J2000, precessed to the date and turned back.
inline ln_lnlat_posn eclipticOfDate(ln_lnlat_posn j2000, double jd) {
  ln_equ_posn equ{}, equDate{};
  ln_lnlat_posn date{};
  ln_get_equ_from_ecl(&j2000, kJ2000, &equ);
  ln_get_equ_prec2(&equ, kJ2000, jd, &equDate);
  ln_get_ecl_from_equ(&equDate, jd, &date);
  return date;
}

}  // namespace korvel::test
