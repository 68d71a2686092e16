// The entry fields' rules: the date and time fields' carries into the
// larger units and the leap rule, the whole-number and range refusals, the
// clamps of Delta-T, the step size and the loop count, and the single
// recalculation of an entry.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/controls.h"
#include "core/form.h"
#include "core/platform.h"

namespace korvel::core {

// The codes of the fields, by the number of their control (Text1 is 1): the
// date and time, year to second, and every entry field.
inline constexpr std::array<int, 6> kDateTimeFieldCodes = {1, 2, 3, 7, 8, 9};
inline constexpr std::array<int, 9> kEntryFieldCodes = {1, 2, 3, 7, 8, 9, 12, 17, 18};

// The ends of the instants the program computes (calendar.h).
enum class RangeEnd { First, Last };

// The fields and controls the rules work on.
struct EntryControls {
  TextField& year;
  TextField& month;
  TextField& day;
  TextField& hour;
  TextField& minute;
  TextField& second;
  TextField& deltaT;
  TextField& stepSize;
  TextField& loops;
  const OptionButton& past;  // the continuous calculation runs backwards
  Form& timePad;             // shows the step size in `timePadStep`
  TextField& timePadStep;
};

class EntryRules {
 public:
  // `recalculate` runs the recalculation an entry ends in.
  EntryRules(const EntryControls& controls, AppState& st, Platform& platform, std::function<void()> recalculate);

  // The rules of the fields, each run by its field's change.
  void yearChanged();
  void monthChanged();
  void dayChanged();
  void hourChanged();
  void minuteChanged();
  void secondChanged();
  void deltaTChanged();
  void stepSizeChanged();
  void loopsChanged();

  // Adds `amount` to a field's number; its rule carries.
  static void add(TextField& field, double amount);
  // A keystroke left `text` in an entry field (App::typeText).
  bool typeText(TextField& field, const std::string& text);
  // The lower limits held back while typing apply now.
  void endEditing();
  // A lone "0" typed into the month or the day field is the start of 05 or
  // 06, not the month or day before the first: its rule waits for the next
  // keystroke in the field. Anything else that happens (another field's
  // change, leaving the field, a button, a pad, a tick) applies the rule
  // to the field as it then stands, here.
  void settle();
  // The field whose rule waits, or nullptr.
  const TextField* waiting() const { return waiting_; }
  // The loop count as the outputs read it, never below its lower limit.
  double loopCount() const;

  // The end of the computable range that the date and time fields would
  // pass with `value` in `field` (one of the six), after every carry.
  std::optional<RangeEnd> endPassedBy(const TextField& field, double value) const;
  // A step of `amount` in a date or time field that would leave the range
  // is refused with a beep: true when refused.
  bool stepRefused(TextField& field, double amount);
  // An entry (typing, the ten-key pad) that would carry past the last
  // instant is refused with a beep: true when refused.
  bool entryRefused(TextField& field, const std::string& text);

  // The field of a code (kEntryFieldCodes), or nullptr.
  TextField* fieldOf(int code) const;
  // The date and time fields, year to second.
  std::array<TextField*, 6> dateTimeFields() const;
  int fieldCode(const TextField& field) const;

 private:
  void ruleR(int code, int depth);
  // Whether the rule of `field` waits; settles any other field's first.
  bool waits(const TextField& field);
  bool acceptWhole(TextField& field);
  class FieldCarries;
  void dateTimeChanged(TextField& field, int code);

  EntryControls c_;
  AppState& st_;
  Platform& platform_;
  std::function<void()> recalculate_;
  const TextField* typing_ = nullptr;  // the field whose keystroke is being taken
  TextField* waiting_ = nullptr;       // the field whose rule waits (settle)
  int depth_[19]{};                    // nesting of each field's rule, by field number
};

// A text typed into a numeric field with its full-width digits, signs,
// points and exponent letters (as a Japanese input method gives them) in
// their ASCII forms; every other character stays as it is.
std::string asciiNumberText(const std::string& text);

}  // namespace korvel::core
