// Work that can wait until the program's first window is on the screen.
#pragma once

#include <functional>

class QObject;

namespace korvel::ui {

// Runs `then` once a window of the application has been painted for the
// first time, after the events of that moment; when one has been painted
// already, on the next turn of the event loop. Nothing runs when `context`
// is gone by then.
void afterFirstPaint(QObject* context, std::function<void()> then);

// Whether a window of the application has been painted.
bool firstPaintDone();

}  // namespace korvel::ui
