// Results of a test's own choosing, shown as if the calculation had
// computed them: the pictures, the graph and the lines go by the digits
// shown, so a test can put any digits before them.
#pragma once

#include <string>

#include "astro/textform.h"
#include "core/app.h"

namespace korvel::core {

struct CalculationTestAccess {
  static ResultTexts& texts(Calculation& c) { return c.texts_; }
  static InstantState& state(Calculation& c) { return c.st_; }
};

}  // namespace korvel::core

namespace korvel::test {

// Shows `text` in the result field `field` of `app`, the calculation
// holding it as its result (and the number it reads as, where a rule
// reads one back).
inline void showResult(core::App& app, core::TextField& field, const std::string& text) {
  core::ResultTexts& r = core::CalculationTestAccess::texts(app.calculation());
  core::InstantState& st = core::CalculationTestAccess::state(app.calculation());
  const double value = astro::val(text);
  const struct {
    const core::TextField* field;
    std::string* text;
    double* shown;
  } results[] = {
      {&app.Text4, &r.julianDay, &st.shownJd},       {&app.Text5, &r.sunLongitude, nullptr},
      {&app.Text6, &r.moonLongitude, nullptr},       {&app.Text10, &r.phaseAngle, &st.shownPhase},
      {&app.Text11, &r.fraction, &st.shownFraction}, {&app.Text14, &r.age, &st.shownAge},
      {&app.Text15, &r.sunDistance, nullptr},        {&app.Text16, &r.moonDistance, nullptr},
      {&app.Text20, &r.moonLatitude, nullptr},
  };
  for (const auto& x : results) {
    if (x.field != &field) continue;
    *x.text = text;
    if (x.shown) *x.shown = value;
  }
  field.setText(text);
}

// The Sun's longitude the orbit picture turns by.
inline void showSunLongitude(core::App& app, double degrees) {
  core::CalculationTestAccess::state(app.calculation()).slong = degrees;
}

}  // namespace korvel::test
