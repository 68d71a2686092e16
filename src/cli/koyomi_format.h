// The solar terms and the calendar days written for people and for scripts:
// aligned text, CSV, JSON and an iCalendar file of all-day events, each
// written piece by piece as the list is computed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/ics.h"
#include "cli/json.h"
#include "cli/phases_format.h"
#include "sky/koyomi.h"

namespace korvel::cli {

// The terms: text "2026-01-05 17:23  小寒  285" (the almanac's minute, on
// the date of the instant itself); CSV name,longitude,time; JSON objects
// name, longitude, time; an all-day event a term.
class TermWriter {
 public:
  TermWriter(PhaseFormat format, std::int64_t stampUnixSeconds);
  std::string begin() const;
  std::string term(const sky::SolarTerm& t);
  std::string end() const;

 private:
  PhaseFormat format_;
  std::optional<IcsWriter> ics_;
  JsonArrayWriter json_;
};

// The days: text a heading, then one line a day in columns (date, weekday,
// 旧暦, 六曜, 潮名, noon age, the phase, the terms, then the 雑節 and the
// 行事); CSV the same columns flat (lists joined by ";"), 潮名 last; JSON
// objects date, weekday, lunar, rokuyo, noon_age, phase, terms, zassetsu,
// events, tide (later keys and columns come at the end, so that scripts
// reading by position keep working); iCalendar all-day events for the
// terms, the 雑節 and the 行事, with stable UIDs.
class KoyomiWriter {
 public:
  KoyomiWriter(PhaseFormat format, std::int64_t stampUnixSeconds);
  std::string begin() const;
  std::string day(const sky::KoyomiDay& d);
  std::string end() const;

 private:
  PhaseFormat format_;
  std::optional<IcsWriter> ics_;
  JsonArrayWriter json_;
};

// "日" ... "土" for 0 (Sunday) ... 6.
const char* weekdayName(int weekday);
// "閏6月1日", "7月7日".
std::string lunarDateText(const sky::LunarDate& d);

}  // namespace korvel::cli
