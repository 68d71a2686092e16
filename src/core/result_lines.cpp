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

// A list part: the text's value in a numeric pattern, empty for an empty text.
std::string part(const std::string& text, int decimals, int minIntDigits) {
  if (text.empty()) return {};
  return fixedText(astro::val(text), decimals, minIntDigits);
}

std::string separator(const std::string& filetype) {
  if (filetype == "csv") return ",";
  if (filetype == "tsv") return "\t";
  return {};
}

}  // namespace

std::string ResultLines::dateTitle() const {
  const InstantTexts& t = c_.entered();
  return t.year() + "/" + t.month() + "/" + t.day() + " " + t.hour() + ":" + t.minute() + ":" + t.second();
}

std::string ResultLines::listLine() const {
  const InstantTexts& t = c_.entered();
  const ResultTexts& r = c_.texts();
  std::string latitude = part(r.moonLatitude, 6, 1);
  if (!r.moonLatitude.empty() && astro::val(r.moonLatitude) >= 0) latitude = "+" + latitude;
  const std::string parts[] = {
      part(t.year(), 0, 2) + "/" + part(t.month(), 0, 2) + "/" + part(t.day(), 0, 2),
      part(t.hour(), 0, 2) + ":" + part(t.minute(), 0, 2) + ":" + part(t.second(), 0, 2),
      part(r.sunLongitude, 4, 3),
      part(r.sunDistance, 6, 1),
      part(r.moonLongitude, 4, 3),
      latitude,
      part(r.moonDistance, 1, 6),
      part(r.phaseAngle, 4, 3),
      part(r.fraction, 6, 1),
      part(r.age, 4, 2),
  };
  std::string line;
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    line += parts[i];
    line += i + 1 < std::size(parts) ? "   " : kCrLf;
  }
  return line;
}

std::string ResultLines::fileLine(const std::string& filetype) const {
  const InstantTexts& t = c_.entered();
  const ResultTexts& r = c_.texts();
  const std::string S = separator(filetype);
  const std::string fields[] = {
      ltrim(t.year()) + "/" + ltrim(t.month()) + "/" + ltrim(t.day()),
      ltrim(t.hour()) + ":" + ltrim(t.minute()) + ":" + ltrim(t.second()),
      ltrim(r.sunLongitude),
      ltrim(r.sunDistance),
      ltrim(r.moonLongitude),
      astro::generalText(astro::val(r.moonLatitude)),
      ltrim(r.moonDistance),
      ltrim(r.phaseAngle),
      ltrim(r.fraction),
      ltrim(r.age),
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
