// The outputs of a recalculation: the data window's list, the graph, the
// output file, the pictures, and the counters that end each after the loop
// count of lines. They read the calculation's results and change none.
#pragma once

#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/controls.h"
#include "core/entry_rules.h"
#include "core/file_output.h"
#include "core/form.h"
#include "core/platform.h"
#include "core/result_lines.h"
#include "core/texts.h"
#include "core/windows.h"
#include "render/surface.h"

namespace korvel::core {

// The data list's heading; in the user's language where the windows show
// another (the files keep theirs in Japanese).
inline constexpr const char* kListHeading = KORVEL_TEXT_NOOP(
    "core",
    "算出日\u3000\u3000\u3000\u3000\u3000時分秒\u3000\u3000太陽黄経\u3000 太陽地心  月の黄経 \u3000月の黄緯 "
    "\u3000月の地心 \u3000月の位相\u3000 月輝面比\u3000 月齢");

// The controls the outputs go by and draw into.
struct OutputControls {
  const Calculation& calculation;  // the results the outputs write and draw
  CheckBox& graphOn;               // Check2
  CheckBox& listOn;                // Check4
  CheckBox& fileOn;                // Check5
  // The graph's series: fraction, Sun's distance, Moon's distance, latitude.
  const CheckBox& fractionSeries;  // Check8
  const CheckBox& sunSeries;       // Check6
  const CheckBox& moonSeries;      // Check7
  const CheckBox& latitudeSeries;  // Check9
  Label& fileName;                 // Label19
  Timer& timer;                    // the continuous calculation
  const Form& main;
  render::Surface* const& mainSurface;
  DataForm& data;
  GraphForm& graph;
  FaceForm& face;
  OrbitForm& orbit;
};

class Outputs {
 public:
  Outputs(const OutputControls& controls, AppState& st, Platform& platform, const EntryRules& rules);

  // ---- data list
  void listclear();
  void listline();
  std::string listLineText() const { return lines_.listLine(); }
  // ---- file
  void fileline();
  std::string fileLineText(const std::string& filetype) const { return lines_.fileLine(filetype); }
  static std::string fileColumnsLine(const std::string& filetype) { return ResultLines::columnsLine(filetype); }
  // The file box changed: opens the file with its first lines, or closes it.
  void fileBoxChanged();
  // Asks for the file to write; true when one was chosen and opened.
  bool chooseFile();
  void closeFileOnQuit() { fileOutput_.closeOnQuit(); }
  bool fileOpen() const { return fileOutput_.isOpen(); }
  // ---- graph
  void graphstep();
  void graphclr();
  // ---- pictures
  void moondraw();
  void facedraw();
  void orbitdraw();

  std::string dateTitle() const { return lines_.dateTitle(); }

 private:
  // The continuous calculation stops when no output is left on.
  void stopWhenNoOutput();

  OutputControls c_;
  AppState& st_;
  const EntryRules& rules_;
  ResultLines lines_;
  FileOutput fileOutput_;
};

}  // namespace korvel::core
