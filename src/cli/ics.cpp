#include "cli/ics.h"

#include <cstdio>
#include <stdexcept>

#include "cli/args.h"
#include "core/calendar.h"

namespace korvel::cli {

namespace {

// "20270808" for a date of Japan Standard Time.
std::string icsDate(std::int64_t day) {
  if (day > kLastIcsDay) throw std::out_of_range("an iCalendar date beyond 9999");
  const core::LocalTime t = core::civilFromDays(day);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.year, t.month, t.day);
  return buf;
}

std::string line(std::string_view s) { return foldIcsLine(s); }

}  // namespace

std::string icsUtcStamp(std::int64_t unixSeconds) {
  if (unixSeconds > kLastIcsUnixSeconds) throw std::out_of_range("an iCalendar instant beyond 9999");
  const core::LocalTime t = core::readingOf(unixSeconds);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

std::string icsText(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ';': out += "\\;"; break;
      case ',': out += "\\,"; break;
      case '\n': out += "\\n"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) break;
        out += c;
    }
  }
  return out;
}

std::string foldIcsLine(std::string_view text) {
  std::string out;
  std::size_t limit = 75;  // octets on the first line; continuations carry a blank and 74
  while (text.size() > limit) {
    std::size_t cut = limit;
    // Back up to the start of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    if (cut == 0) cut = limit;  // not UTF-8: cut at the limit anyway
    out.append(text.substr(0, cut));
    out += "\r\n ";
    text.remove_prefix(cut);
    limit = 74;
  }
  out.append(text);
  out += "\r\n";
  return out;
}

std::string icsBeyondMessage() {
  return "an iCalendar file holds dates up to 9999-12-31 (four-digit years), and the dates asked for go beyond "
         "it; --format text, csv or json has no such limit";
}

void requireIcsDays(std::int64_t lastDay) {
  if (lastDay > kLastIcsDay) throw UsageError(icsBeyondMessage());
}

IcsWriter::IcsWriter(std::string_view product, std::string_view name, std::int64_t stampUnixSeconds)
    : product_(product), name_(name), stamp_(icsUtcStamp(stampUnixSeconds)) {}

std::string IcsWriter::begin() const {
  return line("BEGIN:VCALENDAR") + line("VERSION:2.0") + line("PRODID:-//Korvel//korvel-cli " + product_ + "//JA") +
         line("CALSCALE:GREGORIAN") + line("METHOD:PUBLISH") + line("X-WR-CALNAME:" + icsText(name_));
}

std::string IcsWriter::event(const IcsEvent& e) const {
  std::string out = line("BEGIN:VEVENT") + line("UID:" + icsText(e.uid) + "@korvel") + line("DTSTAMP:" + stamp_);
  if (e.startUnixSeconds) {
    out += line("DTSTART:" + icsUtcStamp(*e.startUnixSeconds));
  } else if (e.day) {
    out += line("DTSTART;VALUE=DATE:" + icsDate(*e.day));
    // The day after 9999-12-31 has no date of its own: that last day lasts
    // a day instead.
    out += *e.day < kLastIcsDay ? line("DTEND;VALUE=DATE:" + icsDate(*e.day + 1)) : line("DURATION:P1D");
  }
  out += line("SUMMARY:" + icsText(e.summary));
  if (!e.description.empty()) out += line("DESCRIPTION:" + icsText(e.description));
  return out + line("TRANSP:TRANSPARENT") + line("END:VEVENT");
}

std::string IcsWriter::end() const { return line("END:VCALENDAR"); }

}  // namespace korvel::cli
