// The lines in which the results of a calculation leave the program: the
// data list's line, the output file's lines and the windows' titles. They
// are made of the calculation's texts, the entered date and time and the
// results as shown, and change nothing.
#pragma once

#include <string>

#include "core/calculation.h"
#include "korvel/version.h"

namespace korvel::core {

// The program's title: the windows' and the first line of the data list
// and of the output files.
inline constexpr const char* kAppTitle = "Korvel  Ver " KORVEL_VERSION;

class ResultLines {
 public:
  explicit ResultLines(const Calculation& calculation) : c_(calculation) {}

  // The data list's line, with its line end.
  std::string listLine() const;
  // The output file's line for a file type ("csv" or "tsv"), without its line end.
  std::string fileLine(const std::string& filetype) const;
  // The output file's column names for a file type.
  static std::string columnsLine(const std::string& filetype);
  // The date and time as the windows' titles show it.
  std::string dateTitle() const;

 private:
  const Calculation& c_;
};

}  // namespace korvel::core
