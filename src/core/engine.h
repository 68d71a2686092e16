// The computation of an instant on numbers: the reading of the instant and
// Delta-T, the Julian day, the sky library's values, the reference new
// moon and the age, each with the text the main window shows for it, and
// the new-moon search. The calculation (calculation.h) runs it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/platform.h"
#include "sky/ephemeris.h"

namespace korvel::core {

// ---- the Delta-T field's rules ---------------------------------------------------

// The text the Delta-T field keeps of an entry: below 1 counts as 0.
std::string deltaTEntryText(const std::string& typed);
// The field's text at start-up, before its first reading.
std::string startingDeltaTText(double year);
// The automatic Delta-T of a year as the field shows it, its entry rule
// applied; nothing up to 1934, where the field keeps the text it has.
std::optional<std::string> automaticDeltaTText(double year);

// The date and time as the entry fields hold them, year to second.
struct FieldInstant {
  double year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// The fields as they show an instant.
FieldInstant fieldInstantOf(const LocalTime& t);
// The instant as a reading of the fields took it into the state.
inline LocalTime instantOf(const InstantState& st) {
  return {st.year, st.month, st.day, st.hour, st.minute, st.second};
}

// The texts of the results of one evaluation.
struct PhaseTexts {
  std::string sunLongitude, moonLongitude, phaseAngle, fraction;
};
struct OtherTexts {
  std::string moonLatitude, sunDistance, moonDistance;
};

class Engine {
 public:
  explicit Engine(InstantState& st) : st_(st) {}

  // A field's value rounded to a state integer (the 16-bit range, NaN to its bottom).
  static std::int16_t toState(double value);

  // Reads the instant (each part rounded as the state holds it) and Delta-T
  // in seconds. True when the Julian day admits the date: the caller then
  // takes its Julian day; otherwise the last one taken stays.
  bool read(const FieldInstant& instant, double deltaTSeconds);
  // Takes the Julian day of the date as last read: the text of the
  // instant's Julian day (Delta-T included), which the age counts from.
  std::string takeJulianDay();
  // The sky library's values of the instant as last read; `full` adds the
  // latitude and the distances to the light part.
  sky::ProgramValues evaluate(bool full) const;
  // Takes an evaluation's values into the state; the texts the window shows.
  PhaseTexts takePhase(const sky::ProgramValues& v);
  OtherTexts takeOthers(const sky::ProgramValues& v);

  // The reference new moon as a Julian day; nothing when there is none.
  const std::optional<double>& reference() const { return reference_; }
  void setReference(std::optional<double> julianDay) { reference_ = julianDay; }
  // The age of the instant as last taken from the reference, as shown.
  std::string takeAge();
  // The same in the form 基準指定 shows it until the next recalculation.
  std::string takeAgeAsReferred();

  // The instant as the last reading took it.
  LocalTime instant() const { return instantOf(st_); }

 private:
  InstantState& st_;
  std::optional<double> reference_;
};

// ---- the new-moon search -----------------------------------------------------------

// What the search shows of a step it took, when it is shown at all.
enum class SearchView {
  Field,            // the field stepped
  FieldAndPicture,  // the field and the Moon's picture
  DateAndPicture,   // the Moon's picture and the date (a day's step may carry)
};

// The instant the search steps and reads: the window's fields, or numbers.
class SearchTrial {
 public:
  virtual ~SearchTrial() = default;
  // Moves the instant by `amount` in the field of `code` (3 day, 7 hour,
  // 8 minute, 9 second) and evaluates the phase there.
  virtual void step(int code, int amount) = 0;
  // The phase angle and the illuminated fraction as shown for the instant.
  virtual double phase() const = 0;
  virtual double fraction() const = 0;
  // The step just taken is shown.
  virtual void show(int /*code*/, SearchView /*view*/) {}
};

// Steps the trial back to the last new moon at or before its instant: the
// phase angle turns from near 360 to 0, then the second of zero (or of the
// smallest) fraction. False when a stage found no stopping point; the trial
// is then somewhere on the way.
bool searchNewMoon(SearchTrial& trial);

}  // namespace korvel::core
