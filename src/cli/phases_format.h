// The principal phases written for people and for scripts: aligned text,
// CSV, JSON and an iCalendar file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ics.h"
#include "core/phases.h"

namespace korvel::cli {

// The forms of the list commands: phases, riseset, terms and koyomi.
enum class PhaseFormat { Text, Csv, Json, Ics };

// "text", "csv", "json" or "ics"; nothing for any other name.
std::optional<PhaseFormat> phaseFormatNamed(std::string_view name);

// "new_moon", "first_quarter", "full_moon", "last_quarter".
const char* phaseKey(core::PhaseKind kind);
// "新月", "上弦", "満月", "下弦".
const char* phaseNameJa(core::PhaseKind kind);
// "New moon", "First quarter", "Full moon", "Last quarter".
const char* phaseNameEn(core::PhaseKind kind);

// One line a phase: the instant in Japan Standard Time and the Japanese name.
std::string phasesText(const std::vector<core::PrincipalPhase>& phases);
// A heading line, then phase,name,time,jd_tt,delta_t.
std::string phasesCsv(const std::vector<core::PrincipalPhase>& phases);
// An array of objects: phase, name, time, jd_tt, delta_t.
std::string phasesJson(const std::vector<core::PrincipalPhase>& phases);
// An iCalendar (RFC 5545) calendar, one timed event a phase; `stampUnixSeconds`
// (seconds since 1970-01-01 00:00:00 UTC) becomes every event's DTSTAMP.
std::string phasesIcs(const std::vector<core::PrincipalPhase>& phases, std::int64_t stampUnixSeconds);

// `timeWidth`: see PhaseWriter.
std::string formatPhases(PhaseFormat format, const std::vector<core::PrincipalPhase>& phases,
                         std::int64_t stampUnixSeconds, std::size_t timeWidth = 0);

// One of the forms written piece by piece, as the phases are found: the
// beginning, each phase, the end; the pieces together are what the
// functions above write for the same phases.
class PhaseWriter {
 public:
  // `stampUnixSeconds` is the calendar's DTSTAMP (ics); `timeWidth` the
  // width the text form pads each instant to, that of the widest one.
  PhaseWriter(PhaseFormat format, std::int64_t stampUnixSeconds, std::size_t timeWidth);
  std::string begin() const;
  std::string phase(const core::PrincipalPhase& p);
  std::string end() const;

 private:
  PhaseFormat format_;
  IcsWriter ics_;
  std::size_t width_;
  std::size_t written_ = 0;
};

}  // namespace korvel::cli
