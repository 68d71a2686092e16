// The entry fields' rules: carries into the larger units, the clamps, the
// range-end refusals and the single recalculation of an entry.
#include <algorithm>
#include <cmath>

#include "astro/textform.h"
#include "core/calendar.h"
#include "core/carries.h"
#include "core/engine.h"
#include "core/entry_rules.h"

namespace korvel::core {

using astro::plainText;
using astro::val;

namespace {

// Counts the nesting of one field's rule while it runs.
struct Depth {
  explicit Depth(int& d) : d_(d) { ++d_; }
  ~Depth() { --d_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;
  int& d_;
};

}  // namespace

EntryRules::EntryRules(const EntryControls& controls, AppState& st, Platform& platform,
                       std::function<void()> recalculate)
    : c_(controls), st_(st), platform_(platform), recalculate_(std::move(recalculate)) {}

void EntryRules::add(TextField& field, double amount) { field.setText(plainText(field.value() + amount)); }

// Rule R: only the outermost run of the changed field's rule recalculates,
// and only when the field is the one being entered.
void EntryRules::ruleR(int code, int depth) {
  if (depth != 1 || st_.fieldcode != code) return;
  st_.fieldcode = 0;
  recalculate_();
}

// Entries of the date and time fields must be whole numbers in the 16-bit
// range. A value outside it is refused (the field gets its previous text
// back, with a beep); a fraction is rounded, halves to even, so that the
// carries below always settle.
bool EntryRules::acceptWhole(TextField& field) {
  if (field.text().empty()) return true;
  const double v = field.value();
  const double r = astro::roundHalfEven(v);
  if (!std::isfinite(v) || r < -32768 || r > 32767) {
    const std::string before = field.previousText();
    platform_.beep();
    field.setText(before);
    // The refused entry is used up: typing in the field later stays typing.
    if (st_.fieldcode == fieldCode(field)) st_.fieldcode = 0;
    return false;
  }
  if (r != v) field.setText(plainText(r));
  return true;
}

int EntryRules::fieldCode(const TextField& field) const {
  for (int code : kEntryFieldCodes)
    if (fieldOf(code) == &field) return code;
  return 0;
}

std::array<TextField*, 6> EntryRules::dateTimeFields() const {
  std::array<TextField*, 6> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = fieldOf(kDateTimeFieldCodes[i]);
  return fields;
}

std::optional<RangeEnd> EntryRules::endPassedBy(const TextField& field, double value) const {
  const std::array<TextField*, 6> order = dateTimeFields();
  std::int64_t parts[6];
  for (int i = 0; i < 6; ++i) {
    const double v = order[i] == &field ? value : order[i]->value();
    const double r = astro::roundHalfEven(v);
    // Beyond the 16-bit fields the rules refuse the entry themselves.
    if (!(r >= -1e6 && r <= 1e6)) return std::nullopt;
    parts[i] = static_cast<std::int64_t>(r);
  }
  // Days beyond a month and months beyond a year count on, as the carries
  // and the Julian day count them; 29 February of a common year is 1 March,
  // as the year's rule makes it.
  const std::int64_t s = daysFromCivil(parts[0], static_cast<int>(parts[1]), parts[2]) * 86400 + parts[3] * 3600 +
                         parts[4] * 60 + parts[5];
  if (s < secondsOf(firstComputableInstant())) return RangeEnd::First;
  if (s > secondsOf(lastComputableInstant())) return RangeEnd::Last;
  return std::nullopt;
}

bool EntryRules::stepRefused(TextField& field, double amount) {
  if (!endPassedBy(field, field.value() + amount)) return false;
  platform_.beep();
  return true;
}

bool EntryRules::entryRefused(TextField& field, const std::string& text) {
  const int code = fieldCode(field);
  if (code == 0 || code > 9) return false;  // not a date or time field
  // Only a carry past the last instant is refused here: it would wrap the
  // year field round to January. Earlier years are taken, as typing needs.
  if (endPassedBy(field, val(text)) != RangeEnd::Last) return false;
  platform_.beep();
  if (st_.fieldcode == code) st_.fieldcode = 0;
  return true;
}

bool EntryRules::waits(const TextField& field) {
  if (waiting_ == &field) {
    // The next keystroke in the waiting field, or a change from outside:
    // the rule takes the text the field now holds.
    if (typing_ == &field && field.text() == "0") return true;
    waiting_ = nullptr;
    return false;
  }
  settle();
  return false;
}

void EntryRules::settle() {
  TextField* field = waiting_;
  if (!field) return;
  waiting_ = nullptr;
  if (field == &c_.month) monthChanged();
  if (field == &c_.day) dayChanged();
}

// The fields as the carries see them: a change runs the field's own rule.
class EntryRules::FieldCarries {
 public:
  explicit FieldCarries(const EntryRules& rules) : rules_(rules) {}
  double value(int code) const { return rules_.fieldOf(code)->value(); }
  void setText(int code, const std::string& text) { rules_.fieldOf(code)->setText(text); }
  void add(int code, double amount) { EntryRules::add(*rules_.fieldOf(code), amount); }

 private:
  const EntryRules& rules_;
};

// The rule of a date or time field: its carry, then, for the time fields,
// an emptied field reads 0.
void EntryRules::dateTimeChanged(TextField& field, int code) {
  if (waits(field)) return;
  Depth d(depth_[code]);
  if (!acceptWhole(field)) return;
  FieldCarries carries(*this);
  carryDateTime(carries, code);
  if (code >= 7 && field.text().empty()) field.setText("0");
  ruleR(code, depth_[code]);
}

void EntryRules::yearChanged() { dateTimeChanged(c_.year, 1); }
void EntryRules::monthChanged() { dateTimeChanged(c_.month, 2); }
void EntryRules::dayChanged() { dateTimeChanged(c_.day, 3); }
void EntryRules::hourChanged() { dateTimeChanged(c_.hour, 7); }
void EntryRules::minuteChanged() { dateTimeChanged(c_.minute, 8); }
void EntryRules::secondChanged() { dateTimeChanged(c_.second, 9); }

void EntryRules::deltaTChanged() {
  if (waits(c_.deltaT)) return;
  Depth d(depth_[12]);
  const double v = c_.deltaT.value();
  if (!std::isfinite(v)) {
    // Delta-T beyond any number: refused like an out-of-range date.
    const std::string before = c_.deltaT.previousText();
    platform_.beep();
    c_.deltaT.setText(before);
    return;
  }
  c_.deltaT.setText(deltaTEntryText(c_.deltaT.text()));
  ruleR(12, depth_[12]);
}

void EntryRules::stepSizeChanged() {
  settle();
  // While the user types, a size below 1 stays in the field (the next key
  // may make it whole) and counts as 1.
  const bool typing = typing_ == &c_.stepSize;
  if (c_.stepSize.value() < 1) {
    st_.stepsize = 1;
    if (!typing) c_.stepSize.setText("1");
  }
  if (c_.stepSize.value() > 3600) {
    st_.stepsize = 3600;
    c_.stepSize.setText("3600");
  }
  if (c_.stepSize.value() >= 1) st_.stepsize = Engine::toState(c_.stepSize.value());
  st_.stepval = c_.past.selected() ? static_cast<std::int16_t>(-st_.stepsize) : st_.stepsize;
  // Writing into the time pad brings it back, hidden, when it was closed.
  c_.timePad.load();
  c_.timePadStep.setText(c_.stepSize.text());
}

void EntryRules::loopsChanged() {
  settle();
  // A "1" being typed may become 10 or 100: the lower limit waits for the
  // end of the editing.
  if (c_.loops.value() < 2 && typing_ != &c_.loops) c_.loops.setText("2");
  if (c_.loops.value() > 600) c_.loops.setText("600");
}

double EntryRules::loopCount() const { return std::max(2.0, c_.loops.value()); }

std::string asciiNumberText(const std::string& text) {
  // Full-width forms U+FF0B "＋", U+FF0D "－", U+FF0E "．", U+FF10..U+FF19
  // "０".."９", U+FF25 "Ｅ", U+FF45 "ｅ": UTF-8 EF BC 8B..99, EF BC A5,
  // EF BD 85; each is its ASCII character + 0xFEE0.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xEF) {
      const unsigned b1 = static_cast<unsigned char>(text[i + 1]);
      const unsigned b2 = static_cast<unsigned char>(text[i + 2]);
      const unsigned code = 0xF000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
      const bool number = code == 0xFF0B || code == 0xFF0D || code == 0xFF0E || (code >= 0xFF10 && code <= 0xFF19) ||
                          code == 0xFF25 || code == 0xFF45;
      if (number) {
        out += static_cast<char>(code - 0xFEE0);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool EntryRules::typeText(TextField& field, const std::string& text) {
  const std::string typed = asciiNumberText(text);
  // The field keeps its text; the window shows it in place of the typing.
  if (&field != waiting_) settle();
  if (entryRefused(field, typed)) return true;
  typing_ = &field;
  if (typed == "0" && (&field == &c_.month || &field == &c_.day)) waiting_ = &field;
  field.setText(typed);
  typing_ = nullptr;
  return field.text() != typed;
}

void EntryRules::endEditing() {
  settle();
  if (c_.stepSize.value() < 1) c_.stepSize.setText("1");
  if (c_.loops.value() < 2) c_.loops.setText("2");
}

TextField* EntryRules::fieldOf(int code) const {
  switch (code) {
    case 1: return &c_.year;
    case 2: return &c_.month;
    case 3: return &c_.day;
    case 7: return &c_.hour;
    case 8: return &c_.minute;
    case 9: return &c_.second;
    case 12: return &c_.deltaT;
    case 17: return &c_.stepSize;
    case 18: return &c_.loops;
    default: return nullptr;
  }
}

}  // namespace korvel::core
