#include "cli/phases_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "astro/lunation.h"
#include "cli/ics.h"
#include "cli/json.h"
#include "core/calendar.h"

namespace korvel::cli {

namespace {

using core::LocalTime;
using core::PhaseKind;
using core::PrincipalPhase;

int index(PhaseKind kind) { return static_cast<int>(kind) & 3; }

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
  return formatPhases(PhaseFormat::Text, phases, 0, width);
}

std::string phasesCsv(const std::vector<PrincipalPhase>& phases) { return formatPhases(PhaseFormat::Csv, phases, 0); }

std::string phasesJson(const std::vector<PrincipalPhase>& phases) { return formatPhases(PhaseFormat::Json, phases, 0); }

std::string phasesIcs(const std::vector<PrincipalPhase>& phases, std::int64_t stampUnixSeconds) {
  return formatPhases(PhaseFormat::Ics, phases, stampUnixSeconds);
}

std::string formatPhases(PhaseFormat format, const std::vector<PrincipalPhase>& phases, std::int64_t stampUnixSeconds,
                         std::size_t timeWidth) {
  PhaseWriter writer(format, stampUnixSeconds, timeWidth);
  std::string out = writer.begin();
  for (const PrincipalPhase& p : phases) out += writer.phase(p);
  return out + writer.end();
}

PhaseWriter::PhaseWriter(PhaseFormat format, std::int64_t stampUnixSeconds, std::size_t timeWidth)
    : format_(format), ics_("moon phases", "月の満ち欠け (Korvel)", stampUnixSeconds), width_(timeWidth) {}

std::string PhaseWriter::begin() const {
  switch (format_) {
    case PhaseFormat::Text: return {};
    case PhaseFormat::Csv: return "phase,name,time,jd_tt,delta_t\n";
    case PhaseFormat::Json: return {};
    case PhaseFormat::Ics: return ics_.begin();
  }
  return {};
}

std::string PhaseWriter::phase(const PrincipalPhase& p) {
  const bool first = written_++ == 0;
  switch (format_) {
    case PhaseFormat::Text: {
      const std::string when = core::instantText(p.time);
      return std::string(width_ > when.size() ? width_ - when.size() : 0, ' ') + when + "  " + phaseNameJa(p.kind) +
             "\n";
    }
    case PhaseFormat::Csv:
      return std::string(phaseKey(p.kind)) + "," + phaseNameJa(p.kind) + "," + core::isoText(p.time) + "," +
             shortestText(p.jdTT) + "," + shortestText(p.deltaT) + "\n";
    case PhaseFormat::Json:
      return std::string(first ? "[\n" : ",\n") + "  {\"phase\": \"" + phaseKey(p.kind) + "\", \"name\": \"" +
             phaseNameJa(p.kind) + "\", \"time\": \"" + core::isoText(p.time) + "\", \"jd_tt\": " + jsonNumber(p.jdTT) +
             ", \"delta_t\": " + jsonNumber(p.deltaT) + "}";
    case PhaseFormat::Ics: {
      // The UID names the event, the phase of a lunation, not its computed
      // instant: the same phase keeps it under another Delta-T or series.
      std::string key = phaseKey(p.kind);
      for (char& c : key)
        if (c == '_') c = '-';
      const long long lunation = astro::brownLunationNumber(p.jdTT, index(p.kind));
      return ics_.event({key + "-L" + std::to_string(lunation), p.unixSeconds, std::nullopt,
                         std::string(phaseNameJa(p.kind)) + " " + phaseNameEn(p.kind),
                         std::string(phaseNameJa(p.kind)) + " " + core::instantText(p.time) + " 日本標準時 / " +
                             phaseNameEn(p.kind) + " " + core::instantText(p.time) + " JST (JD " +
                             shortestText(p.jdTT) + " TT)"});
    }
  }
  return {};
}

std::string PhaseWriter::end() const {
  switch (format_) {
    case PhaseFormat::Text:
    case PhaseFormat::Csv: return {};
    case PhaseFormat::Json: return written_ == 0 ? "[]\n" : "\n]\n";
    case PhaseFormat::Ics: return ics_.end();
  }
  return {};
}

}  // namespace korvel::cli
