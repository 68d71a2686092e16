#include "cli/args.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/jst_clock.h"

namespace korvel::cli {

using core::LocalTime;

// ---- options ---------------------------------------------------------------------

bool CommandLine::has(const std::string& name) const {
  for (const auto& [n, v] : options)
    if (n == name) return true;
  return false;
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
  std::optional<std::string> last;
  for (const auto& [n, v] : options)
    if (n == name) last = v;
  return last;
}

CommandLine parseCommandLine(const std::vector<std::string>& args, std::size_t first,
                             const std::vector<OptionSpec>& specs) {
  CommandLine line;
  // The first fault is reported only when no --help asks for the help instead.
  std::optional<std::string> fault;
  bool optionsEnded = false;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
      line.operands.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      line.help = true;
      continue;
    }
    const std::size_t eq = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
    const std::string name = a.substr(0, eq);
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& s : specs)
      if (s.name == name) spec = &s;
    if (!spec) {
      if (!fault) fault = "unknown option: " + name;
      continue;
    }
    if (!spec->takesValue) {
      if (eq != std::string::npos && !fault) fault = name + " takes no value";
      line.options.emplace_back(name, "");
      continue;
    }
    if (eq != std::string::npos) {
      line.options.emplace_back(name, a.substr(eq + 1));
    } else if (i + 1 < args.size()) {
      line.options.emplace_back(name, args[++i]);
    } else if (!fault) {
      fault = name + " needs a value";
    }
  }
  if (fault && !line.help) throw UsageError(*fault);
  return line;
}

// ---- the calendar ----------------------------------------------------------------

using core::gregorianMonthDays;

namespace {

const char* const kMonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                     "July", "August",  "September", "October", "November", "December"};

}  // namespace

std::string computableRangeText() {
  return instantText(core::firstComputableInstant()) + " to " + instantText(core::lastComputableInstant());
}

// ---- instants --------------------------------------------------------------------

namespace {

bool digitsAt(const std::string& s, std::size_t at, std::size_t count) {
  if (at + count > s.size()) return false;
  for (std::size_t i = at; i < at + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

int number(const std::string& s, std::size_t at, std::size_t count) {
  int v = 0;
  for (std::size_t i = at; i < at + count; ++i) v = v * 10 + (s[i] - '0');
  return v;
}

// A word that starts like a clock time ("09:00", "23:59:59Z").
bool looksLikeTime(const std::string& s) { return digitsAt(s, 0, 2) && s.size() > 2 && s[2] == ':'; }

[[noreturn]] void notAnInstant(const std::string& word) {
  throw UsageError("not an instant: \"" + word +
                   "\" (give YYYY-MM-DD [HH:MM:SS], an ISO 8601 date and time such as 2024-01-05T09:00:00Z, or now)");
}

// "HH:MM[:SS]" then an optional zone; returns the offset from universal
// time in seconds, or nothing for Japan Standard Time.
std::optional<int> readClock(const std::string& word, const std::string& s, LocalTime& t) {
  if (!digitsAt(s, 0, 2) || s.size() < 5 || s[2] != ':' || !digitsAt(s, 3, 2)) notAnInstant(word);
  t.hour = number(s, 0, 2);
  t.minute = number(s, 3, 2);
  t.second = 0;
  std::size_t at = 5;
  if (at < s.size() && s[at] == ':') {
    if (!digitsAt(s, at + 1, 2)) notAnInstant(word);
    t.second = number(s, at + 1, 2);
    at += 3;
  }
  if (at < s.size() && (s[at] == '.' || s[at] == ','))
    throw UsageError("fractions of a second are not taken: \"" + word + "\" (give whole seconds)");
  if (t.hour > 23 || t.minute > 59 || t.second > 59)
    throw UsageError("the time is outside 00:00:00-23:59:59: \"" + word + "\"");
  const std::string zone = s.substr(at);
  if (zone.empty()) return std::nullopt;
  if (zone == "Z" || zone == "z") return 0;
  const int sign = zone[0] == '+' ? 1 : zone[0] == '-' ? -1 : 0;
  int hours = 0;
  int minutes = 0;
  if (sign != 0 && zone.size() == 3 && digitsAt(zone, 1, 2)) {
    hours = number(zone, 1, 2);
  } else if (sign != 0 && zone.size() == 5 && digitsAt(zone, 1, 4)) {
    hours = number(zone, 1, 2);
    minutes = number(zone, 3, 2);
  } else if (sign != 0 && zone.size() == 6 && digitsAt(zone, 1, 2) && zone[3] == ':' && digitsAt(zone, 4, 2)) {
    hours = number(zone, 1, 2);
    minutes = number(zone, 4, 2);
  } else {
    notAnInstant(word);
  }
  if (hours > 23 || minutes > 59)
    throw UsageError("the time zone offset is outside -23:59 to +23:59: \"" + word + "\"");
  return sign * (hours * 3600 + minutes * 60);
}

}  // namespace

namespace {

LocalTime instantAt(const std::vector<std::string>& operands, std::size_t& next, const LocalTime& now);

void checkComputable(const LocalTime& t) {
  if (!isComputable(t))
    throw UsageError(instantText(t) + " Japan Standard Time is outside the range korvel-cli computes, " +
                     computableRangeText());
}

}  // namespace

LocalTime parseInstant(const std::vector<std::string>& operands, std::size_t& next) {
  if (next < operands.size() && operands[next] == "now") {
    ++next;
    return core::japanStandardTimeNow();
  }
  return instantAt(operands, next, {});
}

namespace {

LocalTime instantAt(const std::vector<std::string>& operands, std::size_t& next, const LocalTime& now) {
  if (next >= operands.size()) throw UsageError("an instant is needed: YYYY-MM-DD HH:MM:SS, ISO 8601 or now");
  const std::string& word = operands[next++];
  if (word == "now") return now;

  // The date: four or five digits of year, then -MM-DD.
  std::size_t yearDigits = 0;
  while (yearDigits < word.size() && word[yearDigits] >= '0' && word[yearDigits] <= '9') ++yearDigits;
  if (yearDigits < 4 || yearDigits > 5 || word.size() < yearDigits + 6 || word[yearDigits] != '-' ||
      !digitsAt(word, yearDigits + 1, 2) || word[yearDigits + 3] != '-' || !digitsAt(word, yearDigits + 4, 2))
    notAnInstant(word);
  LocalTime t;
  t.year = number(word, 0, yearDigits);
  t.month = number(word, yearDigits + 1, 2);
  t.day = number(word, yearDigits + 4, 2);
  t.hour = t.minute = t.second = 0;
  const std::size_t dateEnd = yearDigits + 6;

  // The time: in the same word after T or a blank, or the next word.
  std::optional<int> offset;
  std::string clockWord;
  if (dateEnd < word.size()) {
    const char sep = word[dateEnd];
    if (sep != 'T' && sep != 't' && sep != ' ') notAnInstant(word);
    clockWord = word;
    offset = readClock(word, word.substr(dateEnd + 1), t);
  } else if (next < operands.size() && looksLikeTime(operands[next])) {
    clockWord = word + " " + operands[next];
    offset = readClock(clockWord, operands[next], t);
    ++next;
  }
  const std::string shown = clockWord.empty() ? word : clockWord;

  if (t.month < 1 || t.month > 12) throw UsageError("the month is outside 01-12: \"" + shown + "\"");
  if (t.day < 1 || t.day > gregorianMonthDays(t.year, t.month))
    throw UsageError("not a date: \"" + shown + "\" (" + kMonthNames[t.month] + " " + std::to_string(t.year) + " has " +
                     std::to_string(gregorianMonthDays(t.year, t.month)) + " days)");
  if (offset) t = readingOf(secondsOf(t) - *offset + core::kJapanStandardTimeOffsetSeconds);
  checkComputable(t);
  return t;
}

}  // namespace

namespace {

LocalTime midnightOf(std::int64_t day) { return core::civilFromDays(day); }

// "2027" or "2027-01": a year or a month, or nothing for any other word.
std::optional<Moment> yearOrMonth(const std::string& word) {
  std::size_t yearDigits = 0;
  while (yearDigits < word.size() && word[yearDigits] >= '0' && word[yearDigits] <= '9') ++yearDigits;
  if (yearDigits < 4 || yearDigits > 5) return std::nullopt;
  Moment m;
  m.word = word;
  const int year = number(word, 0, yearDigits);
  if (word.size() == yearDigits) {
    m.kind = Moment::Kind::Year;
    m.start = {year, 1, 1, 0, 0, 0};
    m.end = {year + 1, 1, 1, 0, 0, 0};
  } else if (word.size() == yearDigits + 3 && word[yearDigits] == '-' && digitsAt(word, yearDigits + 1, 2)) {
    const int month = number(word, yearDigits + 1, 2);
    if (month < 1 || month > 12) throw UsageError("the month is outside 01-12: \"" + word + "\"");
    m.kind = Moment::Kind::Month;
    m.start = {year, month, 1, 0, 0, 0};
    m.end = month == 12 ? LocalTime{year + 1, 1, 1, 0, 0, 0} : LocalTime{year, month + 1, 1, 0, 0, 0};
  } else {
    return std::nullopt;
  }
  checkComputable(m.start);
  return m;
}

}  // namespace

Moment parseMoment(const std::vector<std::string>& operands, std::size_t& next, const LocalTime& now) {
  if (next >= operands.size()) throw UsageError("an instant is needed: YYYY-MM-DD HH:MM:SS, ISO 8601 or now");
  const std::string& word = operands[next];
  const std::pair<const char*, int> days[] = {{"yesterday", -1}, {"today", 0}, {"tomorrow", 1}};
  for (const auto& [name, offset] : days) {
    if (word != name) continue;
    ++next;
    const std::int64_t day = core::daysFromCivil(now.year, now.month, now.day) + offset;
    Moment m{Moment::Kind::Day, midnightOf(day), midnightOf(day + 1), word};
    checkComputable(m.start);
    return m;
  }
  if (std::optional<Moment> period = yearOrMonth(word)) {
    ++next;
    return *period;
  }
  const std::size_t first = next;
  Moment m;
  m.word = word;
  m.start = m.end = instantAt(operands, next, now);
  // A date alone, without a clock time in its word or the next.
  if (word != "now" && next == first + 1 && word.find_first_of("Tt :") == std::string::npos) {
    m.kind = Moment::Kind::Date;
    m.end = midnightOf(core::daysFromCivil(m.start.year, m.start.month, m.start.day) + 1);
  }
  return m;
}

std::vector<LocalTime> parseInstants(const std::vector<std::string>& operands) {
  std::vector<LocalTime> instants;
  std::size_t next = 0;
  while (next < operands.size()) instants.push_back(parseInstant(operands, next));
  return instants;
}

// ---- numbers ---------------------------------------------------------------------

double finiteNumber(const std::string& text, const std::string& option) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
  double v = 0;
  const auto r = std::from_chars(first, last, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != last || !std::isfinite(v))
    throw UsageError(option + " needs a finite number: \"" + text + "\"");
  return v;
}

long long wholeNumber(const std::string& text, const std::string& option, long long min, long long max) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
  long long v = 0;
  const auto r = std::from_chars(first, last, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != last || v < min || v > max)
    throw UsageError(option + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                     ": \"" + text + "\"");
  return v;
}

}  // namespace korvel::cli
