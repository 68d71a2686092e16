// Instants written as the almanac prints them: to the minute, rounded the
// one way every list and window of the program rounds (sky::almanacMinuteOf):
// an event stays on the date it happens, and one in the last half minute of
// its day reads 24:00.
#pragma once

#include <string>

#include "sky/time.h"

namespace korvel::core {

// "17:23" for a minute of the day 0 ... 1440 ("24:00").
std::string minuteOfDayText(int minute);
// "17:23": the minute of an instant, on its own date of Japan Standard Time.
std::string almanacTimeText(double jdUT);
// "17:23:05": the clock time of an instant to the second (sky::jstFromJdUT
// rounds it), Japan Standard Time, as the eclipses' contacts are given.
std::string secondTimeText(double jdUT);
// "2026-01-05 17:23": the date and minute of an instant, Japan Standard
// Time (years beyond four digits unpadded).
std::string almanacDateTimeText(double jdUT);
// "33′29″": an angle (degrees) to the arcsecond, as the almanac gives the
// Moon's apparent diameter.
std::string arcMinutesText(double degrees);

}  // namespace korvel::core
