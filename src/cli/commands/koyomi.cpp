// korvel-cli koyomi: the calendar day by day.
#include <algorithm>
#include <string>

#include "cli/commands/commands.h"
#include "cli/koyomi_format.h"
#include "sky/koyomi.h"

namespace korvel::cli {

namespace {

constexpr const char* kKoyomiHelp =
    "usage: korvel-cli koyomi FROM [TO] [--format FORMAT] [--no-lunar] [--delta-t SECONDS]\n"
    "                         [--output FILE]\n"
    "\n"
    "One row a day of Japan Standard Time, from the day of FROM to the day of TO, both\n"
    "included (TO a month or a year: to its last day); without TO, the year from FROM (FROM\n"
    "a period: that period): the date and weekday, the date of the old calendar (旧暦: month, leap month, day), 六曜, "
    "the tide name (潮名), the noon age (正午月齢:\n"
    "days from the last new moon to 12:00, one decimal), the principal phase of the day with\n"
    "its time, the solar terms, the 雑節 (節分, 彼岸, 社日, 八十八夜, 入梅, 半夏生, 土用の入り,\n"
    "二百十日, 二百二十日) and the Moon's 行事 (伝統的七夕 7/7, 中秋の名月 8/15, 十三夜 9/13 of the\n"
    "old calendar).\n"
    "\n"
    "The tide names are those of Japanese calendars, by the day of the old calendar as the\n"
    "Japan Coast Guard divides the month: 1-2 大潮, 3-6 中潮, 7-9 小潮, 10 長潮, 11 若潮,\n"
    "12-13 中潮, 14-17 大潮, 18-21 中潮, 22-24 小潮, 25 長潮, 26 若潮, 27-28 中潮, 29-30 大潮.\n"
    "They name the Moon's phase; they are not a prediction of the tide at any place.\n"
    "\n"
    "The old calendar follows the rules Japanese calendars have used since the calendar of\n"
    "1844: a month begins on the date of a new moon; the months holding 冬至, 春分, 夏至 and\n"
    "秋分 are the 11th, 2nd, 5th and 8th; a month without a 中気 between them is a leap month.\n"
    "Where these rules cannot name the months (autumn 2033 to spring 2034) the months are\n"
    "numbered from the 冬至 months alone, which gives 閏11月 of 2033 as the Japanese calendar\n"
    "publishers recommended in 2015 (other readings: 閏7月 of 2033, 閏1月 of 2034). New moons\n"
    "and phases are the instants at which the Moon's apparent longitude minus the Sun's is a\n"
    "multiple of 90 degrees; times are given to the minute in text.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT    text: a heading, then a line a day in columns; csv: a heading line and "
    "date,weekday,lunar_month,\n"
    "                     lunar_leap,lunar_day,rokuyo,noon_age,phase,phase_time,terms,\n"
    "                     term_times,zassetsu,events,tide (lists joined by \";\"); json: an\n"
    "                     array of objects with \"date\", \"weekday\" (\"日\" ... \"土\"), \"lunar\"\n"
    "                     ({\"month\", \"leap\", \"day\"} or null), \"rokuyo\" (or null),\n"
    "                     \"noon_age\", \"phase\" ({\"name\", \"time\"} or null), \"terms\"\n"
    "                     ([{\"name\", \"time\"}]), \"zassetsu\" and \"events\" (lists of names)\n"
    "                     and \"tide\" (\"大潮\", \"中潮\", \"小潮\", \"長潮\", \"若潮\" or null);\n"
    "                     ics: an iCalendar calendar of all-day events for the terms, the 雑節\n"
    "                     and the 行事. Default: text.\n"
    "  --no-lunar         leave out the old calendar, 六曜, 潮名 and the 行事 (null, empty): for\n"
    "                     dates before 1844, which the old calendar's rules do not cover.\n"
    "  --delta-t SECONDS  one Delta-T for the new moons, the phases and the terms, -1000000000\n"
    "                     to 1000000000 seconds. Default: the modern Delta-T of the date.\n"
    "  --output FILE      write to FILE; \"-\" is standard output. Default: standard output.\n"
    "                     A file is replaced only by a complete list and keeps its mode.\n"
    "  -h, --help         this help.\n"
    "\n"
    "At most 100 years at a time. The old calendar is given from 1844-01-01 on: an earlier\n"
    "FROM is refused (exit status 2) unless --no-lunar is given. Days beyond 32767-12-31\n"
    "are not given: the list stops there with exit status 1.\n"
    "\n"
    "Examples:\n"
    "  korvel-cli koyomi 2027-08\n"
    "  korvel-cli koyomi today tomorrow\n"
    "  korvel-cli koyomi 2027-01-01 --format ics --output koyomi-2027.ics\n"
    "  korvel-cli koyomi 1800-01-01 1800-02-01 --no-lunar --format json\n"
    "\n";

int koyomi(const Request& r, std::FILE* out) {
  const bool withLunar = !r.line.has("--no-lunar");
  const std::int64_t first = r.span.firstDay();
  const std::int64_t end = r.span.endDay();
  if (end - first > 36525) throw UsageError("koyomi gives at most 100 years at a time");
  if (withLunar && first < sky::kFirstLunarDay)
    throw UsageError(
        "the old calendar (旧暦) and 六曜 are given from 1844-01-01 on, by the rules of the calendar "
        "used since then; for earlier dates give --no-lunar");
  streamList<KoyomiWriter>(out, r, end - 1, [&](KoyomiWriter& writer, auto put) {
    for (std::int64_t a = first; a < end; a += kListBlockDays)
      for (const sky::KoyomiDay& d : sky::koyomiBetween(a, std::min(a + kListBlockDays, end), withLunar, r.deltaT))
        put(writer.day(d));
  });
  return kExitDone;
}

}  // namespace

const Command koyomiCommand{
    .name = "koyomi",
    .summary =
        "the calendar day by day: the old calendar (旧暦), 六曜, the noon age, the\n"
        "         phases, the terms, the 雑節 and the Moon's 行事",
    .help = kKoyomiHelp,
    .options = {{"--no-lunar", false}},
    .operands = Operands::Days,
    .alone = Alone::Year,
    .formats = {"text", "csv", "json", "ics"},
    .takesDeltaT = true,
    .writesFile = true,
    .run = koyomi,
};

}  // namespace korvel::cli
