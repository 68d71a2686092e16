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

// A JSON array written value by value: "[]" alone when empty, else one
// value to a line, indented; the end closes it with a newline.
class JsonArrayWriter {
 public:
  std::string value(const std::string& text) { return (count_++ ? ",\n  " : "[\n  ") + text; }
  std::string end() const { return count_ ? "\n]\n" : "[]\n"; }

 private:
  std::size_t count_ = 0;
};

// A CSV field (RFC 4180): in quotes, its quotes doubled, when it holds a
// comma, a quote, a line break or blanks at either end.
std::string csvField(const std::string& s);

}  // namespace korvel::cli
