#include "core/result_lines.h"

#include <string>

#include "astro/textform.h"

namespace korvel::core {

using astro::fixedText;

namespace {

constexpr const char* kCrLf = "\r\n";

std::string ltrim(const std::string& s) {
  const std::size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

// A list part: the field's value in a numeric pattern, empty for an empty field.
std::string part(const TextField& f, int decimals, int minIntDigits) {
  if (f.text().empty()) return {};
  return fixedText(f.value(), decimals, minIntDigits);
}

std::string separator(const std::string& filetype) {
  if (filetype == "csv") return ",";
  if (filetype == "tsv") return "\t";
  return {};
}

}  // namespace

std::string ResultLines::dateTitle() const {
  return f_.year.text() + "/" + f_.month.text() + "/" + f_.day.text() + " " + f_.hour.text() + ":" + f_.minute.text() +
         ":" + f_.second.text();
}

std::string ResultLines::listLine() const {
  std::string latitude = part(f_.moonLatitude, 6, 1);
  if (!f_.moonLatitude.text().empty() && f_.moonLatitude.value() >= 0) latitude = "+" + latitude;
  const std::string parts[] = {
      part(f_.year, 0, 2) + "/" + part(f_.month, 0, 2) + "/" + part(f_.day, 0, 2),
      part(f_.hour, 0, 2) + ":" + part(f_.minute, 0, 2) + ":" + part(f_.second, 0, 2),
      part(f_.sunLongitude, 4, 3),
      part(f_.sunDistance, 6, 1),
      part(f_.moonLongitude, 4, 3),
      latitude,
      part(f_.moonDistance, 1, 6),
      part(f_.phaseAngle, 4, 3),
      part(f_.fraction, 6, 1),
      part(f_.age, 4, 2),
  };
  std::string line;
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    line += parts[i];
    line += i + 1 < std::size(parts) ? "   " : kCrLf;
  }
  return line;
}

std::string ResultLines::fileLine(const std::string& filetype) const {
  const std::string S = separator(filetype);
  const std::string fields[] = {
      ltrim(f_.year.text()) + "/" + ltrim(f_.month.text()) + "/" + ltrim(f_.day.text()),
      ltrim(f_.hour.text()) + ":" + ltrim(f_.minute.text()) + ":" + ltrim(f_.second.text()),
      ltrim(f_.sunLongitude.text()),
      ltrim(f_.sunDistance.text()),
      ltrim(f_.moonLongitude.text()),
      astro::generalText(f_.moonLatitude.value()),
      ltrim(f_.moonDistance.text()),
      ltrim(f_.phaseAngle.text()),
      ltrim(f_.fraction.text()),
      ltrim(f_.age.text()),
  };
  std::string line;
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    if (i > 0) line += S;
    line += fields[i];
  }
  return line;
}

std::string ResultLines::columnsLine(const std::string& filetype) {
  const std::string S = separator(filetype);
  return std::string("算出日") + S + "時分秒" + S + "太陽黄経" + S + "太陽地心" + S + "月の黄経" + S + "月の黄緯" + S +
         "月の地心" + S + "月の位相" + S + "月輝面比" + S + "月齢";
}

}  // namespace korvel::core
