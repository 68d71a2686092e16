// The numeric value of a text, and the text forms that are read back by it.
//
// Every reader of a field takes the numeric value of its text, and the
// results are read back from the texts the forms wrote: a number shown and
// read again must show the same text, and no text reads as NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "astro/textform.h"

namespace {

using namespace korvel::astro;

[[noreturn]] void fail() { std::abort(); }

// A form is stable when the value it shows reads back into the same text.
template <typename Form>
void stable(double x, Form form) {
  const std::string shown = form(x);
  const double back = val(shown);
  if (std::isnan(back)) fail();
  // The last digits of the largest values round beyond the double range.
  if (!std::isfinite(back)) return;
  if (form(back) != shown) fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double x = val(text);
  if (std::isnan(x)) fail();

  // Blanks, tabs and line feeds never change the value, wherever they are.
  std::string spaced;
  for (char c : text) {
    spaced.push_back(c);
    spaced.push_back(' ');
  }
  const double y = val(spaced);
  if (!(y == x || (std::isnan(y) && std::isnan(x)))) fail();

  if (!std::isfinite(x)) return 0;
  stable(x, plainText);
  stable(x, jdText);
  stable(x, generalText);
  stable(x, text12);
  stable(x, text14);
  stable(x, textKm);
  stable(x, twoDigitText);
  const double r = roundHalfEven(x);
  if (std::fabs(r - x) > 0.5 || std::isnan(r)) fail();
  return 0;
}
