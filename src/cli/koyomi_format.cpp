#include "cli/koyomi_format.h"

#include <cstdio>
#include <map>

#include "cli/ics.h"
#include "cli/json.h"
#include "core/calendar.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

using sky::KoyomiDay;
using sky::SolarTerm;

// The instant of a crossing in Japan Standard Time, to the second.
sky::LocalTime jstOf(double jdUT) { return sky::jstFromJdUT(jdUT); }

std::string dateText(const KoyomiDay& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.dayOfMonth);
  return buf;
}

// "17:23": hours and minutes, to the nearest minute.
std::string minuteText(sky::LocalTime t) {
  t = sky::readingOf((sky::secondsOf(t) + 30) / 60 * 60);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
  return buf;
}

std::string ageText(double age) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", age);
  return buf;
}

std::string joined(const std::vector<std::string>& list, const char* separator) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += separator;
    out += list[i];
  }
  return out;
}

std::string jsonNames(const std::vector<std::string>& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + jsonString(list[i]);
  return out + "]";
}

// Display width of a text in columns: a CJK character takes two.
std::size_t columns(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) continue;
    n += c >= 0xE0 ? 2 : 1;
  }
  return n;
}

std::string padded(const std::string& s, std::size_t width) {
  const std::size_t w = columns(s);
  return s + std::string(w < width ? width - w : 0, ' ');
}

// Dates of iCalendar: "20270808".
std::string icsDate(int y, int m, int d) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d);
  return buf;
}

// Keys of the UIDs, in ASCII.
const char* zassetsuKey(const std::string& name) {
  static const std::map<std::string, const char*> kKeys = {
      {"節分", "setsubun"},
      {"彼岸入り", "higan-start"},
      {"彼岸", "higan"},
      {"彼岸の中日", "higan-middle"},
      {"彼岸明け", "higan-end"},
      {"社日", "shanichi"},
      {"八十八夜", "hachijuhachiya"},
      {"二百十日", "nihyakutoka"},
      {"二百二十日", "nihyakuhatsuka"},
      {"入梅", "nyubai"},
      {"半夏生", "hangesho"},
      {"土用の入り", "doyo"},
      {"伝統的七夕", "tanabata"},
      {"中秋の名月", "chushu"},
      {"十三夜", "jusanya"},
  };
  const auto it = kKeys.find(name);
  return it == kKeys.end() ? "day" : it->second;
}

struct IcsWriter {
  std::string out;
  std::string stamp;
  explicit IcsWriter(std::int64_t stampUnixSeconds, const char* name)
      : out(icsCalendarBegin("koyomi", name)), stamp(icsUtcStamp(stampUnixSeconds)) {}
  void line(std::string_view s) { out += foldIcsLine(s); }
  void allDay(std::int64_t day, const std::string& uidKey, const std::string& summary, const std::string& description) {
    const auto a = sky::civilFromDays(day);
    const auto b = sky::civilFromDays(day + 1);
    const std::string date = icsDate(a.year, a.month, a.day);
    line("BEGIN:VEVENT");
    line("UID:" + date + "-" + uidKey + "@korvel");
    line("DTSTAMP:" + stamp);
    line("DTSTART;VALUE=DATE:" + date);
    line("DTEND;VALUE=DATE:" + icsDate(b.year, b.month, b.day));
    line("SUMMARY:" + icsText(summary));
    if (!description.empty()) line("DESCRIPTION:" + icsText(description));
    line("TRANSP:TRANSPARENT");
    line("END:VEVENT");
  }
  std::string finish() {
    line("END:VCALENDAR");
    return std::move(out);
  }
};

std::string termTimeText(const SolarTerm& t) { return core::instantText(jstOf(t.jdUT)); }

}  // namespace

const char* weekdayName(int weekday) {
  static const char* const kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
  return kNames[((weekday % 7) + 7) % 7];
}

std::string lunarDateText(const sky::LunarDate& d) {
  return std::string(d.leap ? "閏" : "") + std::to_string(d.month) + "月" + std::to_string(d.day) + "日";
}

// ---- terms -----------------------------------------------------------------------

std::string termsText(const std::vector<SolarTerm>& terms) {
  std::string out;
  for (const SolarTerm& t : terms) {
    const sky::LocalTime j = sky::readingOf((sky::secondsOf(jstOf(t.jdUT)) + 30) / 60 * 60);
    const std::string when = core::instantText(j).substr(0, core::instantText(j).size() - 3);
    out += when + "  " + padded(sky::solarTermName(t.index), 4) + "  " + std::to_string(t.index * 15) + "\n";
  }
  return out;
}

std::string termsCsv(const std::vector<SolarTerm>& terms) {
  std::string out = "name,longitude,time\n";
  for (const SolarTerm& t : terms)
    out += std::string(sky::solarTermName(t.index)) + "," + std::to_string(t.index * 15) + "," +
           core::isoText(jstOf(t.jdUT)) + "\n";
  return out;
}

std::string termsJson(const std::vector<SolarTerm>& terms) {
  return jsonArrayLines(terms.size(), [&](std::size_t i) {
    const SolarTerm& t = terms[i];
    return "{\"name\": " + jsonString(sky::solarTermName(t.index)) +
           ", \"longitude\": " + std::to_string(t.index * 15) +
           ", \"time\": " + jsonString(core::isoText(jstOf(t.jdUT))) + "}";
  });
}

std::string termsIcs(const std::vector<SolarTerm>& terms, std::int64_t stampUnixSeconds) {
  IcsWriter ics(stampUnixSeconds, "二十四節気 (Korvel)");
  for (const SolarTerm& t : terms)
    ics.allDay(sky::jstDayOf(t.jdUT), "term-" + std::to_string(t.index * 15), sky::solarTermName(t.index),
               std::string(sky::solarTermName(t.index)) + " " + termTimeText(t) + " 日本標準時 (太陽黄経 " +
                   std::to_string(t.index * 15) + "°)");
  return ics.finish();
}

std::string formatTerms(PhaseFormat format, const std::vector<SolarTerm>& terms, std::int64_t stampUnixSeconds) {
  switch (format) {
    case PhaseFormat::Text: return termsText(terms);
    case PhaseFormat::Csv: return termsCsv(terms);
    case PhaseFormat::Json: return termsJson(terms);
    case PhaseFormat::Ics: return termsIcs(terms, stampUnixSeconds);
  }
  return {};
}

// ---- koyomi ----------------------------------------------------------------------

std::string koyomiText(const std::vector<KoyomiDay>& days) {
  std::string out;
  for (const KoyomiDay& d : days) {
    std::string line = dateText(d) + " " + weekdayName(d.weekday) + "  ";
    line += padded(d.lunar ? lunarDateText(*d.lunar) : "-", 11) + " ";
    line += padded(d.rokuyo ? sky::rokuyoName(*d.rokuyo) : "-", 4) + "  ";
    const std::string age = ageText(d.noonAge);
    line += std::string(age.size() < 4 ? 4 - age.size() : 0, ' ') + age;
    std::vector<std::string> notes;
    if (d.phase)
      notes.push_back(std::string(sky::moonPhaseName(d.phase->quarter)) + " " + minuteText(jstOf(d.phase->jdUT)));
    for (const SolarTerm& t : d.terms)
      notes.push_back(std::string(sky::solarTermName(t.index)) + " " + minuteText(jstOf(t.jdUT)));
    for (const std::string& z : d.zassetsu) notes.push_back(z);
    for (const std::string& e : d.events) notes.push_back(e);
    if (!notes.empty()) line += "  " + joined(notes, "  ");
    out += line + "\n";
  }
  return out;
}

std::string koyomiCsv(const std::vector<KoyomiDay>& days) {
  std::string out =
      "date,weekday,lunar_month,lunar_leap,lunar_day,rokuyo,noon_age,phase,phase_time,terms,term_times,zassetsu,"
      "events\n";
  for (const KoyomiDay& d : days) {
    std::vector<std::string> terms, times;
    for (const SolarTerm& t : d.terms) {
      terms.push_back(sky::solarTermName(t.index));
      times.push_back(core::isoText(jstOf(t.jdUT)));
    }
    // Field by field, each followed by its comma.
    const std::vector<std::string> fields = {
        dateText(d),
        weekdayName(d.weekday),
        d.lunar ? std::to_string(d.lunar->month) : std::string(),
        d.lunar ? (d.lunar->leap ? "true" : "false") : std::string(),
        d.lunar ? std::to_string(d.lunar->day) : std::string(),
        d.rokuyo ? sky::rokuyoName(*d.rokuyo) : std::string(),
        ageText(d.noonAge),
        d.phase ? sky::moonPhaseName(d.phase->quarter) : std::string(),
        d.phase ? core::isoText(jstOf(d.phase->jdUT)) : std::string(),
        joined(terms, ";"),
        joined(times, ";"),
        joined(d.zassetsu, ";"),
        joined(d.events, ";"),
    };
    out += joined(fields, ",");
    out += '\n';
  }
  return out;
}

std::string koyomiJson(const std::vector<KoyomiDay>& days) {
  return jsonArrayLines(days.size(), [&](std::size_t i) {
    const KoyomiDay& d = days[i];
    std::string o = "{\"date\": " + jsonString(dateText(d)) + ", \"weekday\": " + jsonString(weekdayName(d.weekday));
    o += ", \"lunar\": ";
    o += d.lunar
             ? "{\"month\": " + std::to_string(d.lunar->month) + ", \"leap\": " + (d.lunar->leap ? "true" : "false") +
                   ", \"day\": " + std::to_string(d.lunar->day) + "}"
             : std::string("null");
    o += ", \"rokuyo\": " + (d.rokuyo ? jsonString(sky::rokuyoName(*d.rokuyo)) : std::string("null"));
    o += ", \"noon_age\": " + ageText(d.noonAge);
    o += ", \"phase\": " + (d.phase ? "{\"name\": " + jsonString(sky::moonPhaseName(d.phase->quarter)) +
                                          ", \"time\": " + jsonString(core::isoText(jstOf(d.phase->jdUT))) + "}"
                                    : std::string("null"));
    o += ", \"terms\": [";
    for (std::size_t t = 0; t < d.terms.size(); ++t)
      o += (t ? ", " : "") + std::string("{\"name\": ") + jsonString(sky::solarTermName(d.terms[t].index)) +
           ", \"time\": " + jsonString(core::isoText(jstOf(d.terms[t].jdUT))) + "}";
    o += "], \"zassetsu\": " + jsonNames(d.zassetsu) + ", \"events\": " + jsonNames(d.events) + "}";
    return o;
  });
}

std::string koyomiIcs(const std::vector<KoyomiDay>& days, std::int64_t stampUnixSeconds) {
  IcsWriter ics(stampUnixSeconds, "こよみ (Korvel)");
  for (const KoyomiDay& d : days) {
    for (const SolarTerm& t : d.terms)
      ics.allDay(d.day, "term-" + std::to_string(t.index * 15), sky::solarTermName(t.index),
                 std::string(sky::solarTermName(t.index)) + " " + termTimeText(t) + " 日本標準時 (太陽黄経 " +
                     std::to_string(t.index * 15) + "°)");
    for (const std::string& z : d.zassetsu) ics.allDay(d.day, zassetsuKey(z), z, "");
    for (const std::string& e : d.events)
      ics.allDay(d.day, zassetsuKey(e), e, d.lunar ? "旧暦 " + lunarDateText(*d.lunar) : std::string());
  }
  return ics.finish();
}

std::string formatKoyomi(PhaseFormat format, const std::vector<KoyomiDay>& days, std::int64_t stampUnixSeconds) {
  switch (format) {
    case PhaseFormat::Text: return koyomiText(days);
    case PhaseFormat::Csv: return koyomiCsv(days);
    case PhaseFormat::Json: return koyomiJson(days);
    case PhaseFormat::Ics: return koyomiIcs(days, stampUnixSeconds);
  }
  return {};
}

}  // namespace korvel::cli
