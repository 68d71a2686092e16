// The output file of the recalculation: the file named by the name label,
// opened and closed with its check box, and the messages of its failures.
#pragma once

#include <optional>
#include <string>

#include "core/controls.h"
#include "core/outfile.h"
#include "core/platform.h"

namespace korvel::core {

// The file dialog's title and the name it offers first.
inline constexpr const char* kFileDialogTitle = "Korvel - File Output -";
inline constexpr const char* kFileInitialName = "Moondata";

class FileOutput {
 public:
  // `enabled` is the check box that opens and closes the file, `name` the
  // label showing its path, `title` the title of the messages.
  FileOutput(Platform& platform, CheckBox& enabled, Label& name, const std::string& title);

  bool isOpen() const { return file_.isOpen(); }
  // Opens the named file and writes its first two lines: the title and
  // `columnsLine`. False (the failure told, the box cleared) otherwise.
  bool open(const std::string& columnsLine);
  // Writes one line; false (the failure told, the box cleared) otherwise.
  bool writeLine(const std::string& line);
  // The box was cleared: the file is closed, a failure told.
  void close();
  // The program ends: the file is closed, a failure told; the box stays.
  void closeOnQuit();
  // Asks for the file to write, starting from the last one chosen; the
  // chosen path goes into the name label. Nothing when the user cancelled.
  std::optional<std::string> choose();

 private:
  // A file that cannot be created or written is closed, its box cleared,
  // and the user told which file and why; the lines already written stay.
  // The box is cleared before the message: a running calculation goes on
  // ticking while the message is up, and its ticks must not write into the
  // failed file. `message` names the file as %1 and the reason as %2.
  void fail(const std::string& message, const std::string& reason);

  Platform& platform_;
  CheckBox& enabled_;
  Label& name_;
  const std::string& title_;
  OutputFile file_;
  std::string lastPath_;
};

}  // namespace korvel::core
