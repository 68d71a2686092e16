// The two input pads: the ten-key pad, which types a whole number into one
// entry field of the main window, and the always-on-top time pad, which
// steps the instant and drives the continuous calculation.
#pragma once

#include <functional>

class QWidget;

namespace korvel::core {
class App;
}  // namespace korvel::core

namespace korvel::ui {

// Lets the model create, place, show, hide and destroy the ten-key pad
// (form2). `mainWindow` is the window made active again after "OK" and the
// one whose caption bar the pad keeps clear of the field.
//
// Returns what a double-click on one of the main window's entry fields
// does (field numbers 1 2 3 7 8 9 12 17 18): the pad takes the field, is
// placed next to it and shown, without blocking the main window. Other
// numbers do nothing.
std::function<void(int code)> attachTenKeyPad(core::App& app, QWidget& mainWindow);

// Lets the model create, place, show, hide and destroy the time pad (form7).
// Until the pad has been framed, it is assumed to be framed like
// `mainWindow` when that is on the screen.
void attachTimePad(core::App& app, QWidget& mainWindow);

}  // namespace korvel::ui
