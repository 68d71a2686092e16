#include "cli/phases_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "cli/json.h"
#include "core/calendar.h"

namespace korvel::cli {

namespace {

using core::LocalTime;
using core::PhaseKind;
using core::PrincipalPhase;

int index(PhaseKind kind) { return static_cast<int>(kind) & 3; }

// "20270122T121700Z" for seconds since 1970-01-01 00:00:00 UTC.
std::string utcStamp(std::int64_t unixSeconds) {
  const LocalTime t = core::readingOf(unixSeconds);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

// A TEXT value of iCalendar: backslash, semicolon, comma and line feed escaped.
std::string icsText(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ';': out += "\\;"; break;
      case ',': out += "\\,"; break;
      case '\n': out += "\\n"; break;
      case '\r': break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<PhaseFormat> phaseFormatNamed(std::string_view name) {
  if (name == "text") return PhaseFormat::Text;
  if (name == "csv") return PhaseFormat::Csv;
  if (name == "json") return PhaseFormat::Json;
  if (name == "ics") return PhaseFormat::Ics;
  return std::nullopt;
}

const char* phaseKey(PhaseKind kind) {
  static constexpr const char* kKeys[4] = {"new_moon", "first_quarter", "full_moon", "last_quarter"};
  return kKeys[index(kind)];
}

const char* phaseNameJa(PhaseKind kind) {
  static constexpr const char* kNames[4] = {"新月", "上弦", "満月", "下弦"};
  return kNames[index(kind)];
}

const char* phaseNameEn(PhaseKind kind) {
  static constexpr const char* kNames[4] = {"New moon", "First quarter", "Full moon", "Last quarter"};
  return kNames[index(kind)];
}

std::string phasesText(const std::vector<PrincipalPhase>& phases) {
  // Years of five digits would push the names out of line: pad every instant
  // to the widest one.
  std::size_t width = 0;
  for (const PrincipalPhase& p : phases) width = std::max(width, core::instantText(p.time).size());
  std::string out;
  for (const PrincipalPhase& p : phases) {
    const std::string when = core::instantText(p.time);
    out += std::string(width - when.size(), ' ') + when + "  " + phaseNameJa(p.kind) + "\n";
  }
  return out;
}

std::string phasesCsv(const std::vector<PrincipalPhase>& phases) {
  std::string out = "phase,name,time,jd_tt,delta_t\n";
  for (const PrincipalPhase& p : phases)
    out += std::string(phaseKey(p.kind)) + "," + phaseNameJa(p.kind) + "," + core::isoText(p.time) + "," + shortestText(p.jdTT) +
           "," + shortestText(p.deltaT) + "\n";
  return out;
}

std::string phasesJson(const std::vector<PrincipalPhase>& phases) {
  if (phases.empty()) return "[]\n";
  std::string out = "[\n";
  for (std::size_t i = 0; i < phases.size(); ++i) {
    const PrincipalPhase& p = phases[i];
    out += std::string("  {\"phase\": \"") + phaseKey(p.kind) + "\", \"name\": \"" + phaseNameJa(p.kind) +
           "\", \"time\": \"" + core::isoText(p.time) + "\", \"jd_tt\": " + jsonNumber(p.jdTT) +
           ", \"delta_t\": " + jsonNumber(p.deltaT) + "}" + (i + 1 < phases.size() ? ",\n" : "\n");
  }
  return out + "]\n";
}

std::string foldIcsLine(std::string_view line) {
  std::string out;
  std::size_t limit = 75;  // octets on the first line; continuations carry a blank and 74
  while (line.size() > limit) {
    std::size_t cut = limit;
    // Back up to the start of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    if (cut == 0) cut = limit;  // not UTF-8: cut at the limit anyway
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    limit = 74;
  }
  out.append(line);
  out += "\r\n";
  return out;
}

std::string phasesIcs(const std::vector<PrincipalPhase>& phases, std::int64_t stampUnixSeconds) {
  const std::string stamp = utcStamp(stampUnixSeconds);
  std::string out;
  auto line = [&out](std::string_view s) { out += foldIcsLine(s); };
  line("BEGIN:VCALENDAR");
  line("VERSION:2.0");
  line("PRODID:-//Korvel//korvel-cli moon phases//JA");
  line("CALSCALE:GREGORIAN");
  line("METHOD:PUBLISH");
  line("X-WR-CALNAME:" + icsText("月の満ち欠け (Korvel)"));
  for (const PrincipalPhase& p : phases) {
    const std::string start = utcStamp(p.unixSeconds);
    std::string key = phaseKey(p.kind);
    for (char& c : key)
      if (c == '_') c = '-';
    line("BEGIN:VEVENT");
    line("UID:" + key + "-" + start + "@korvel");
    line("DTSTAMP:" + stamp);
    line("DTSTART:" + start);
    line("SUMMARY:" + icsText(std::string(phaseNameJa(p.kind)) + " " + phaseNameEn(p.kind)));
    line("DESCRIPTION:" + icsText(std::string(phaseNameJa(p.kind)) + " " + core::instantText(p.time) +
                                  " 日本標準時 / " + phaseNameEn(p.kind) + " " + core::instantText(p.time) +
                                  " JST (JD " + shortestText(p.jdTT) + " TT)"));
    line("TRANSP:TRANSPARENT");
    line("END:VEVENT");
  }
  line("END:VCALENDAR");
  return out;
}

std::string formatPhases(PhaseFormat format, const std::vector<PrincipalPhase>& phases,
                         std::int64_t stampUnixSeconds) {
  switch (format) {
    case PhaseFormat::Text: return phasesText(phases);
    case PhaseFormat::Csv: return phasesCsv(phases);
    case PhaseFormat::Json: return phasesJson(phases);
    case PhaseFormat::Ics: return phasesIcs(phases, stampUnixSeconds);
  }
  return {};
}

}  // namespace korvel::cli
