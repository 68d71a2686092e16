// Puts the main window on the screen over the model and runs start-up. The
// secondary windows follow their forms through their own attach functions.
#pragma once

#include <functional>
#include <memory>

namespace korvel::core {
class App;
}  // namespace korvel::core

namespace korvel::ui {

class Form1;
class QtPlatform;

class WindowHost {
 public:
  // `desktop` is the platform the model runs on when it is Qt's own: the
  // new-moon search then repaints the fields through the main window while
  // it holds the event loop. A platform of the tests' own passes nothing.
  WindowHost(core::App& app, QtPlatform* desktop);
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  ~WindowHost();

  // Start-up: the model loads the main window (placing every window and
  // computing the present moment), then the main window opens.
  void start();

  Form1& mainWindow() { return *form1_; }

  // The main window was closed for good. By default the event loop ends
  // at once: the user has answered the question, so no window is asked
  // again.
  std::function<void()> onQuit;

 private:
  core::App& app_;
  QtPlatform* desktop_;
  std::unique_ptr<Form1> form1_;
};

}  // namespace korvel::ui
