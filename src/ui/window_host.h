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

class WindowHost {
 public:
  explicit WindowHost(core::App& app);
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
  std::unique_ptr<Form1> form1_;
};

}  // namespace korvel::ui
