// The main window's recalculation: the calculation takes the fields as
// they stand and its texts show in the result fields; the outputs follow.
// The new-moon search steps the fields themselves, so that the window
// shows it.
#include "astro/textform.h"
#include "core/app.h"

namespace korvel::core {

void App::enterFields() {
  rules_.settle();
  takeFieldTexts();
}

void App::takeFieldTexts() {
  calculation_.setAutomaticDeltaT(Check3.checked());
  calculation_.enter({{Text1.text(), Text2.text(), Text3.text(), Text7.text(), Text8.text(), Text9.text()}},
                     Text12.text());
}

void App::showReading() {
  // Delta-T goes through its field's rule, as the automatic one always has.
  Text12.setText(calculation_.texts().deltaT);
  showResults();
}

void App::showResults() {
  const ResultTexts& r = calculation_.texts();
  const std::pair<TextField*, const std::string*> shown[] = {
      {&Text4, &r.julianDay},  {&Text5, &r.sunLongitude},  {&Text6, &r.moonLongitude}, {&Text10, &r.phaseAngle},
      {&Text11, &r.fraction},  {&Text20, &r.moonLatitude}, {&Text15, &r.sunDistance},  {&Text16, &r.moonDistance},
      {&Text13, &r.reference}, {&Text14, &r.age},
  };
  for (const auto& [field, text] : shown) field->setText(*text);
}

void App::dtread() {
  enterFields();
  calculation_.read();
  showReading();
}

// The phase of the entered instant and nothing more: the light evaluation
// the new-moon search repeats.
void App::calcn() {
  enterFields();
  calculation_.calculatePhase();
  showReading();
}

void App::showAge() {
  calculation_.takeAge();
  showResults();
}

void App::recalc() {
  enterFields();
  calculation_.calculate();
  showReading();
  // 朔月自動基準化: past the next new moon, or before the reference: search again.
  if (Check1.checked() && calculation_.referenceIsStale()) agecalc();
  // The fields were just entered: the outputs take them as they stand.
  if (Check4.value() == 1) outputs_.listline();
  if (Check2.checked()) outputs_.graphstep();
  if (Check5.checked()) outputs_.fileline();
  outputs_.moondraw();
  if (st.faceopen == 1) outputs_.facedraw();
  if (st.orbitopen == 1) outputs_.orbitdraw();
}

void App::takeInstant() {
  const InstantTexts instant = calculation_.entered();  // the fields' rules may enter them again on the way
  // The day first to 1, so that no month is too short for it on the way;
  // a date alone leaves the time fields as they stand.
  Text3.setText("1");
  TextField* fields[6] = {&Text1, &Text2, &Text3, &Text7, &Text8, &Text9};
  const int parts = calculation_.lastSetHadTime() ? 6 : 3;
  for (int i = 0; i < parts; ++i) fields[i]->setText(instant.parts[static_cast<std::size_t>(i)]);
  Command1_Click();
}

// ---- new-moon search -------------------------------------------------------------

// The search on the window's fields: each step goes through the fields'
// rules and their carries, and a visible search repaints what it changed.
class App::FieldTrial : public SearchTrial {
 public:
  FieldTrial(App& app, bool live) : app_(app), live_(live) {}
  void step(int code, int amount) override {
    EntryRules::add(*app_.fieldOf(code), amount);
    app_.calcn();
  }
  double phase() const override { return app_.calculation_.state().shownPhase; }
  double fraction() const override { return app_.calculation_.state().shownFraction; }
  void show(int code, SearchView view) override {
    if (!live_) return;
    if (view != SearchView::Field) app_.moondraw();
    if (view == SearchView::DateAndPicture) {
      app_.platform_.repaintField(app_.Text1);
      app_.platform_.repaintField(app_.Text2);
    }
    app_.platform_.repaintField(*app_.fieldOf(code));
  }

 private:
  App& app_;
  bool live_;
};

// Both searches start alike: the busy pointer, and nothing to do when the
// fraction already reads zero (or is empty).
bool App::searchCanStart() {
  platform_.setBusy(true);
  if (calculation_.state().shownFraction != 0) return true;
  platform_.setBusy(false);
  platform_.beep();
  return false;
}

void App::putInstantBack(const LocalTime& t) {
  const int values[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  const std::array<TextField*, 6> fields = dateTimeFields();
  for (int i = 0; i < 6; ++i) fields[i]->setText(astro::plainText(values[i]));
  calcn();
}

void App::agecalc() {
  if (!searchCanStart()) return;
  const LocalTime entered = instant();
  searchStop.reset();
  FieldTrial trial(*this, false);
  const bool found = searchNewMoon(trial);
  if (found) {
    searchStop = instant();
    calculation_.setReference(calculation_.texts().julianDay);
    showResults();
  }
  putInstantBack(entered);
  if (found) showAge();
  platform_.setBusy(false);
  platform_.beep();
}

void App::Command35_Click() {
  rules_.settle();
  if (!searchCanStart()) return;
  const LocalTime entered = instant();
  searchStop.reset();
  FieldTrial trial(*this, true);
  if (searchNewMoon(trial)) {
    searchStop = instant();
    recalc();
  } else {
    // No new moon within the years the Julian day admits: the entered
    // instant comes back and nothing else changes.
    putInstantBack(entered);
    for (TextField* f : dateTimeFields()) platform_.repaintField(*f);
  }
  platform_.setBusy(false);
  platform_.beep();
}

}  // namespace korvel::core
