// The window's results as calc and table print them: a "key<TAB>text" line
// each, or a JSON object of numbers at full precision with the texts.
#pragma once

#include <optional>
#include <string>

#include "core/calculation.h"

namespace korvel::cli {

// Every result's key and its text, in the order printed.
struct ResultField {
  const char* key;
  std::string core::ResultTexts::*text;
};
extern const ResultField kResultFields[11];

// Every result of the calculation's instant: numbers at full precision, the
// window's texts under "text"; an empty text is null. `withNewMoon` adds
// "new_moon" (null for nothing).
std::string resultObject(const core::Calculation& calculation, const std::optional<core::LocalTime>& newMoon,
                         bool withNewMoon);

// The message of a search that finds no new moon before `instant`.
std::string noNewMoon(const core::LocalTime& instant);

}  // namespace korvel::cli
