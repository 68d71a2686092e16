// The lines in which the results of a recalculation leave the main window:
// the data list's line, the output file's lines and the windows' titles.
// They read the date and time and the result fields, and change nothing.
#pragma once

#include <string>

#include "core/controls.h"

namespace korvel::core {

// The fields the lines are made of.
struct ResultFields {
  const TextField& year;
  const TextField& month;
  const TextField& day;
  const TextField& hour;
  const TextField& minute;
  const TextField& second;
  const TextField& sunLongitude;
  const TextField& sunDistance;
  const TextField& moonLongitude;
  const TextField& moonLatitude;
  const TextField& moonDistance;
  const TextField& phaseAngle;
  const TextField& fraction;
  const TextField& age;
};

class ResultLines {
 public:
  explicit ResultLines(const ResultFields& fields) : f_(fields) {}

  // The data list's line, with its line end.
  std::string listLine() const;
  // The output file's line for a file type ("csv" or "tsv"), without its line end.
  std::string fileLine(const std::string& filetype) const;
  // The output file's column names for a file type.
  static std::string columnsLine(const std::string& filetype);
  // The date and time as the windows' titles show it.
  std::string dateTitle() const;

 private:
  ResultFields f_;
};

}  // namespace korvel::core
