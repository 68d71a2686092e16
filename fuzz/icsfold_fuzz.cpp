// The folding of iCalendar content lines, on any bytes: every line of at
// most 75 octets ending in CR LF, each continuation led by one blank, the
// unfolded text the line itself, and a line of UTF-8 never cut inside a
// character.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/phases_format.h"

namespace {

// True for well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::uint32_t v = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1;
      v = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2;
      v = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3;
      v = c & 0x07;
    } else {
      return false;
    }
    for (std::size_t k = 1; k <= n; ++k) {
      if (i + k >= s.size()) return false;
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      v = (v << 6) | (d & 0x3F);
    }
    static constexpr std::uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    if (v < kLeast[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "foldIcsLine: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  // A content line holds no line breaks of its own.
  if (line.find_first_of("\r\n") != std::string_view::npos) return -1;
  const std::string folded = korvel::cli::foldIcsLine(line);
  const bool utf8 = validUtf8(line);
  std::string unfolded;
  std::size_t start = 0;
  bool first = true;
  while (start < folded.size()) {
    const std::size_t end = folded.find("\r\n", start);
    if (end == std::string::npos) fault("a line without CR LF");
    std::string_view piece(folded.data() + start, end - start);
    if (piece.size() > 75) fault("a line longer than 75 octets");
    if (!first) {
      if (piece.empty() || piece[0] != ' ') fault("a continuation without its blank");
      piece.remove_prefix(1);
      if (piece.empty()) fault("an empty continuation");
    }
    if (utf8 && !validUtf8(piece)) fault("a UTF-8 character cut in two");
    unfolded += piece;
    start = end + 2;
    first = false;
  }
  if (unfolded != line) fault("the unfolded line differs");
  return 0;
}
