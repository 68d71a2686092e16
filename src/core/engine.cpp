// Reading the instant, the series, the age and the new-moon search, on numbers.
#include "core/engine.h"

#include <cmath>
#include <cstdint>

#include "astro/julian.h"
#include "astro/series.h"
#include "astro/textform.h"
#include "core/calendar.h"

namespace korvel::core {

using astro::val;

// ---- Delta-T -------------------------------------------------------------------------

std::string deltaTEntryText(const std::string& typed) { return val(typed) < 1 ? "0" : typed; }

std::string startingDeltaTText(double year) { return astro::plainText(year - 1934); }

std::optional<std::string> automaticDeltaTText(double year) {
  // Before 1934 the automatic Delta-T leaves the field as it stands.
  if (!(year > 1934)) return std::nullopt;
  return deltaTEntryText(astro::twoDigitText(astro::automaticDeltaT(year)));
}

FieldInstant fieldInstantOf(const LocalTime& t) {
  return {static_cast<double>(t.year), static_cast<double>(t.month),  static_cast<double>(t.day),
          static_cast<double>(t.hour), static_cast<double>(t.minute), static_cast<double>(t.second)};
}

// ---- the engine --------------------------------------------------------------------------

std::int16_t Engine::toState(double value) {
  const double r = astro::roundHalfEven(value);
  if (!(r >= INT16_MIN)) return INT16_MIN;  // also NaN
  if (r > INT16_MAX) return INT16_MAX;
  return static_cast<std::int16_t>(r);
}

bool Engine::read(const FieldInstant& t, double deltaTSeconds) {
  st_.year = toState(t.year);
  st_.month = toState(t.month);
  st_.day = toState(t.day);
  st_.hour = toState(t.hour);
  st_.minute = toState(t.minute);
  st_.second = toState(t.second);
  st_.deltat = deltaTSeconds;
  return astro::julianDayAccepts(st_.year, st_.month, st_.day);
}

namespace {

// A result's text and the number it reads as: the window's rules (the age,
// the new-moon search, the pictures) go by the digits shown.
std::string shown(const std::string& text, double& number) {
  number = val(text);
  return text;
}

}  // namespace

std::string Engine::takeJulianDay() {
  st_.jd = astro::julianDay0h(st_.year, st_.month, st_.day);
  const double julianDay = sky::programJulianDay(st_.jd, st_.hour, st_.minute, st_.second, st_.deltat);
  return shown(astro::jdText(julianDay), st_.shownJd);
}

sky::ProgramValues Engine::evaluate(bool full) const {
  return full ? sky::evaluateFrom(st_.jd, st_.hour, st_.minute, st_.second, st_.deltat)
              : sky::evaluatePhaseFrom(st_.jd, st_.hour, st_.minute, st_.second, st_.deltat);
}

PhaseTexts Engine::takePhase(const sky::ProgramValues& v) {
  st_.T0 = astro::centuriesOf(st_.jd);
  st_.T = v.T;
  st_.slong = v.sunLongitudeDeg;
  st_.mlong = v.moonLongitudeDeg;
  return {astro::text12(st_.slong), astro::text12(st_.mlong), shown(astro::text12(v.phaseAngleDeg), st_.shownPhase),
          shown(astro::text12(v.illuminatedFraction), st_.shownFraction)};
}

OtherTexts Engine::takeOthers(const sky::ProgramValues& v) {
  st_.mlat = v.moonLatitudeDeg;
  st_.sundist = v.sunDistanceAu;
  st_.mdist = v.moonDistanceKm;
  return {astro::text12(st_.mlat), astro::text14(st_.sundist), astro::textKm(st_.mdist)};
}

std::string Engine::takeAge() { return shown(astro::text12(st_.shownJd - reference_.value_or(0)), st_.shownAge); }

std::string Engine::takeAgeAsReferred() {
  return shown(astro::text13(st_.shownJd - reference_.value_or(0)), st_.shownAge);
}

// ---- the new-moon search ---------------------------------------------------------------------

namespace {

// Steps a stage may take before it gives up. The ordinary search needs at
// most 30 day steps, 25 hour steps and 61 minute steps.
constexpr int kDaySteps = 31;
constexpr int kHourSteps = 50;
constexpr int kMinuteSteps = 130;
constexpr int kSecondSteps = 61;

constexpr int kDay = 3, kHour = 7, kMinute = 8, kSecond = 9;

void stepAndShow(SearchTrial& trial, int code, int amount) {
  trial.step(code, amount);
  trial.show(code, SearchView::Field);
}

// The hour and minute stages: test one step back, turn forward if it
// crossed, run to the first rising reading and undo that step.
bool stage(SearchTrial& trial, int code, int limit, SearchView firstView) {
  int dir = -1;
  double prev = trial.phase();
  trial.step(code, dir);
  trial.show(code, firstView);
  if (trial.phase() > prev) dir = -dir;
  int n = 0;
  do {
    if (++n > limit) return false;
    prev = trial.phase();
    stepAndShow(trial, code, dir);
  } while (!(prev < trial.phase()));
  stepAndShow(trial, code, -dir);
  return true;
}

}  // namespace

bool searchNewMoon(SearchTrial& trial) {
  // Day stage: whole days back until the phase (near 360 -> 0 at a new
  // moon) rises, then one day forward.
  int steps = 0;
  double e = 0;
  do {
    if (++steps > kDaySteps) return false;
    e = trial.phase();
    trial.step(kDay, -1);
    trial.show(kDay, SearchView::DateAndPicture);
  } while (!(e < trial.phase()));
  stepAndShow(trial, kDay, 1);

  if (!stage(trial, kHour, kHourSteps, SearchView::FieldAndPicture)) return false;
  if (!stage(trial, kMinute, kMinuteSteps, SearchView::Field)) return false;

  // Second stage: one second at a time until the fraction (smallest at a
  // new moon) reads zero. When no whole second reads zero (a fast Moon),
  // stop at the second of smallest fraction among those visited.
  int s = -1;
  e = trial.fraction();
  stepAndShow(trial, kSecond, s);
  if (trial.fraction() > e) s = -s;
  stepAndShow(trial, kSecond, -s);
  int offset = 0;
  int bestOffset = 0;
  double best = trial.fraction();
  int n = 0;
  do {
    stepAndShow(trial, kSecond, s);
    offset += s;
    if (trial.fraction() < best) {
      best = trial.fraction();
      bestOffset = offset;
    }
  } while (trial.fraction() != 0 && ++n < kSecondSteps);
  if (trial.fraction() != 0 && offset != bestOffset) stepAndShow(trial, kSecond, bestOffset - offset);
  return true;
}

}  // namespace korvel::core
