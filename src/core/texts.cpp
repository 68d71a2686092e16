#include "core/texts.h"

#include <atomic>

namespace korvel::core {

namespace {

std::atomic<TextLookup> lookup_{nullptr};

}  // namespace

void setTextLookup(TextLookup lookup) { lookup_.store(lookup); }

std::string translate(const char* context, const char* source) {
  if (const TextLookup lookup = lookup_.load()) {
    std::string text = lookup(context, source);
    if (!text.empty()) return text;
  }
  return source;
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < args.size()) {
        out += *(args.begin() + n);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace korvel::core
