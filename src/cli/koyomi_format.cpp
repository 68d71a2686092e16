#include "cli/koyomi_format.h"

#include <cstdio>
#include <map>
#include <vector>

#include "cli/place_forms.h"
#include "core/almanac_text.h"
#include "core/calendar.h"
#include "sky/time.h"

namespace korvel::cli {

namespace {

using sky::KoyomiDay;
using sky::SolarTerm;

// The instant of a crossing, Japan Standard Time to the second, ISO 8601.

std::string dateText(const KoyomiDay& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.dayOfMonth);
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

// A term as an all-day event, named by its date and longitude.
IcsEvent termEvent(std::int64_t day, const SolarTerm& t) {
  const std::string name = sky::solarTermName(t.index);
  const std::string longitude = std::to_string(t.index * 15);
  return {uidDate(day) + "-term-" + longitude, std::nullopt, day, name,
          name + " " + core::instantText(sky::jstFromJdUT(t.jdUT)) + " 日本標準時 (太陽黄経 " + longitude + "°)"};
}

std::optional<IcsWriter> icsFor(PhaseFormat format, const char* product, const char* name, std::int64_t stamp) {
  if (format != PhaseFormat::Ics) return std::nullopt;
  return IcsWriter(product, name, stamp);
}

}  // namespace

const char* weekdayName(int weekday) {
  static const char* const kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
  return kNames[((weekday % 7) + 7) % 7];
}

std::string lunarDateText(const sky::LunarDate& d) {
  return std::string(d.leap ? "閏" : "") + std::to_string(d.month) + "月" + std::to_string(d.day) + "日";
}

// ---- terms -----------------------------------------------------------------------

TermWriter::TermWriter(PhaseFormat format, std::int64_t stampUnixSeconds)
    : format_(format), ics_(icsFor(format, "koyomi", "二十四節気 (Korvel)", stampUnixSeconds)) {}

std::string TermWriter::begin() const {
  switch (format_) {
    case PhaseFormat::Csv: return "name,longitude,time\n";
    case PhaseFormat::Ics: return ics_->begin();
    default: return {};
  }
}

std::string TermWriter::term(const SolarTerm& t) {
  const std::string name = sky::solarTermName(t.index);
  const std::string longitude = std::to_string(t.index * 15);
  switch (format_) {
    case PhaseFormat::Text: return core::almanacDateTimeText(t.jdUT) + "  " + padded(name, 4) + "  " + longitude + "\n";
    case PhaseFormat::Csv: return name + "," + longitude + "," + isoOf(t.jdUT) + "\n";
    case PhaseFormat::Json:
      return json_.value("{\"name\": " + jsonString(name) + ", \"longitude\": " + longitude +
                         ", \"time\": " + jsonString(isoOf(t.jdUT)) + "}");
    case PhaseFormat::Ics: return ics_->event(termEvent(sky::jstDayOf(t.jdUT), t));
  }
  return {};
}

std::string TermWriter::end() const {
  switch (format_) {
    case PhaseFormat::Json: return json_.end();
    case PhaseFormat::Ics: return ics_->end();
    default: return {};
  }
}

// ---- koyomi ----------------------------------------------------------------------

KoyomiWriter::KoyomiWriter(PhaseFormat format, std::int64_t stampUnixSeconds)
    : format_(format), ics_(icsFor(format, "koyomi", "こよみ (Korvel)", stampUnixSeconds)) {}

std::string KoyomiWriter::begin() const {
  switch (format_) {
    case PhaseFormat::Text:
      return "# こよみ, Japan Standard Time (月齢 at 12:00)\n"
             "日付       曜  旧暦        六曜 潮名  月齢  月相        節気        雑節・行事\n";
    case PhaseFormat::Csv:
      return "date,weekday,lunar_month,lunar_leap,lunar_day,rokuyo,noon_age,phase,phase_time,terms,term_times,"
             "zassetsu,events,tide\n";
    case PhaseFormat::Ics: return ics_->begin();
    default: return {};
  }
}

std::string KoyomiWriter::day(const KoyomiDay& d) {
  switch (format_) {
    case PhaseFormat::Text: {
      std::string line = dateText(d) + " " + weekdayName(d.weekday) + "  ";
      line += padded(d.lunar ? lunarDateText(*d.lunar) : "-", 11) + " ";
      line += padded(d.rokuyo ? sky::rokuyoName(*d.rokuyo) : "-", 4) + " ";
      line += padded(d.tide ? sky::tideName(*d.tide) : "-", 4) + "  ";
      const std::string age = ageText(d.noonAge);
      line += std::string(age.size() < 4 ? 4 - age.size() : 0, ' ') + age + "  ";
      // The phase and the terms each in a column of their own, then the
      // 雑節 and the 行事.
      line += padded(d.phase ? std::string(sky::moonPhaseName(d.phase->quarter)) + " " +
                                   core::almanacTimeText(d.phase->jdUT)
                             : std::string(),
                     10) +
              "  ";
      std::vector<std::string> terms;
      for (const SolarTerm& t : d.terms)
        terms.push_back(std::string(sky::solarTermName(t.index)) + " " + core::almanacTimeText(t.jdUT));
      line += padded(joined(terms, " "), 10) + "  ";
      std::vector<std::string> notes = d.zassetsu;
      notes.insert(notes.end(), d.events.begin(), d.events.end());
      line += joined(notes, "  ");
      while (line.back() == ' ') line.pop_back();
      return line + "\n";
    }
    case PhaseFormat::Csv: {
      std::vector<std::string> terms, times;
      for (const SolarTerm& t : d.terms) {
        terms.push_back(sky::solarTermName(t.index));
        times.push_back(isoOf(t.jdUT));
      }
      const std::vector<std::string> fields = {
          dateText(d),
          weekdayName(d.weekday),
          d.lunar ? std::to_string(d.lunar->month) : std::string(),
          d.lunar ? (d.lunar->leap ? "true" : "false") : std::string(),
          d.lunar ? std::to_string(d.lunar->day) : std::string(),
          d.rokuyo ? sky::rokuyoName(*d.rokuyo) : std::string(),
          ageText(d.noonAge),
          d.phase ? sky::moonPhaseName(d.phase->quarter) : std::string(),
          d.phase ? isoOf(d.phase->jdUT) : std::string(),
          joined(terms, ";"),
          joined(times, ";"),
          joined(d.zassetsu, ";"),
          joined(d.events, ";"),
          d.tide ? sky::tideName(*d.tide) : std::string(),
      };
      return joined(fields, ",") + "\n";
    }
    case PhaseFormat::Json: {
      std::string o = "{\"date\": " + jsonString(dateText(d)) + ", \"weekday\": " + jsonString(weekdayName(d.weekday));
      o += ", \"lunar\": ";
      o += d.lunar
               ? "{\"month\": " + std::to_string(d.lunar->month) + ", \"leap\": " + (d.lunar->leap ? "true" : "false") +
                     ", \"day\": " + std::to_string(d.lunar->day) + "}"
               : std::string("null");
      o += ", \"rokuyo\": " + (d.rokuyo ? jsonString(sky::rokuyoName(*d.rokuyo)) : std::string("null"));
      o += ", \"noon_age\": " + ageText(d.noonAge);
      o += ", \"phase\": " + (d.phase ? "{\"name\": " + jsonString(sky::moonPhaseName(d.phase->quarter)) +
                                            ", \"time\": " + jsonString(isoOf(d.phase->jdUT)) + "}"
                                      : std::string("null"));
      o += ", \"terms\": [";
      for (std::size_t t = 0; t < d.terms.size(); ++t)
        o += (t ? ", " : "") + std::string("{\"name\": ") + jsonString(sky::solarTermName(d.terms[t].index)) +
             ", \"time\": " + jsonString(isoOf(d.terms[t].jdUT)) + "}";
      o += "], \"zassetsu\": " + jsonNames(d.zassetsu) + ", \"events\": " + jsonNames(d.events);
      o += ", \"tide\": " + (d.tide ? jsonString(sky::tideName(*d.tide)) : std::string("null")) + "}";
      return json_.value(o);
    }
    case PhaseFormat::Ics: {
      std::string out;
      for (const SolarTerm& t : d.terms) out += ics_->event(termEvent(d.day, t));
      for (const std::string& z : d.zassetsu)
        out += ics_->event({uidDate(d.day) + "-" + zassetsuKey(z), std::nullopt, d.day, z, ""});
      for (const std::string& e : d.events)
        out += ics_->event({uidDate(d.day) + "-" + zassetsuKey(e), std::nullopt, d.day, e,
                            d.lunar ? "旧暦 " + lunarDateText(*d.lunar) : std::string()});
      return out;
    }
  }
  return {};
}

std::string KoyomiWriter::end() const {
  switch (format_) {
    case PhaseFormat::Json: return json_.end();
    case PhaseFormat::Ics: return ics_->end();
    default: return {};
  }
}

}  // namespace korvel::cli
