// The carries of the date and time fields into the larger units: a day
// past the month's end moves into the next month, an hour past 23 into
// the next day, and so on, with the leap rule of the year field. The main
// window's fields run them through their change rules; the calculation
// runs the same rules on its texts when it steps, so that both carry alike.
#pragma once

#include <cmath>

#include "astro/textform.h"

namespace korvel::core {

// The days of a month of a year as the fields count them (the Gregorian
// rule, as the Julian day counts: centuries are leap years only when
// divisible by 400); 0 for no month.
inline double fieldMonthLength(double month, double year) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!(month >= 1 && month <= 12) || month != std::trunc(month)) return 0;
  const int m = static_cast<int>(month);
  if (m != 2) return kDays[m];
  const double y = astro::roundHalfEven(year);
  const bool leap = std::isfinite(y) && std::fmod(y, 4) == 0 && (std::fmod(y, 100) != 0 || std::fmod(y, 400) == 0);
  return 28 + (leap ? 1 : 0);
}

// The carry of the field of `code` (1 year, 2 month, 3 day, 7 hour, 8
// minute, 9 second) after its change. `Fields` gives `value(code)`,
// `setText(code, text)` and `add(code, amount)`; a change of a field's
// text runs that field's own carry in turn, as the fields' rules do.
template <class Fields>
void carryDateTime(Fields& f, int code) {
  switch (code) {
    case 1:
      // 29 February of a common year is 1 March.
      if (fieldMonthLength(2, f.value(1)) == 28 && f.value(2) == 2 && f.value(3) == 29) {
        f.setText(2, "3");
        f.setText(3, "1");
      }
      return;
    case 2:
      if (f.value(2) > 12) {
        f.add(2, -12);
        f.add(1, 1);
      }
      if (f.value(2) < 1) {
        f.add(2, 12);
        f.add(1, -1);
      }
      return;
    case 3: {
      const double days = fieldMonthLength(f.value(2), f.value(1));
      if (f.value(3) > days) {
        f.add(2, 1);
        f.add(3, -days);
      }
      if (f.value(3) < 1) {
        f.add(2, -1);
        f.add(3, fieldMonthLength(f.value(2), f.value(1)));
      }
      return;
    }
    case 7:
      if (f.value(7) > 23) {
        f.add(3, 1);
        f.add(7, -24);
      }
      if (f.value(7) < 0) {
        f.add(7, 24);
        f.add(3, -1);
      }
      return;
    case 8:
      if (f.value(8) > 59) {
        f.add(8, -60);
        f.add(7, 1);
      }
      if (f.value(8) < 0) {
        f.add(8, 60);
        f.add(7, -1);
      }
      return;
    case 9:
      if (f.value(9) < 0) {
        f.add(8, -1);
        f.add(9, 60);
      }
      if (f.value(9) > 59) {
        f.add(9, -60);
        f.add(8, 1);
      }
      return;
    default: return;
  }
}

}  // namespace korvel::core
