// The secondary windows' controls: the ten-key pad, the data window's list,
// the graph, the Moon's face, the orbit and the time pad.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/controls.h"
#include "core/form.h"
#include "render/surface.h"

namespace korvel::core {

// The data window's list: one text, appended line by line. Views can follow
// appends without laying out the whole text again.
class ListText {
 public:
  const std::string& text() const { return text_; }
  void clear();
  void append(const std::string& part);

  std::function<void()> onReset;                     // the whole text changed
  std::function<void(const std::string&)> onAppend;  // `part` was added at the end

 private:
  std::string text_;
};

// Ten-key pad.
struct PadForm : Form {
  PadForm() : Form("Form2") {}
  TextField Text1{"Text1"};  // value of the target field when the pad opened
  TextField Text2{"Text2"};  // the entry
};

// Data window.
struct DataForm : Form {
  DataForm() : Form("Form3") {}
  ListText Text1;
  std::array<std::string, 10> captions{};  // Command1..Command9 (index 1..9)
};

// Graph window.
struct GraphForm : Form {
  GraphForm() : Form("Form4") {}
  CheckBox Check1{"Check1", 1};  // Sun's distance
  CheckBox Check2{"Check2", 1};  // Moon's distance
  CheckBox Check3{"Check3", 1};  // illuminated fraction
  CheckBox Check4{"Check4", 1};  // Moon's latitude
  std::array<std::string, 10> captions{};
  render::Surface* picture = nullptr;  // Picture1, set by the window
};

// Moon-face window.
struct FaceForm : Form {
  FaceForm() : Form("Form5") {}
  render::Surface* surface = nullptr;
};

// Orbit window.
struct OrbitForm : Form {
  OrbitForm() : Form("Form6") {}
  CheckBox Check1{"Check1", 1};  // rings
  render::Surface* surface = nullptr;
};

// Time pad.
struct TimePadForm : Form {
  TimePadForm() : Form("Form7") {}
  TextField Text1{"Text1"};       // step size shown
  std::array<Label, 7> labels{};  // Label1..Label6 (index 1..6): units
};

}  // namespace korvel::core
