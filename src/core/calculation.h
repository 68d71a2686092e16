// The present instant of the program and everything computed of it. The
// calculation holds the instant as it was entered (the texts of the date
// and time as the fields hold them: a typed "07" stays "07", a month's step
// from 31 January gives 31 February), Delta-T (automatic or fixed), the
// reference new moon, and the results: the numbers and the texts the main
// window shows, computed once. The results are read back from those texts
// wherever a rule goes by the digits shown (the age, the new-moon search,
// the pictures, the lines of the outputs).
//
// Every window and command asks this one object and listens to it: the main
// window binds its fields to it, こよみ and 月の出入り follow its calculated
// instants, korvel-cli computes on it without a window.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/engine.h"
#include "core/platform.h"

namespace korvel::core {

// The entered date and time as texts, year to second.
struct InstantTexts {
  std::array<std::string, 6> parts;  // year, month, day, hour, minute, second

  const std::string& year() const { return parts[0]; }
  const std::string& month() const { return parts[1]; }
  const std::string& day() const { return parts[2]; }
  const std::string& hour() const { return parts[3]; }
  const std::string& minute() const { return parts[4]; }
  const std::string& second() const { return parts[5]; }
  // The numbers the texts read as.
  FieldInstant values() const;
  // The texts of an instant as the fields show it ("7", not "07").
  static InstantTexts of(const LocalTime& t);
};

// Every result of the instant as the main window shows it.
struct ResultTexts {
  std::string deltaT, julianDay, sunLongitude, sunDistance, moonLongitude, moonLatitude, moonDistance, phaseAngle,
      fraction, reference, age;
};

class Calculation {
 public:
  Calculation() = default;
  Calculation(const Calculation&) = delete;
  Calculation& operator=(const Calculation&) = delete;

  // ---- the entered instant ------------------------------------------------------
  const InstantTexts& entered() const { return entered_; }
  // A new instant from outside the main window's fields (a command, こよみ):
  // the texts of the instant, or of the date with the time as it stands.
  // Tells `onInstantChanged`; the main window takes it into its fields and
  // calculates, as when the date is typed and 推算 pressed.
  void setInstant(const LocalTime& t);
  void setDate(int year, int month, int day);
  // Whether the last instant set from outside had a time (setInstant) or
  // was a date alone (setDate).
  bool lastSetHadTime() const { return lastSetHadTime_; }
  // The main window's fields as they stand: the instant and Delta-T's text.
  void enter(const InstantTexts& texts, const std::string& deltaTText);
  // Moves the entered instant by `amount` in the field of `code` (1 year,
  // 2 month, 3 day, 7 hour, 8 minute, 9 second), carrying as the fields
  // carry. False, and nothing moved, when the step would leave the range
  // of instants the program computes (calendar.h).
  bool step(int code, long long amount);

  // ---- Delta-T and the reference new moon -----------------------------------------
  // Automatic: each reading takes the year's Delta-T (the field's rule).
  bool automaticDeltaT() const { return automaticDeltaT_; }
  void setAutomaticDeltaT(bool automatic) { automaticDeltaT_ = automatic; }
  // A fixed Delta-T as typed (below 1 counts as 0); a text that is no
  // finite number is refused and the last one kept.
  void setDeltaT(const std::string& typed);
  // The reference new moon's Julian day as typed; empty for none.
  void setReference(const std::string& julianDayText);
  // 基準指定: the instant's Julian day as shown becomes the reference; the
  // age shows in its referred form until the next calculation.
  void referToShownJulianDay();
  // 月齢推算 on numbers: the last new moon at or before the instant
  // becomes the reference (when the fraction reads zero, the instant
  // itself). The new moon, or nothing when none lies within the years
  // computed.
  std::optional<LocalTime> referToLastNewMoon();
  // 朔月自動基準化: the age has left the month of its reference (past the
  // next new moon, or before the reference), so the reference is searched
  // again.
  bool referenceIsStale() const;
  // 朔月自動基準化 after a calculation, on numbers: a stale reference is
  // searched again, except where the fraction reads zero (the search has
  // nothing to do there). False when a search found no new moon.
  bool keepReferenceCurrent();

  // ---- computing ----------------------------------------------------------------------
  // Reads the entered instant and Delta-T (the automatic one for its year)
  // and takes its Julian day.
  void read();
  // The reading and the phase alone: the light evaluation the new-moon
  // search repeats.
  void calculatePhase();
  // The reading and every result, the age from the reference; tells
  // `onCalculated`.
  void calculate();
  // クリア: the results' texts are emptied (the age and the reference stay).
  void clearResults();
  // 基準ｸﾘｱ: no reference and no age.
  void clearReference();
  // The main window's start at an instant, without the window: the
  // starting Delta-T of the year, a fixed one as typed, or the automatic
  // one; the reference as typed; then one calculation.
  void startAt(const LocalTime& t, const std::optional<std::string>& fixedDeltaT,
               const std::optional<std::string>& reference);
  // The age as the reference gives it, in its usual form.
  void takeAge();

  // ---- results -------------------------------------------------------------------------
  const ResultTexts& texts() const { return texts_; }
  const InstantState& state() const { return st_; }
  // The numbers of the last full calculation, at full precision.
  const sky::ProgramValues& values() const { return values_; }
  // The instant as the last reading took it.
  LocalTime instant() const { return instantOf(st_); }

  // ---- listeners -----------------------------------------------------------------------
  // Told after every calculation (推算, a step, a tick, a new instant), not
  // after the search's light steps. Returns a key for `forget`.
  int onCalculated(std::function<void()> told) { return listen(Event::Calculated, std::move(told)); }
  // Told when an instant is set from outside the main window's fields.
  int onInstantChanged(std::function<void()> told) { return listen(Event::InstantChanged, std::move(told)); }
  // A listener that leaves (a window that closes).
  void forget(int key);

 private:
  // The tests put results of their own into the calculation.
  friend struct CalculationTestAccess;
  enum class Event { Calculated, InstantChanged };
  struct Listener {
    int key;
    Event event;
    std::function<void()> told;
  };
  int listen(Event event, std::function<void()> told);
  void tell(Event event);
  void takePhase(const PhaseTexts& phase);

  InstantTexts entered_;
  bool automaticDeltaT_ = true;
  bool lastSetHadTime_ = false;
  InstantState st_;
  Engine engine_{st_};
  ResultTexts texts_;
  sky::ProgramValues values_{};
  std::vector<Listener> listeners_;
  int nextKey_ = 1;
};

}  // namespace korvel::core
