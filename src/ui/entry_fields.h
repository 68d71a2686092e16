// Where the main window's entry fields lie, in twips, by field number: the
// main window builds them there and the ten-key pad opens beside them.
#pragma once

#include <QRect>

namespace korvel::ui {

// The frame around the options of the continuous calculation and the step
// size field, in the client area.
inline constexpr QRect kFrame2Twips{120, 3840, 3612, 1092};

// Fields 1 2 3 7 8 9 12 17 18 (year, month, day, hour, minute, second,
// Delta-T, step size, loop count), in the client area, except the step size
// field (17), which lies in Frame2. Other numbers give an empty rectangle.
constexpr QRect entryFieldTwips(int code) {
  switch (code) {
    case 1: return {120, 240, 732, 288};
    case 2: return {1800, 240, 612, 288};
    case 3: return {3360, 240, 612, 288};
    case 7: return {120, 840, 732, 288};
    case 8: return {1800, 840, 612, 288};
    case 9: return {3360, 840, 612, 288};
    case 12: return {4920, 840, 732, 288};
    case 17: return {2400, 600, 612, 264};
    case 18: return {3480, 5400, 612, 264};
    default: return {};
  }
}

}  // namespace korvel::ui
