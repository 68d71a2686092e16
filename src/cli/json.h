// Numbers and strings written for scripts: JSON values and the shortest
// decimal text of a double.
#pragma once

#include <string>

namespace korvel::cli {

// The shortest decimal text that reads back as the same double.
std::string shortestText(double v);
// A JSON number at full precision; null for what JSON cannot hold (NaN, infinity).
std::string jsonNumber(double v);
// A JSON string: quoted, with quotes, backslashes and control characters escaped.
std::string jsonString(const std::string& s);

}  // namespace korvel::cli
