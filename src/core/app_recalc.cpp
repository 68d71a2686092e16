// The main window's recalculation: the engine reads the fields and its
// results go into the result fields; the outputs follow. The new-moon
// search steps the fields themselves, so that the window shows it.
#include "astro/textform.h"
#include "core/app.h"

namespace korvel::core {

void App::dtread() {
  rules_.settle();
  const FieldInstant t{Text1.value(), Text2.value(), Text3.value(), Text7.value(), Text8.value(), Text9.value()};
  if (Check3.checked())
    if (const std::optional<std::string> deltaT = automaticDeltaTText(t.year)) Text12.setText(*deltaT);
  if (engine_.read(t, Text12.value())) jdcalc();
}

void App::jdcalc() { Text4.setText(engine_.takeJulianDay()); }

void App::showPhaseResults(const PhaseTexts& texts) {
  Text5.setText(texts.sunLongitude);
  Text6.setText(texts.moonLongitude);
  Text10.setText(texts.phaseAngle);
  Text11.setText(texts.fraction);
}

// The phase of the entered instant and nothing more: the light evaluation
// the new-moon search repeats, and the first steps of every recalculation.
void App::calcn() {
  dtread();
  showPhaseResults(engine_.takePhase(engine_.evaluate(false)));
}

void App::showAge() { Text14.setText(engine_.takeAge()); }

void App::recalc() {
  dtread();
  const sky::ProgramValues v = engine_.evaluate(true);
  showPhaseResults(engine_.takePhase(v));
  const OtherTexts others = engine_.takeOthers(v);
  Text20.setText(others.moonLatitude);
  Text15.setText(others.sunDistance);
  Text16.setText(others.moonDistance);
  if (engine_.reference()) showAge();
  if (Check1.checked()) {
    // Past the next new moon, or before the reference: search again.
    if (st.shownAge > 29 && st.shownPhase < 300) agecalc();
    if (st.shownAge < 0) agecalc();
  }
  if (Check4.value() == 1) listline();
  if (Check2.checked()) graphstep();
  if (Check5.checked()) fileline();
  moondraw();
  if (st.faceopen == 1) facedraw();
  if (st.orbitopen == 1) orbitdraw();
  for (const std::function<void()>& told : calculatedListeners)
    if (told) told();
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
  double phase() const override { return app_.st.shownPhase; }
  double fraction() const override { return app_.st.shownFraction; }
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
  if (st.shownFraction != 0) return true;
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
    Text13.setText(Text4.text());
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
