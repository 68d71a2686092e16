#include "core/calculation.h"

#include <algorithm>
#include <cmath>

#include "astro/textform.h"
#include "core/calendar.h"
#include "core/carries.h"

namespace korvel::core {

using astro::plainText;
using astro::val;

// ---- the entered instant ------------------------------------------------------------

FieldInstant InstantTexts::values() const {
  return {val(parts[0]), val(parts[1]), val(parts[2]), val(parts[3]), val(parts[4]), val(parts[5])};
}

InstantTexts InstantTexts::of(const LocalTime& t) {
  return {{plainText(t.year), plainText(t.month), plainText(t.day), plainText(t.hour), plainText(t.minute),
           plainText(t.second)}};
}

namespace {

// The place of a field's text by its code (1 2 3 7 8 9).
std::size_t partOf(int code) {
  return code <= 3 ? static_cast<std::size_t>(code - 1) : static_cast<std::size_t>(code - 4);
}

// The entered texts as the carries see them: a change carries at once.
class TextCarries {
 public:
  explicit TextCarries(InstantTexts& texts) : t_(texts) {}
  double value(int code) const { return val(t_.parts[partOf(code)]); }
  void setText(int code, const std::string& text) {
    std::string& part = t_.parts[partOf(code)];
    if (part == text) return;
    part = text;
    carryDateTime(*this, code);
  }
  void add(int code, double amount) { setText(code, plainText(value(code) + amount)); }

 private:
  InstantTexts& t_;
};

// The search on numbers, from an instant as an engine last read it:
// Delta-T is automatic (the field's rule, year by year) or the fixed text.
class NumericTrial : public SearchTrial {
 public:
  // `julianDayText` is the Julian day the engine last took, as shown.
  NumericTrial(const InstantState& from, const std::string& deltaTText, bool automaticDeltaT,
               const std::string& julianDayText);
  void step(int code, int amount) override;
  double phase() const override { return st_.shownPhase; }
  double fraction() const override { return st_.shownFraction; }
  // Where the trial stands, and the text of the Julian day last taken.
  LocalTime instant() const { return engine_.instant(); }
  const std::string& julianDayText() const { return julianDayText_; }

 private:
  InstantState st_;
  Engine engine_{st_};
  LocalTime at_;
  std::string deltaTText_;
  bool automatic_;
  std::string julianDayText_;
};

NumericTrial::NumericTrial(const InstantState& from, const std::string& deltaTText, bool automaticDeltaT,
                           const std::string& julianDayText)
    : st_(from),
      at_(engine_.instant()),
      deltaTText_(deltaTText),
      automatic_(automaticDeltaT),
      julianDayText_(julianDayText) {}

void NumericTrial::step(int code, int amount) {
  at_ = steppedInstant(at_, code, amount);
  if (automatic_)
    if (std::optional<std::string> text = automaticDeltaTText(at_.year)) deltaTText_ = *text;
  if (engine_.read(fieldInstantOf(at_), val(deltaTText_))) julianDayText_ = engine_.takeJulianDay();
  engine_.takePhase(engine_.evaluate(false));
}

}  // namespace

void Calculation::setInstant(const LocalTime& t) {
  entered_ = InstantTexts::of(t);
  lastSetHadTime_ = true;
  tell(Event::InstantChanged);
}

void Calculation::setDate(int year, int month, int day) {
  entered_.parts[0] = plainText(year);
  entered_.parts[1] = plainText(month);
  entered_.parts[2] = plainText(day);
  lastSetHadTime_ = false;
  tell(Event::InstantChanged);
}

void Calculation::enter(const InstantTexts& texts, const std::string& deltaTText) {
  entered_ = texts;
  texts_.deltaT = deltaTText;
}

bool Calculation::step(int code, long long amount) {
  InstantTexts next = entered_;
  TextCarries carries(next);
  carries.add(code, static_cast<double>(amount));
  const FieldInstant v = next.values();
  const double parts[6] = {v.year, v.month, v.day, v.hour, v.minute, v.second};
  for (double p : parts)
    if (!(p >= -1e6 && p <= 1e6)) return false;
  const LocalTime t{static_cast<int>(v.year), static_cast<int>(v.month),  static_cast<int>(v.day),
                    static_cast<int>(v.hour), static_cast<int>(v.minute), static_cast<int>(v.second)};
  if (!isComputable(readingOf(secondsOf(t)))) return false;
  entered_ = next;
  return true;
}

// ---- Delta-T and the reference ----------------------------------------------------------

void Calculation::setDeltaT(const std::string& typed) {
  // A Delta-T beyond any number is refused; the text stays.
  if (std::isfinite(val(typed))) texts_.deltaT = deltaTEntryText(typed);
}

void Calculation::setReference(const std::string& julianDayText) {
  texts_.reference = julianDayText;
  engine_.setReference(julianDayText.empty() ? std::nullopt : std::optional<double>(val(julianDayText)));
}

void Calculation::referToShownJulianDay() {
  setReference(texts_.julianDay);
  texts_.age = engine_.takeAgeAsReferred();
}

void Calculation::clearReference() {
  setReference("");
  texts_.age.clear();
  st_.shownAge = 0;
}

void Calculation::takeAge() { texts_.age = engine_.takeAge(); }

std::optional<LocalTime> Calculation::referToLastNewMoon() {
  if (st_.shownFraction == 0) {
    // The instant is the new moon: it becomes the reference, as 基準指定 makes it.
    setReference(texts_.julianDay);
    calculate();
    return instant();
  }
  NumericTrial trial(st_, texts_.deltaT, automaticDeltaT_, texts_.julianDay);
  const bool found = searchNewMoon(trial);
  if (found) setReference(trial.julianDayText());
  // The window puts its instant back and reads it again: its light part
  // shows as the search's evaluation gives it.
  takePhase(engine_.takePhase(engine_.evaluate(false)));
  if (!found) return std::nullopt;
  takeAge();
  return trial.instant();
}

bool Calculation::referenceIsStale() const { return (st_.shownAge > 29 && st_.shownPhase < 300) || st_.shownAge < 0; }

bool Calculation::keepReferenceCurrent() {
  if (!referenceIsStale() || st_.shownFraction == 0) return true;
  return referToLastNewMoon().has_value();
}

// ---- computing ---------------------------------------------------------------------------

void Calculation::read() {
  const FieldInstant t = entered_.values();
  if (automaticDeltaT_)
    if (const std::optional<std::string> deltaT = automaticDeltaTText(t.year)) texts_.deltaT = *deltaT;
  if (engine_.read(t, val(texts_.deltaT))) texts_.julianDay = engine_.takeJulianDay();
}

void Calculation::takePhase(const PhaseTexts& phase) {
  texts_.sunLongitude = phase.sunLongitude;
  texts_.moonLongitude = phase.moonLongitude;
  texts_.phaseAngle = phase.phaseAngle;
  texts_.fraction = phase.fraction;
}

void Calculation::calculatePhase() {
  read();
  takePhase(engine_.takePhase(engine_.evaluate(false)));
}

void Calculation::calculate() {
  read();
  values_ = engine_.evaluate(true);
  const sky::ProgramValues& v = values_;
  takePhase(engine_.takePhase(v));
  const OtherTexts others = engine_.takeOthers(v);
  texts_.moonLatitude = others.moonLatitude;
  texts_.sunDistance = others.sunDistance;
  texts_.moonDistance = others.moonDistance;
  if (engine_.reference()) takeAge();
  tell(Event::Calculated);
}

void Calculation::clearResults() {
  for (std::string* t : {&texts_.julianDay, &texts_.sunLongitude, &texts_.moonLongitude, &texts_.phaseAngle,
                         &texts_.fraction, &texts_.sunDistance, &texts_.moonDistance, &texts_.moonLatitude})
    t->clear();
  st_.shownJd = st_.shownPhase = st_.shownFraction = 0;
}

void Calculation::startAt(const LocalTime& t, const std::optional<std::string>& fixedDeltaT,
                          const std::optional<std::string>& reference) {
  entered_ = InstantTexts::of(t);
  automaticDeltaT_ = !fixedDeltaT;
  texts_.deltaT = deltaTEntryText(startingDeltaTText(entered_.values().year));
  if (fixedDeltaT) setDeltaT(*fixedDeltaT);
  if (reference) setReference(*reference);
  calculate();
}

// ---- listeners ------------------------------------------------------------------------------

int Calculation::listen(Event event, std::function<void()> told) {
  listeners_.push_back({nextKey_, event, std::move(told)});
  return nextKey_++;
}

void Calculation::forget(int key) {
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(), [key](const Listener& l) { return l.key == key; }),
      listeners_.end());
}

void Calculation::tell(Event event) {
  // A listener may leave or join while others are told: each is looked up
  // by its key before it is told.
  std::vector<int> keys;
  for (const Listener& l : listeners_)
    if (l.event == event) keys.push_back(l.key);
  for (int key : keys) {
    const auto l =
        std::find_if(listeners_.begin(), listeners_.end(), [key](const Listener& x) { return x.key == key; });
    if (l == listeners_.end() || !l->told) continue;
    const std::function<void()> told = l->told;  // the listener may forget itself
    told();
  }
}

}  // namespace korvel::core
