// The entry fields' rules: carries into the larger units, the clamps, the
// single recalculation of a pad entry, the arrow buttons and the clock.
#include <algorithm>
#include <cmath>

#include "astro/textform.h"
#include "core/app.h"
#include "core/calendar.h"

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

void App::add(TextField& field, double amount) { field.setText(plainText(field.value() + amount)); }

// Rule R: only the outermost run of the changed field's rule recalculates,
// and only when the field is the one being entered.
void App::ruleR(int code, int depth) {
  if (depth != 1 || st.fieldcode != code) return;
  st.fieldcode = 0;
  recalc();
}

// Entries of the date and time fields must be whole numbers in the 16-bit
// range. A value outside it is refused (the field gets its previous text
// back, with a beep); a fraction is rounded, halves to even, so that the
// carries below always settle.
bool App::acceptWhole(TextField& field) {
  if (field.text().empty()) return true;
  const double v = field.value();
  const double r = astro::roundHalfEven(v);
  if (!std::isfinite(v) || r < -32768 || r > 32767) {
    const std::string before = field.previousText();
    platform_.beep();
    field.setText(before);
    // The refused entry is used up: typing in the field later stays typing.
    if (st.fieldcode == fieldCode(field)) st.fieldcode = 0;
    return false;
  }
  if (r != v) field.setText(plainText(r));
  return true;
}

int App::fieldCode(const TextField& field) {
  for (int code : kEntryFieldCodes)
    if (fieldOf(code) == &field) return code;
  return 0;
}

std::array<TextField*, 6> App::dateTimeFields() {
  std::array<TextField*, 6> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = fieldOf(kDateTimeFieldCodes[i]);
  return fields;
}

double App::monthLength(double month, double year) const {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!(month >= 1 && month <= 12) || month != std::trunc(month)) return 0;
  const int m = static_cast<int>(month);
  if (m != 2) return kDays[m];
  // The Gregorian rule, as the Julian day counts: centuries are leap years
  // only when divisible by 400 (2000, not 1900 or 2100).
  const double y = astro::roundHalfEven(year);
  const bool leap = std::isfinite(y) && std::fmod(y, 4) == 0 && (std::fmod(y, 100) != 0 || std::fmod(y, 400) == 0);
  return 28 + (leap ? 1 : 0);
}

std::optional<RangeEnd> App::endPassedBy(const TextField& field, double value) {
  TextField* const order[6] = {&Text1, &Text2, &Text3, &Text7, &Text8, &Text9};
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

bool App::stepRefused(TextField& field, double amount) {
  if (!endPassedBy(field, field.value() + amount)) return false;
  platform_.beep();
  return true;
}

bool App::entryRefused(TextField& field, const std::string& text) {
  if (fieldCode(field) == 12 || fieldCode(field) > 9 || fieldCode(field) == 0) return false;
  // Only a carry past the last instant is refused here: it would wrap the
  // year field round to January. Earlier years are taken, as typing needs.
  if (endPassedBy(field, val(text)) != RangeEnd::Last) return false;
  platform_.beep();
  if (st.fieldcode == fieldCode(field)) st.fieldcode = 0;
  return true;
}

void App::Text1_Change() {
  Depth d(depth_[1]);
  if (!acceptWhole(Text1)) return;
  if (monthLength(2, Text1.value()) == 28 && Text2.value() == 2 && Text3.value() == 29) {
    Text2.setText("3");
    Text3.setText("1");
  }
  ruleR(1, depth_[1]);
}

void App::Text2_Change() {
  Depth d(depth_[2]);
  if (!acceptWhole(Text2)) return;
  if (Text2.value() > 12) {
    add(Text2, -12);
    add(Text1, 1);
  }
  if (Text2.value() < 1) {
    add(Text2, 12);
    add(Text1, -1);
  }
  ruleR(2, depth_[2]);
}

void App::Text3_Change() {
  Depth d(depth_[3]);
  if (!acceptWhole(Text3)) return;
  const double D = monthLength(Text2.value(), Text1.value());
  if (Text3.value() > D) {
    add(Text2, 1);
    add(Text3, -D);
  }
  if (Text3.value() < 1) {
    add(Text2, -1);
    add(Text3, monthLength(Text2.value(), Text1.value()));
  }
  ruleR(3, depth_[3]);
}

void App::Text7_Change() {
  Depth d(depth_[7]);
  if (!acceptWhole(Text7)) return;
  if (Text7.value() > 23) {
    add(Text3, 1);
    add(Text7, -24);
  }
  if (Text7.value() < 0) {
    add(Text7, 24);
    add(Text3, -1);
  }
  if (Text7.text().empty()) Text7.setText("0");
  ruleR(7, depth_[7]);
}

void App::Text8_Change() {
  Depth d(depth_[8]);
  if (!acceptWhole(Text8)) return;
  if (Text8.value() > 59) {
    add(Text8, -60);
    add(Text7, 1);
  }
  if (Text8.value() < 0) {
    add(Text8, 60);
    add(Text7, -1);
  }
  if (Text8.text().empty()) Text8.setText("0");
  ruleR(8, depth_[8]);
}

void App::Text9_Change() {
  Depth d(depth_[9]);
  if (!acceptWhole(Text9)) return;
  if (Text9.value() < 0) {
    add(Text8, -1);
    add(Text9, 60);
  }
  if (Text9.value() > 59) {
    add(Text9, -60);
    add(Text8, 1);
  }
  if (Text9.text().empty()) Text9.setText("0");
  ruleR(9, depth_[9]);
}

void App::Text12_Change() {
  Depth d(depth_[12]);
  const double v = Text12.value();
  if (!std::isfinite(v)) {
    // Delta-T beyond any number: refused like an out-of-range date.
    const std::string before = Text12.previousText();
    platform_.beep();
    Text12.setText(before);
    return;
  }
  if (v < 1) Text12.setText("0");
  ruleR(12, depth_[12]);
}

void App::Text17_Change() {
  // While the user types, a size below 1 stays in the field (the next key
  // may make it whole) and counts as 1.
  const bool typing = typing_ == &Text17;
  if (Text17.value() < 1) {
    st.stepsize = 1;
    if (!typing) Text17.setText("1");
  }
  if (Text17.value() > 3600) {
    st.stepsize = 3600;
    Text17.setText("3600");
  }
  if (Text17.value() >= 1) st.stepsize = toState(Text17.value());
  st.stepval = Option9.selected() ? static_cast<std::int16_t>(-st.stepsize) : st.stepsize;
  // Writing into the time pad brings it back, hidden, when it was closed.
  form7.load();
  form7.Text1.setText(Text17.text());
}

void App::Text18_Change() {
  // A "1" being typed may become 10 or 100: the lower limit waits for the
  // end of the editing.
  if (Text18.value() < 2 && typing_ != &Text18) Text18.setText("2");
  if (Text18.value() > 600) Text18.setText("600");
}

double App::loopCount() const { return std::max(2.0, Text18.value()); }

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

bool App::typeText(TextField& field, const std::string& text) {
  const std::string typed = asciiNumberText(text);
  // The field keeps its text; the window shows it in place of the typing.
  if (entryRefused(field, typed)) return true;
  typing_ = &field;
  field.setText(typed);
  typing_ = nullptr;
  return field.text() != typed;
}

void App::endEditing() {
  if (Text17.value() < 1) Text17.setText("1");
  if (Text18.value() < 2) Text18.setText("2");
}

TextField* App::fieldOf(int code) {
  switch (code) {
    case 1: return &Text1;
    case 2: return &Text2;
    case 3: return &Text3;
    case 7: return &Text7;
    case 8: return &Text8;
    case 9: return &Text9;
    case 12: return &Text12;
    case 17: return &Text17;
    case 18: return &Text18;
    default: return nullptr;
  }
}

void App::arrowClick(int command) {
  struct Arrow {
    int command;
    TextField* field;
    int amount;
    bool recalculates;
  };
  const Arrow arrows[] = {
      {2, &Text1, 1, true},   {3, &Text1, -1, true},   {4, &Text2, 1, true},    {5, &Text2, -1, true},
      {6, &Text3, 1, true},   {7, &Text3, -1, true},   {8, &Text7, 1, true},    {9, &Text7, -1, true},
      {10, &Text8, 1, true},  {11, &Text8, -1, true},  {12, &Text9, 1, true},   {13, &Text9, -1, true},
      {14, &Text12, 1, true}, {15, &Text12, -1, true}, {30, &Text18, 1, false}, {31, &Text18, -1, false},
  };
  if (command == 25 || command == 26) {
    // The step-size buttons work on the state; the field's rule clamps it.
    const int next = st.stepsize + (command == 25 ? 1 : -1);
    Text17.setText(plainText(next));
    return;
  }
  for (const Arrow& a : arrows) {
    if (a.command != command) continue;
    if (a.recalculates && a.field != &Text12 && stepRefused(*a.field, a.amount)) return;
    add(*a.field, a.amount);
    if (a.recalculates) recalc();
    return;
  }
}

void App::fillFromClock() {
  const LocalTime t = platform_.now();
  Text1.setText(std::to_string(t.year));
  // One reading of the clock for every field: at a change of second, day
  // or year the fields still show one moment.
  Text2.setText(std::to_string(t.month));
  Text3.setText(std::to_string(t.day));
  Text7.setText(std::to_string(t.hour));
  Text8.setText(std::to_string(t.minute));
  Text9.setText(std::to_string(t.second));
}

void App::Command16_Click() {
  fillFromClock();
  dtread();
  recalc();
}

}  // namespace korvel::core
