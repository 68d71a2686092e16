// What screen readers are told about the program's windows, and how well
// a text reads on its ground.
#pragma once

#include <QColor>

namespace korvel::ui {

// The program's top-level windows are plain widgets, which Qt presents to
// screen readers as a "client" (a filler); this presents each as a window
// (a frame) named by its caption. Call once, after the QApplication exists.
void installWindowAccessibility();

// The contrast of two colours, as the accessibility guidelines (WCAG 2)
// measure it: from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);

}  // namespace korvel::ui
