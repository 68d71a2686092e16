// The solar terms and the calendar days written for people and for scripts:
// aligned text, CSV, JSON and an iCalendar file of all-day events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/phases_format.h"
#include "sky/koyomi.h"

namespace korvel::cli {

// One line a term: "2026-01-05 17:23  小寒  285", to the nearest minute.
std::string termsText(const std::vector<sky::SolarTerm>& terms);
// A heading line, then name,longitude,time.
std::string termsCsv(const std::vector<sky::SolarTerm>& terms);
// An array of objects: name, longitude, time.
std::string termsJson(const std::vector<sky::SolarTerm>& terms);
// An all-day event a term.
std::string termsIcs(const std::vector<sky::SolarTerm>& terms, std::int64_t stampUnixSeconds);
std::string formatTerms(PhaseFormat format, const std::vector<sky::SolarTerm>& terms, std::int64_t stampUnixSeconds);

// One line a day: date, weekday, 旧暦, 六曜, noon age, phase, terms, 雑節, 行事.
std::string koyomiText(const std::vector<sky::KoyomiDay>& days);
// A heading line, then the same columns flat (lists joined by ";").
std::string koyomiCsv(const std::vector<sky::KoyomiDay>& days);
// An array of objects: date, weekday, lunar, rokuyo, noon_age, phase, terms, zassetsu, events.
std::string koyomiJson(const std::vector<sky::KoyomiDay>& days);
// All-day events for the terms, the 雑節 and the 行事, with stable UIDs.
std::string koyomiIcs(const std::vector<sky::KoyomiDay>& days, std::int64_t stampUnixSeconds);
std::string formatKoyomi(PhaseFormat format, const std::vector<sky::KoyomiDay>& days, std::int64_t stampUnixSeconds);

// "日" ... "土" for 0 (Sunday) ... 6.
const char* weekdayName(int weekday);
// "閏6月1日", "7月7日".
std::string lunarDateText(const sky::LunarDate& d);

}  // namespace korvel::cli
