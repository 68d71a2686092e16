// Reading the instant, the series, the recalculation and the new-moon search.
#include <cmath>
#include <cstdint>

#include "astro/julian.h"
#include "astro/series.h"
#include "astro/textform.h"
#include "core/app.h"
#include "sky/ephemeris.h"

namespace korvel::core {

using astro::val;

std::int16_t App::toState(double value) {
  const double r = astro::roundHalfEven(value);
  if (!(r >= INT16_MIN)) return INT16_MIN;  // also NaN
  if (r > INT16_MAX) return INT16_MAX;
  return static_cast<std::int16_t>(r);
}

void App::dtread() {
  st.year = toState(Text1.value());
  st.month = toState(Text2.value());
  st.day = toState(Text3.value());
  st.hour = toState(Text7.value());
  st.minute = toState(Text8.value());
  st.second = toState(Text9.value());
  const double y = Text1.value();
  // Before 1934 the automatic Delta-T leaves the field as it stands.
  if (y > 1934 && Check3.checked()) Text12.setText(astro::twoDigitText(astro::automaticDeltaT(y)));
  st.deltat = Text12.value();
  if (astro::julianDayAccepts(st.year, st.month, st.day)) jdcalc();
}

void App::jdcalc() {
  st.jd = astro::julianDay0h(st.year, st.month, st.day);
  showJulianDay(sky::programJulianDay(st.jd, st.hour, st.minute, st.second, st.deltat));
}

// ---- results: the sky library's numbers, written as the window shows them ----

namespace {

// Writes a result and returns the number its text reads as: the window's
// rules (the age, the new-moon search, the pictures) go by the digits shown.
double show(TextField& field, const std::string& text) {
  field.setText(text);
  return astro::val(text);
}

}  // namespace

void App::showJulianDay(double julianDay) { st.shownJd = show(Text4, astro::jdText(julianDay)); }

sky::ProgramValues App::evaluateEntered(bool full) const {
  return full ? sky::evaluateFrom(st.jd, st.hour, st.minute, st.second, st.deltat)
              : sky::evaluatePhaseFrom(st.jd, st.hour, st.minute, st.second, st.deltat);
}

void App::showPhaseResults(const sky::ProgramValues& v) {
  st.T0 = astro::centuriesOf(st.jd);
  st.T = v.T;
  st.slong = v.sunLongitudeDeg;
  st.mlong = v.moonLongitudeDeg;
  Text5.setText(astro::text12(st.slong));
  Text6.setText(astro::text12(st.mlong));
  st.shownPhase = show(Text10, astro::text12(v.phaseAngleDeg));
  st.shownFraction = show(Text11, astro::text12(v.illuminatedFraction));
}

void App::showOtherResults(const sky::ProgramValues& v) {
  st.mlat = v.moonLatitudeDeg;
  st.sundist = v.sunDistanceAu;
  st.mdist = v.moonDistanceKm;
  Text20.setText(astro::text12(st.mlat));
  Text15.setText(astro::text14(st.sundist));
  Text16.setText(astro::textKm(st.mdist));
}

// The phase of the entered instant and nothing more: the light evaluation
// the new-moon search repeats, and the first steps of every recalculation.
void App::calcn() {
  dtread();
  showPhaseResults(evaluateEntered(false));
}

void App::showAge() { st.shownAge = show(Text14, astro::text12(st.shownJd - Text13.value())); }

void App::recalc() {
  dtread();
  const sky::ProgramValues v = evaluateEntered(true);
  showPhaseResults(v);
  showOtherResults(v);
  if (!Text13.text().empty()) showAge();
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
}

// ---- new-moon search ---------------------------------------------------------

namespace {

// Steps a stage may take before it gives up. The ordinary search needs at
// most 30 day steps, 25 hour steps and 61 minute steps.
constexpr int kDaySteps = 31;
constexpr int kHourSteps = 50;
constexpr int kMinuteSteps = 130;
constexpr int kSecondSteps = 61;

}  // namespace

void App::moveAndEvaluate(TextField& field, double amount, bool live) {
  add(field, amount);
  calcn();
  if (live) platform_.repaintField(field);
}

// Steps the fields back to the last new moon at or before the instant they
// show. Returns false when a stage found no stopping point (the fields are
// then put back by the caller).
bool App::searchNewMoon(bool live) {
  searchStop.reset();
  // What the search watches, as calcn shows it for each trial instant.
  const double& phase = st.shownPhase;        // drops near 360 -> 0 at a new moon
  const double& fraction = st.shownFraction;  // smallest at a new moon
  TextField& day = Text3;
  TextField& hour = Text7;
  TextField& minute = Text8;
  TextField& second = Text9;
  // Day stage: whole days back until the phase rises, then one day forward.
  int s = -1;
  int steps = 0;
  double e = 0;
  do {
    if (++steps > kDaySteps) return false;
    e = phase;
    add(day, s);
    calcn();
    if (live) {
      moondraw();
      platform_.repaintField(Text1);
      platform_.repaintField(Text2);
      platform_.repaintField(day);
    }
  } while (!(e < phase));
  moveAndEvaluate(day, 1, live);

  // Hour and minute stages: test one step back, turn forward if it crossed,
  // run to the first rising reading and undo that step.
  auto stage = [&](TextField& field, int limit, bool drawFirst) {
    int dir = -1;
    double prev = phase;
    add(field, dir);
    calcn();
    if (live) {
      if (drawFirst) moondraw();
      platform_.repaintField(field);
    }
    if (phase > prev) dir = -dir;
    int n = 0;
    do {
      if (++n > limit) return false;
      prev = phase;
      moveAndEvaluate(field, dir, live);
    } while (!(prev < phase));
    moveAndEvaluate(field, -dir, live);
    return true;
  };
  if (!stage(hour, kHourSteps, true)) return false;
  if (!stage(minute, kMinuteSteps, false)) return false;

  // Second stage: one second at a time until the fraction reads zero. When
  // no whole second reads zero (a fast Moon), stop at the second of smallest
  // fraction among those visited.
  s = -1;
  e = fraction;
  moveAndEvaluate(second, s, live);
  if (fraction > e) s = -s;
  moveAndEvaluate(second, -s, live);
  int offset = 0;
  int bestOffset = 0;
  double best = fraction;
  int n = 0;
  do {
    moveAndEvaluate(second, s, live);
    offset += s;
    if (fraction < best) {
      best = fraction;
      bestOffset = offset;
    }
  } while (fraction != 0 && ++n < kSecondSteps);
  if (fraction != 0 && offset != bestOffset) moveAndEvaluate(second, bestOffset - offset, live);
  searchStop = LocalTime{st.year, st.month, st.day, st.hour, st.minute, st.second};
  return true;
}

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
  const LocalTime entered{st.year, st.month, st.day, st.hour, st.minute, st.second};
  const bool found = searchNewMoon(false);
  if (found) Text13.setText(Text4.text());
  putInstantBack(entered);
  if (found) showAge();
  platform_.setBusy(false);
  platform_.beep();
}

void App::Command35_Click() {
  if (!searchCanStart()) return;
  const LocalTime entered{st.year, st.month, st.day, st.hour, st.minute, st.second};
  if (searchNewMoon(true)) {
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
