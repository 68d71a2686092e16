// What screen readers are told about the program's windows.
#pragma once

namespace korvel::ui {

// The program's top-level windows are plain widgets, which Qt presents to
// screen readers as a "client" (a filler); this presents each as a window
// (a frame) named by its caption. Call once, after the QApplication exists.
void installWindowAccessibility();

}  // namespace korvel::ui
