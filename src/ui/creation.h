// When a secondary window is made.
#pragma once

namespace korvel::ui {

// When the window of a loaded form is made: with the form, when the form is
// first shown, or (for the program's start) when it is first shown or the
// first window has been painted, whichever comes first. A window made late
// shows the model's state as it is then: its caption, its place and what
// its `lend` hands over; what the model drew while it waited is handed over
// by `lend` too (see lendWhileWaiting).
enum class Creation { WithTheForm, WhenFirstShown, AfterFirstPaint };

}  // namespace korvel::ui
