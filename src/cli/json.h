// Numbers and strings written for scripts: JSON values and the shortest
// decimal text of a double.
#pragma once

#include <cstddef>
#include <string>

namespace korvel::cli {

// The shortest decimal text that reads back as the same double.
std::string shortestText(double v);
// A JSON number at full precision; null for what JSON cannot hold (NaN, infinity).
std::string jsonNumber(double v);
// A JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string jsonString(const std::string& s);

// A JSON array of `count` values, one to a line and indented, ending in a
// newline; "[]" alone when empty. `valueOf(i)` gives the i-th value's text.
template <class ValueOf>
std::string jsonArrayLines(std::size_t count, ValueOf valueOf) {
  if (count == 0) return "[]\n";
  std::string out = "[\n";
  for (std::size_t i = 0; i < count; ++i) out += "  " + valueOf(i) + (i + 1 < count ? ",\n" : "\n");
  return out + "]\n";
}

}  // namespace korvel::cli
