#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/cli.h"
#include "cli/json.h"
#include "cli_run.h"
#include "core/jst_clock.h"
#include "support.h"

namespace korvel::test {

namespace {

CliRun cli(const std::vector<std::string>& args) { return runCli(args); }

// The text in double quotes.
std::string quoted(const std::string& text) {
  std::string q = "\"";
  q += text;
  q += '"';
  return q;
}

std::string joined(const std::vector<std::string>& args) {
  std::string shown;
  for (const auto& a : args) shown += a + " ";
  return shown;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) all.push_back(l);
  return all;
}

// The value after `"key": ` in a JSON text, from `from` on: a number, null,
// or a string with its quotes.
std::string jsonValue(const std::string& json, const std::string& key, std::size_t from = 0) {
  const std::string tag = "\"" + key + "\": ";
  const std::size_t at = json.find(tag, from);
  if (at == std::string::npos) return "<missing>";
  const std::size_t start = at + tag.size();
  const std::size_t end = json[start] == '"' ? json.find('"', start + 1) + 1 : json.find_first_of(",}", start);
  return json.substr(start, end - start);
}

// The day rows of koyomi's text, after its two heading lines.
std::vector<std::string> koyomiRows(const std::string& text) {
  std::vector<std::string> rows = lines(text);
  rows.erase(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(rows.size())));
  return rows;
}

// Every key of a JSON object, nested ones included, in order.
std::vector<std::string> jsonKeys(const std::string& json) {
  std::vector<std::string> keys;
  for (std::size_t at = json.find('"'); at != std::string::npos; at = json.find('"', at + 1)) {
    const std::size_t end = json.find('"', at + 1);
    if (json.compare(end + 1, 1, ":") == 0) keys.push_back(json.substr(at + 1, end - at - 1));
    at = end;
  }
  return keys;
}

}  // namespace

TEST(Cli, CalcPrintsEveryResultAsTheWindowShowsIt) {
  const CliRun r = cli({"calc", "2000-01-01", "21:00:00", "--delta-t", "0"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "delta_t\t0\n"
            "julian_day\t 2451545\n"
            "sun_longitude\t 280.377362498762\n"
            "sun_distance\t 0.98330973485562\n"
            "moon_longitude\t 223.313726725139\n"
            "moon_latitude\t 5.171318869611\n"
            "moon_distance\t 402451.14825099\n"
            "phase_angle\t 302.936364226377\n"
            "illuminated_fraction\t 0.228146386672\n"
            "reference\t\n"
            "age\t\n");
  EXPECT_EQ(r.err, "");
}

TEST(Cli, CalcOptions) {
  CliRun r = cli({"calc", "2000-01-01", "12:00:00", "--age"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("reference\t 2451520.44015046\nage\t 24.185613429639\nnew_moon\t1999-12-08 07:32:44\n"),
            std::string::npos);

  r = cli({"calc", "2000-01-01", "12:00:00", "--delta-t", "-5", "--reference", "2451520.5"});
  EXPECT_NE(r.out.find("delta_t\t0\n"), std::string::npos);
  EXPECT_NE(r.out.find("reference\t2451520.5\n"), std::string::npos);
}

// Each command's help names every option with its default, gives examples
// and the exit statuses; --help wins over a fault elsewhere on the line.
TEST(Cli, HelpAndVersion) {
  EXPECT_EQ(cli({"--version"}).out, "korvel-cli 1.96\n");
  const CliRun general = cli({"--help"});
  EXPECT_EQ(general.status, 0);
  EXPECT_NE(general.out.find("korvel-cli COMMAND"), std::string::npos);
  EXPECT_NE(general.out.find("Exit status: 0"), std::string::npos);

  const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
      {"calc", {"--delta-t", "--reference", "--age", "--json"}},
      {"table",
       {"--unit", "--step", "--past", "--count", "--format", "--encoding", "--delta-t", "--reference", "--rebase",
        "--output"}},
  };
  for (const auto& [command, options] : commands) {
    SCOPED_TRACE(command);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {command, "--help"}, {command, "-h"}, {"help", command}, {command, "2024-01-01", "--frob", "--help"}}) {
      const CliRun r = cli(args);
      EXPECT_EQ(r.status, 0) << joined(args);
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.out, cli({command, "--help"}).out);
    }
    const std::string help = cli({command, "--help"}).out;
    EXPECT_EQ(help.rfind("usage: korvel-cli " + command + " INSTANT", 0), 0u);
    for (const std::string& option : options) {
      const std::size_t at = help.find("\n  " + option + " ");
      ASSERT_NE(at, std::string::npos) << option;
      // The option's paragraph says what it does by default.
      const std::size_t next = help.find("\n  --", at + 3);
      const std::string paragraph = help.substr(at, next - at);
      if (option != "--past" && option != "--age" && option != "--json" && option != "--rebase") {
        EXPECT_NE(paragraph.find("Default:"), std::string::npos) << option;
      }
    }
    const std::size_t examples = help.find("Examples:\n");
    ASSERT_NE(examples, std::string::npos);
    EXPECT_GE(lines(help.substr(examples, help.find("\n\n", examples) - examples)).size(), 3u);
    EXPECT_NE(help.find("Exit status: 0 a complete result; 1 a failure while running"), std::string::npos);
    EXPECT_NE(help.find("2 a usage or\ninput error"), std::string::npos);
  }
  EXPECT_EQ(cli({"help", "phasez"}).status, 2);
}

TEST(Cli, TableIsWhatTheFileOutputWrites) {
  EXPECT_EQ(cli({"table", "2024-07-05", "08:09:03"}).out, fixture("moon31.csv"));
  EXPECT_EQ(cli({"table", "2024-07-05", "08:09:03", "--format", "tsv"}).out, fixture("moon31.tsv"));
}

TEST(Cli, TableStepsThroughTheFieldsAsTheyStand) {
  const CliRun r = cli({"table", "2024-01-31", "00:00:00", "--unit", "month", "--count", "3", "--encoding", "utf-8"});
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));  // drop CR
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].rfind("2024/1/31,0:0:0,", 0), 0u);
  EXPECT_EQ(lines[3].rfind("2024/2/31,0:0:0,", 0), 0u);
  EXPECT_EQ(lines[4].rfind("2024/3/31,0:0:0,", 0), 0u);
  // 2月31日 counts as 2 March.
  const CliRun march2 = cli({"table", "2024-03-02", "00:00:00", "--count", "1", "--encoding", "utf-8"});
  const std::string march2Line = march2.out.substr(march2.out.rfind("2024/3/2,"));
  EXPECT_EQ(lines[3].substr(lines[3].find(',', 10)) + "\r\n", march2Line.substr(march2Line.find(',', 10)));
}

// 2100 is a common year of the Gregorian calendar: a day step goes from
// 28 February to 1 March, and every listed date is one that calc takes.
TEST(Cli, DayStepsAcrossTheEndOfFebruaryOfACenturyYear) {
  const struct {
    const char* from;
    std::vector<std::string> dates;
  } cases[] = {
      {"2100-02-28", {"2100/2/28", "2100/3/1", "2100/3/2"}},
      {"1900-02-28", {"1900/2/28", "1900/3/1", "1900/3/2"}},
      {"2000-02-28", {"2000/2/28", "2000/2/29", "2000/3/1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const CliRun r = cli({"table", c.from, "--count", "3", "--encoding", "utf-8"});
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> dates, results;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);) {
      const std::size_t time = l.find(",0:0:0,");
      if (time == std::string::npos) continue;
      dates.push_back(l.substr(0, time));
      results.push_back(l.substr(time));
    }
    EXPECT_EQ(dates, c.dates);
    // Instants a day apart, never the same results twice.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_NE(results[0], results[1]);
    EXPECT_NE(results[1], results[2]);
  }
}

TEST(Cli, TableListAndPastSteps) {
  const CliRun r = cli({"table", "2024-01-01", "00:00:00", "--unit", "hour", "--step", "12", "--past", "--count", "2",
                        "--format", "list"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("Korvel  Ver 1.96\r\n\r\n算出日", 0), 0u);
  EXPECT_NE(r.out.find("\r\n2024/01/01   00:00:00   "), std::string::npos);
  EXPECT_NE(r.out.find("\r\n2023/12/31   12:00:00   "), std::string::npos);
}

// Every form of an instant, turned into Japan Standard Time.
TEST(Cli, Instants) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"2024-01-05", "09:00:00"}, "2024-01-05T09:00:00"},
      {{"2024-01-05 09:00:00"}, "2024-01-05T09:00:00"},
      {{"2024-01-05T09:00:00"}, "2024-01-05T09:00:00"},
      {{"2024-01-05T09:00"}, "2024-01-05T09:00:00"},
      {{"2024-01-05"}, "2024-01-05T00:00:00"},
      {{"2024-01-05T00:00:00Z"}, "2024-01-05T09:00:00"},
      {{"2024-01-05t00:00:00z"}, "2024-01-05T09:00:00"},
      {{"2024-01-04T19:00:00-05:00"}, "2024-01-05T09:00:00"},
      {{"2024-01-05T05:30:00+0530"}, "2024-01-05T09:00:00"},
      {{"2024-01-05T10:00:00+10"}, "2024-01-05T09:00:00"},
      {{"2024-01-05T09:00:00+09:00"}, "2024-01-05T09:00:00"},
      {{"2024-01-05", "00:00:00Z"}, "2024-01-05T09:00:00"},
      {{"2023-12-31T23:30:00-10:00"}, "2024-01-01T18:30:00"},
      {{"2024-02-28T20:00:00Z"}, "2024-02-29T05:00:00"},
      {{"2023-02-28T20:00:00Z"}, "2023-03-01T05:00:00"},
      {{"2000-02-29T12:00:00"}, "2000-02-29T12:00:00"},
      {{"1582-12-31T15:00:00Z"}, "1583-01-01T00:00:00"},
      {{"32767-12-31T14:59:59Z"}, "32767-12-31T23:59:59"},
  };
  for (const auto& [words, jst] : cases) {
    SCOPED_TRACE(joined(words));
    std::vector<std::string> args = {"calc"};
    args.insert(args.end(), words.begin(), words.end());
    args.push_back("--json");
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(jsonValue(r.out, "instant"), quoted(jst + "+09:00"));
  }
  // FROM and TO of a command that takes two instants.
  const auto two = cli::parseInstants({"2027-01-01", "2028-01-01T00:00:00Z"});
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(cli::instantText(two[0]), "2027-01-01 00:00:00");
  EXPECT_EQ(cli::instantText(two[1]), "2028-01-01 09:00:00");
  EXPECT_EQ(cli::parseInstants({"2027-01-01", "12:00:00", "2027-02-01"}).size(), 2u);
}

TEST(Cli, NowIsJapanStandardTimeWhateverTheZone) {
  const char* zone = std::getenv("TZ");
  const std::string saved = zone ? zone : "";
  ::setenv("TZ", "America/New_York", 1);
  ::tzset();
  const std::string before = quoted(cli::isoText(core::japanStandardTimeNow()));
  const CliRun r = cli({"calc", "now", "--json"});
  const std::string after = quoted(cli::isoText(core::japanStandardTimeNow()));
  if (zone)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
  EXPECT_EQ(r.status, 0);
  const std::string instant = jsonValue(r.out, "instant");
  EXPECT_TRUE(instant == before || instant == after) << instant;
}

TEST(Cli, OptionConventions) {
  const std::string plain = cli({"calc", "2024-07-05", "08:09:03", "--delta-t", "70"}).out;
  EXPECT_NE(plain.find("delta_t\t70\n"), std::string::npos);
  EXPECT_EQ(cli({"calc", "2024-07-05", "08:09:03", "--delta-t=70"}).out, plain);
  EXPECT_EQ(cli({"calc", "--delta-t=70", "--", "2024-07-05", "08:09:03"}).out, plain);
  // The last of a repeated option counts.
  EXPECT_EQ(cli({"calc", "2024-07-05", "08:09:03", "--delta-t", "5", "--delta-t", "70"}).out, plain);
  // A value may start with a dash.
  EXPECT_NE(cli({"calc", "2024-07-05", "--delta-t", "-5"}).out.find("delta_t\t0\n"), std::string::npos);
  // "-" is standard output.
  const std::string table = fixture("moon31.tsv");
  EXPECT_EQ(cli({"table", "2024-07-05", "08:09:03", "--format", "tsv", "--output", "-"}).out, table);
  EXPECT_EQ(cli({"table", "2024-07-05", "08:09:03", "--format=tsv", "--output=-"}).out, table);
  // After "--" nothing is an option.
  EXPECT_EQ(cli({"calc", "2024-07-05", "--", "--json"}).status, 2);
}

// A usage or input error: status 2, one line, nothing on standard output.
TEST(Cli, BadInputIsRefusedWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"calc"},
      {"calc", "2024-07-05", "08:09:03", "--frobnicate"},
      {"calc", "2024-07-05", "08:09:03", "-x"},
      {"calc", "2024-7-5", "08:09:03"},
      {"calc", "2024-07-05", "8:09"},
      {"calc", "2024-07-05", "08:09:03", "09:00:00"},
      {"calc", "2024-13-01", "00:00:00"},
      {"calc", "2024-00-10", "00:00:00"},
      {"calc", "2023-02-29", "00:00:00"},
      {"calc", "2100-02-29"},
      {"calc", "1900-02-29", "12:00:00"},
      {"calc", "2024-04-31", "00:00:00"},
      {"calc", "2024-01-01", "24:00:00"},
      {"calc", "2024-01-01", "23:60:00"},
      {"calc", "2024-01-01", "23:59:60"},
      {"calc", "2024-01-05T09:00:00.5"},
      {"calc", "2024-01-05T09:00:00+24:00"},
      {"calc", "2024-01-05T09:00:00+0960"},
      {"calc", "2024-01-05T09:00:00 JST"},
      {"calc", "2024-01-05T09"},
      {"calc", "2024-01-05X09:00:00"},
      {"calc", "1582-12-31", "00:00:00"},
      {"calc", "1582-12-31T14:59:59Z"},
      {"calc", "32767-12-31T15:00:00Z"},
      {"calc", "32768-01-01", "00:00:00"},
      {"calc", "Now"},
      {"calc", "2024-01-01", "00:00:00", "--delta-t"},
      {"calc", "2024-01-01", "00:00:00", "--json=yes"},
      {"table", "2024-01-01", "00:00:00", "--count", "0"},
      {"table", "2024-01-01", "00:00:00", "--count", "1000001"},
      {"table", "2024-01-01", "00:00:00", "--count", "3x"},
      {"table", "2024-01-01", "00:00:00", "--step", "3601"},
      {"table", "2024-01-01", "00:00:00", "--unit", "week"},
      {"table", "2024-01-01", "00:00:00", "--format", "xml"},
      {"table", "2024-01-01", "00:00:00", "--encoding", "latin1"},
      {"table", "2024-01-01", "--format", "json", "--encoding", "cp932"},
      {"table", "2024-01-01", "00:00:00", "--output", ""},
      {"calc", "2024-01-01", "00:00:00", "--past"},
      {"calc", "2024-01-01", "line\nbreak"},
      {"frob"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(joined(args));
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("korvel-cli: ", 0), 0u);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
  }
  EXPECT_EQ(cli({"calc", "2100-02-29"}).err, "korvel-cli: not a date: \"2100-02-29\" (February 2100 has 28 days)\n");
}

// Delta-T and the reference must be finite numbers; the library's number
// reader would also take "nan" and "inf".
TEST(Cli, NonFiniteNumbersAreRefused) {
  for (const char* option : {"--delta-t", "--reference"}) {
    for (const char* value :
         {"nan", "NaN", "inf", "-inf", "infinity", "+inf", "1e999", "-1e999", "", "1e", "0x10", "+-5", " 5"}) {
      SCOPED_TRACE(std::string(option) + " " + value);
      const CliRun r = cli({"calc", "2024-07-05", "08:09:03", option, value});
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find("needs a finite number"), std::string::npos);
    }
  }
  EXPECT_EQ(cli({"calc", "2024-07-05", "--delta-t", "+70.5e0"}).status, 0);
}

// One bound on a fixed Delta-T for every command: beyond a billion seconds
// either way the results are no longer numbers (a negative Sun distance, a
// Julian day of 300 digits), so such a value is refused with one message.
TEST(Cli, DeltaTHasOneBoundForEveryCommand) {
  const std::vector<std::vector<std::string>> commands = {{"calc", "2024-01-01"},
                                                          {"table", "2024-01-01", "--count", "2"},
                                                          {"phases", "2024-01-01", "--count", "1"},
                                                          {"riseset", "2024-01-01"},
                                                          {"sky", "2024-01-01"},
                                                          {"terms", "2024-01-01", "2024-01-02"},
                                                          {"koyomi", "2024-01-01", "2024-01-02"},
                                                          {"apsides", "2024-01-01", "2024-01-02"},
                                                          {"eclipses", "2024-01-01", "2024-01-02"}};
  for (const auto& command : commands) {
    for (const char* value : {"1e15", "-1e15", "1e300", "1000000001", "-1000000001"}) {
      std::vector<std::string> args = command;
      args.insert(args.end(), {"--delta-t", value});
      SCOPED_TRACE(joined(args));
      const CliRun r = cli(args);
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err,
                std::string("korvel-cli: --delta-t needs a number of seconds from -1000000000 to 1000000000: \"") +
                    value + "\"\n");
    }
    for (const char* value : {"1e9", "-1e9"}) {
      std::vector<std::string> args = command;
      args.insert(args.end(), {"--delta-t", value});
      SCOPED_TRACE(joined(args));
      EXPECT_EQ(cli(args).status, 0);
    }
  }
}

// What JSON cannot hold is null; strings escape what JSON requires and
// nothing else.
TEST(Cli, JsonNumbersAndStrings) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(cli::jsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(cli::jsonNumber(inf), "null");
  EXPECT_EQ(cli::jsonNumber(-inf), "null");
  EXPECT_EQ(cli::jsonNumber(0.1), "0.1");
  EXPECT_EQ(cli::jsonNumber(-2451545.0), "-2451545");
  EXPECT_EQ(cli::jsonNumber(std::numeric_limits<double>::max()), "1.7976931348623157e+308");
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"", "\"\""},
      {"a\"b", "\"a\\\"b\""},
      {"a\\b", "\"a\\\\b\""},
      {std::string("\0\x01\n\r\t\x1f", 6), "\"\\u0000\\u0001\\u000a\\u000d\\u0009\\u001f\""},
      {" ~\x7f/", "\" ~\x7f/\""},
      {"満月", "\"満月\""},
  };
  for (const auto& [in, json] : strings) EXPECT_EQ(cli::jsonString(in), json) << in;
}

// The window does not search when the fraction already reads zero: the
// instant given is then the new moon itself, not "no new moon".
TEST(Cli, AgeAtTheNewMoonItself) {
  const CliRun r = cli({"calc", "1999-12-08", "07:32:44", "--age"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("illuminated_fraction\t 0.000000000000\n"), std::string::npos);
  EXPECT_NE(r.out.find("age\t 0.000000000000\nnew_moon\t1999-12-08 07:32:44\n"), std::string::npos);
}

TEST(Cli, NoNewMoonWithinTheRangeIsAFailure) {
  CliRun r = cli({"calc", "1583-01-05", "00:00:00", "--age"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "korvel-cli: no new moon found before 1583-01-05 00:00:00 within the range korvel-cli computes "
            "(from 1583-01-01 00:00:00)\n");
  r = cli({"table", "1583-01-05", "--rebase", "--encoding", "utf-8"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("no new moon found"), std::string::npos);
}

TEST(Cli, CalcJsonGivesNumbersAtFullPrecisionAndTheTexts) {
  const CliRun r = cli({"calc", "2000-01-01", "21:00:00", "--delta-t", "0", "--json"});
  ASSERT_EQ(r.status, 0);
  const std::string& j = r.out;
  EXPECT_EQ(j.rfind("{\"instant\": \"2000-01-01T21:00:00+09:00\", \"delta_t\": 0, \"julian_day\": 2451545, ", 0), 0u);
  EXPECT_EQ(std::count(j.begin(), j.end(), '\n'), 1);
  EXPECT_EQ(j.back(), '\n');
  const std::size_t text = j.find("\"text\": {");
  ASSERT_NE(text, std::string::npos);
  // Each number, rounded as the window rounds it, gives the window's text.
  const std::pair<const char*, const char*> forms[] = {
      {"sun_longitude", " %.12f"},   {"moon_longitude", " %.12f"},       {"moon_latitude", " %.12f"},
      {"phase_angle", " %.12f"},     {"illuminated_fraction", " %.12f"}, {"sun_distance", " %.14f"},
      {"moon_distance", " %015.8f"},
  };
  for (const auto& [key, form] : forms) {
    SCOPED_TRACE(key);
    const std::string number = jsonValue(j, key);
    EXPECT_GE(number.size(), 16u);  // more digits than the text has
    char shown[64];
    std::snprintf(shown, sizeof shown, form, std::strtod(number.c_str(), nullptr));
    EXPECT_EQ(jsonValue(j, key, text), quoted(shown));
  }
  EXPECT_EQ(jsonValue(j, "julian_day", text), "\" 2451545\"");
  EXPECT_EQ(jsonValue(j, "delta_t", text), "\"0\"");
  // Nothing to count the age from: null, not "".
  for (const char* key : {"reference", "age"}) {
    EXPECT_EQ(jsonValue(j, key), "null");
    EXPECT_EQ(jsonValue(j, key, text), "null");
  }
  EXPECT_EQ(j.find("\"\""), std::string::npos);
  EXPECT_EQ(jsonValue(j, "new_moon"), "<missing>");

  const CliRun age = cli({"calc", "2000-01-01", "12:00:00", "--age", "--json"});
  const std::size_t ageText = age.out.find("\"text\": {");
  EXPECT_EQ(jsonValue(age.out, "delta_t"), "66");
  EXPECT_EQ(jsonValue(age.out, "julian_day"), "2451544.625763889");
  EXPECT_EQ(jsonValue(age.out, "reference"), "2451520.44015046");
  EXPECT_EQ(jsonValue(age.out, "new_moon"), "\"1999-12-08T07:32:44+09:00\"");
  EXPECT_EQ(jsonValue(age.out, "age", ageText), "\" 24.185613429639\"");
  char shown[64];
  std::snprintf(shown, sizeof shown, " %.12f", std::strtod(jsonValue(age.out, "age").c_str(), nullptr));
  EXPECT_EQ(std::string(shown), " 24.185613429639");
}

TEST(Cli, TableJsonLinesHaveTheKeysOfCalc) {
  const CliRun r = cli({"table", "2024-01-31", "00:00:00", "--unit", "month", "--count", "3", "--format", "json",
                        "--reference", "2460300.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> rows = lines(r.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
  const CliRun calc = cli({"calc", "2024-01-31", "--json", "--reference", "2460300.5"});
  EXPECT_EQ(rows[0] + "\n", calc.out);
  EXPECT_EQ(jsonKeys(rows[1]), jsonKeys(calc.out));
  // 2/31 in the fields is 2 March to the calculation, and so to the instant.
  EXPECT_EQ(jsonValue(rows[1], "instant"), "\"2024-03-02T00:00:00+09:00\"");
  EXPECT_EQ(jsonValue(rows[2], "instant"), "\"2024-03-31T00:00:00+09:00\"");
  EXPECT_NE(jsonValue(rows[2], "age"), "null");
}

// The table stops at the first instant outside 1583..32767 instead of
// repeating, wrapping or freezing rows.
TEST(Cli, TableStopsAtTheEndsOfTheRange) {
  struct Case {
    std::vector<std::string> args;
    int rows;
    std::string stop;
  };
  const std::vector<Case> cases = {
      {{"32767-12-30", "--count", "4"}, 2, "32768-01-01 00:00:00"},
      {{"32767-12-31T23:00:00", "--unit", "minute", "--step", "3600", "--count", "3"}, 1, "32768-01-03 11:00:00"},
      {{"30000-01-01", "--unit", "year", "--step", "3600", "--count", "12"}, 1, "33600-01-01 00:00:00"},
      {{"32767-11-15", "--unit", "month", "--count", "5"}, 2, "32768-01-15 00:00:00"},
      {{"32767-12-31T23:59:58", "--unit", "second", "--count", "5"}, 2, "32768-01-01 00:00:00"},
      {{"1583-01-02", "--past", "--count", "4"}, 2, "1582-12-31 00:00:00"},
      {{"1583-01-01T05:00:00", "--unit", "hour", "--step", "6", "--past", "--count", "4"}, 1, "1582-12-31 23:00:00"},
      {{"1590-06-01", "--unit", "year", "--step", "5", "--past", "--count", "4"}, 2, "1580-06-01 00:00:00"},
      {{"1583-03-01", "--unit", "month", "--step", "3", "--past", "--count", "4"}, 1, "1582-12-01 00:00:00"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"table"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--encoding", "utf-8"});
    SCOPED_TRACE(joined(args));
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines(r.out).size(), static_cast<std::size_t>(2 + c.rows));
    EXPECT_EQ(r.err, "korvel-cli: " + c.stop +
                         " is outside the range korvel-cli computes (1583-01-01 00:00:00 to 32767-12-31 23:59:59 "
                         "Japan Standard Time); the table stops before it\n");
  }
  // Up to the last second, everything is computed.
  EXPECT_EQ(cli({"table", "32767-12-31T23:59:58", "--unit", "second", "--count", "2"}).status, 0);
  EXPECT_EQ(cli({"table", "1583-01-01T00:00:01", "--unit", "second", "--past", "--count", "2"}).status, 0);
}

TEST(Cli, TableToAFileAppearsOnlyWhenComplete) {
  TempDir dir("korvel-cli");
  const std::string path = dir / "moon.tsv";
  const CliRun r = cli({"table", "2024-07-05", "08:09:03", "--format", "tsv", "--output", path});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(readAll(path), fixture("moon31.tsv"));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"moon.tsv"});
}

// A table that stops early leaves the old file exactly as it was.
TEST(Cli, AFailedTableLeavesTheOldFile) {
  TempDir dir("korvel-cli");
  const std::string path = dir / "moon.csv";
  writeAll(path, "old table\n");
  const CliRun r = cli({"table", "32767-12-30", "--count", "4", "--output", path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(readAll(path), "old table\n");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"moon.csv"});
}

TEST(Cli, ReplacingAFileKeepsItsModeAndFollowsLinks) {
  TempDir dir("korvel-cli");
  const std::string target = dir / "moon.csv";
  writeAll(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(::symlink("moon.csv", (dir / "link.csv").c_str()), 0);
  const CliRun r = cli({"table", "2024-07-05", "08:09:03", "--output", dir / "link.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.csv"));
  EXPECT_EQ(readAll(target), fixture("moon31.csv"));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"link.csv", "moon.csv"}));

  // A link whose target does not exist yet: the target is created, with the
  // mode a new file gets.
  ASSERT_EQ(::symlink("new.csv", (dir / "dangling.csv").c_str()), 0);
  EXPECT_EQ(cli({"table", "2024-07-05", "08:09:03", "--output", dir / "dangling.csv"}).status, 0);
  EXPECT_EQ(readAll(dir / "new.csv"), fixture("moon31.csv"));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_EQ(::stat((dir / "new.csv").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

// A file that merely has the old temporary name is someone else's.
TEST(Cli, AnUnrelatedPartFileIsLeftAlone) {
  TempDir dir("korvel-cli");
  writeAll(dir / "moon.csv.part", "not ours");
  EXPECT_EQ(cli({"table", "2024-07-05", "08:09:03", "--output", dir / "moon.csv"}).status, 0);
  EXPECT_EQ(readAll(dir / "moon.csv.part"), "not ours");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"moon.csv", "moon.csv.part"}));
}

TEST(Cli, FilesThatCannotBeWrittenAreFailures) {
  TempDir dir("korvel-cli");
  writeAll(dir / "plain", "a file");
  std::filesystem::create_directory(dir / "folder");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {dir / "missing/moon.csv", "the folder " + quoted(dir / "missing") + " does not exist"},
      {dir / "plain/moon.csv", quoted(dir / "plain") + " is not a folder"},
      {dir / "folder", "it is a folder"},
      {dir / "folder/", "the name ends in \"/\", which names a folder"},
  };
  for (const auto& [path, why] : cases) {
    SCOPED_TRACE(path);
    const CliRun r = cli({"table", "2024-07-05", "08:09:03", "--output", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "korvel-cli: cannot write " + path + ": " + why + "\n");
  }
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"folder", "plain"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
  EXPECT_EQ(readAll(dir / "plain"), "a file");
}

// The phases command: a span, a count or the year from FROM, in four forms.
// The instants are the phase engine's own (each checked against the
// apparent elongation in phases_test.cpp and against libnova in
// accuracy_test.cpp); the new moon of 2027-01-07 20:24 UTC agrees with
// published almanac tables to the minute.
TEST(Cli, PhasesSpanCountAndYear) {
  const CliRun counted = cli({"phases", "2027-01-01", "--count", "3"});
  EXPECT_EQ(counted.status, 0);
  EXPECT_EQ(counted.out,
            "2027-01-08 05:24:23  新月\n"
            "2027-01-16 05:34:30  上弦\n"
            "2027-01-22 21:17:23  満月\n");
  // TO is left out of the span; FROM at a phase's second is in it.
  EXPECT_EQ(cli({"phases", "2027-01-08T05:24:23", "2027-01-22T21:17:23"}).out,
            "2027-01-08 05:24:23  新月\n2027-01-16 05:34:30  上弦\n");
  // The same instant in universal time (the search settles to a millisecond;
  // the Julian day's digits beyond it are where its last step stopped).
  EXPECT_EQ(
      cli({"phases", "2027-01-07T20:24:23Z", "--count=1", "--format=csv"}).out,
      "phase,name,time,jd_tt,delta_t\nnew_moon,新月,2027-01-08T05:24:23+09:00,2461413.3510626783,69.01829650307218\n");
  const CliRun year = cli({"phases", "2027-01-01", "--format", "json"});
  EXPECT_EQ(year.status, 0);
  EXPECT_EQ(std::count(year.out.begin(), year.out.end(), '{'), 49);
  // A fixed Delta-T instead of the year's own.
  EXPECT_NE(
      cli({"phases", "2027-01-01", "--delta-t", "0", "--count", "1", "--format", "json"}).out.find("\"delta_t\": 0}"),
      std::string::npos);
}

TEST(Cli, PhasesCalendarIsStampedReproducibly) {
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  const CliRun r = cli({"phases", "2027-01-01", "--count", "1", "--format", "ics"});
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\r\nDTSTAMP:19700101T000000Z\r\nDTSTART:20270107T202423Z\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\r\nSUMMARY:新月 New moon\r\n"), std::string::npos);
}

TEST(Cli, PhasesRefusalsAndTheEndOfTheRange) {
  const std::vector<std::vector<std::string>> usage = {
      {"phases"},
      {"phases", "2027-01-01", "2026-01-01"},
      {"phases", "2027-01-01", "2028-01-01", "--count", "3"},
      {"phases", "2027-01-01", "2028-01-01", "2029-01-01"},
      {"phases", "2027-01-01", "--count", "0"},
      {"phases", "2027-01-01", "--format", "xml"},
      {"phases", "2027-01-01", "--delta-t", "nan"},
      {"phases", "2027-01-01", "--delta-t", "1e10"},
      {"phases", "2027-01-01", "--unit", "day"},
  };
  for (const auto& args : usage) {
    SCOPED_TRACE(joined(args));
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
  }
  // Past the last computable instant: the phases before it, then a failure;
  // a file named as the output keeps its old content.
  const CliRun end = cli({"phases", "32767-12-01"});
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(std::count(end.out.begin(), end.out.end(), '\n'), 4);
  EXPECT_NE(end.err.find("32767-12-31 23:59:59"), std::string::npos);
  TempDir dir;
  const std::string path = dir / "moon.json";
  writeAll(path, "old list\n");
  EXPECT_EQ(cli({"phases", "32767-12-01", "--format", "json", "--output", path}).status, 1);
  EXPECT_EQ(readAll(path), "old list\n");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"moon.json"});
  // Standard output gets the list as a whole document, then the message.
  const CliRun json = cli({"phases", "32767-12-01", "--format", "json"});
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.out.substr(0, 2), "[\n");
  EXPECT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n");
}

// iCalendar years have four digits: a calendar whose phases would reach
// beyond 9999-12-31 23:59:59 UTC is refused before anything is written;
// up to that moment it is written. The other forms have no such limit.
TEST(Cli, PhasesCalendarEndsWithTheYear9999) {
  TempDir dir;
  const std::string path = dir / "moon.ics";
  writeAll(path, "old calendar\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    int events;
  };
  const Case cases[] = {
      {{"phases", "9999-12-01", "10000-02-01"}, 2, 0},
      {{"phases", "9999-06-01"}, 2, 0},
      {{"phases", "9999-12-20", "--count", "3"}, 2, 0},
      {{"phases", "2024-01-01", "--count", "1000000"}, 2, 0},
      {{"phases", "32767-12-01"}, 2, 0},
      // The new moon of 9999-12-28 16:42:11 JST (07:42:11 UTC) is the last
      // phase a calendar holds; the next, a first quarter, falls on
      // 10000-01-05 10:57:58 UTC.
      {{"phases", "9999-12-20", "--count", "2"}, 0, 2},
      {{"phases", "9999-12-01", "10000-01-01T09:00:00"}, 0, 4},
      {{"phases", "9999-12-01", "10000-01-05"}, 0, 4},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--format", "ics"});
    SCOPED_TRACE(joined(args));
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    int events = 0;
    for (std::size_t at = r.out.find("BEGIN:VEVENT"); at != std::string::npos; at = r.out.find("BEGIN:VEVENT", at + 1))
      ++events;
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(r.out.find("DTSTART:1000"), std::string::npos);
    if (c.status == 2) {
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find("up to 9999-12-31"), std::string::npos);
      args.insert(args.end(), {"--output", path});
      EXPECT_EQ(cli(args).status, 2);
      EXPECT_EQ(readAll(path), "old calendar\n");
    }
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{"moon.ics"});
  // Text in a span that reaches year 10000 keeps its instants in line.
  EXPECT_EQ(cli({"phases", "9999-12-20", "--count", "4"}).out,
            " 9999-12-21 09:28:29  下弦\n"
            " 9999-12-28 16:42:11  新月\n"
            "10000-01-05 19:57:58  上弦\n"
            "10000-01-13 01:18:49  満月\n");
}

}  // namespace korvel::test

namespace korvel::test {
namespace {

TEST(Cli, TermsInEveryForm) {
  // 国立天文台 暦要項 2026: 小寒 1月5日 17:23, 大寒 1月20日 10:45.
  const CliRun text = cli({"terms", "2026-01-01", "2026-02-01"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, "2026-01-05 17:23  小寒  285\n2026-01-20 10:45  大寒  300\n");
  const CliRun csv = cli({"terms", "2026-01-01", "2026-02-01", "--format", "csv"});
  EXPECT_EQ(csv.out, "name,longitude,time\n小寒,285,2026-01-05T17:23:10+09:00\n大寒,300,2026-01-20T10:44:56+09:00\n");
  const CliRun json = cli({"terms", "2026-01-01", "2026-02-01", "--format=json"});
  EXPECT_EQ(json.out,
            "[\n  {\"name\": \"小寒\", \"longitude\": 285, \"time\": \"2026-01-05T17:23:10+09:00\"},\n"
            "  {\"name\": \"大寒\", \"longitude\": 300, \"time\": \"2026-01-20T10:44:56+09:00\"}\n]\n");
  // A year from FROM without TO; the instant decides, not the date alone.
  EXPECT_EQ(lines(cli({"terms", "2027-01-01"}).out).size(), 24u);
  EXPECT_EQ(cli({"terms", "2026-01-05T17:23:11", "2026-01-21"}).out, "2026-01-20 10:45  大寒  300\n");
  EXPECT_EQ(cli({"terms", "2026-01-06", "2026-01-07", "--format", "json"}).out, "[]\n");
  // iCalendar: all-day events, stamped by SOURCE_DATE_EPOCH.
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  const CliRun ics = cli({"terms", "2026-01-01", "2026-02-01", "--format", "ics"});
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_NE(ics.out.find("DTSTART;VALUE=DATE:20260105\r\nDTEND;VALUE=DATE:20260106\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("UID:20260120-term-300@korvel\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("DTSTAMP:20231114T221320Z\r\n"), std::string::npos);
}

TEST(Cli, KoyomiRowsInEveryForm) {
  // TO's date is included, as in riseset; the text's two heading lines
  // name the columns.
  const CliRun text = cli({"koyomi", "2027-08-07", "2027-08-08"});
  EXPECT_EQ(text.status, 0) << text.err;
  const auto rows = koyomiRows(text.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(lines(text.out).at(1), "日付       曜  旧暦        六曜 潮名  月齢  月相        節気        雑節・行事");
  EXPECT_EQ(rows[1].rfind("2027-08-08 日  7月7日", 0), 0u) << rows[1];
  EXPECT_NE(rows[1].find("立秋 02:27"), std::string::npos) << rows[1];
  EXPECT_NE(rows[1].find("伝統的七夕"), std::string::npos) << rows[1];
  // 潮名 after 六曜, in a column of its own: a day without the old calendar
  // keeps the noon age where the others have it. The phase and the terms
  // have a column each, the 雑節 and the 行事 follow.
  EXPECT_EQ(rows[1], "2027-08-08 日  7月7日      先勝 小潮   5.7              立秋 02:27  伝統的七夕");
  EXPECT_EQ(koyomiRows(cli({"koyomi", "2027-08-08", "2027-08-09", "--no-lunar"}).out),
            (std::vector<std::string>{"2027-08-08 日  -           -    -      5.7              立秋 02:27",
                                      "2027-08-09 月  -           -    -      6.7  上弦 13:54"}));

  const CliRun csv = cli({"koyomi", "2025-07-25", "2025-07-25", "--format", "csv"});
  EXPECT_EQ(csv.out,
            "date,weekday,lunar_month,lunar_leap,lunar_day,rokuyo,noon_age,phase,phase_time,terms,term_times,zassetsu,"
            "events,tide\n2025-07-25,金,6,true,1,赤口,0.3,新月,2025-07-25T04:11:12+09:00,,,,,大潮\n");

  const CliRun json = cli({"koyomi", "2027-09-15", "2027-09-15", "--format", "json"});
  EXPECT_EQ(
      json.out,
      "[\n  {\"date\": \"2027-09-15\", \"weekday\": \"水\", \"lunar\": {\"month\": 8, \"leap\": false, \"day\": 15}, "
      "\"rokuyo\": \"仏滅\", \"noon_age\": 14.4, \"phase\": null, \"terms\": [], \"zassetsu\": [], \"events\": "
      "[\"中秋の名月\"], \"tide\": \"大潮\"}\n]\n");

  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  const CliRun ics = cli({"koyomi", "2027-08", "--format", "ics"});
  const CliRun again = cli({"koyomi", "2027-08-01", "2027-08-31", "--format", "ics"});
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(ics.out, again.out);  // stable UIDs and stamps
  EXPECT_NE(ics.out.find("UID:20270808-tanabata@korvel\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("UID:20270808-term-135@korvel\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("-term-150@korvel\r\n"), std::string::npos);
  EXPECT_EQ(ics.out.find("UID:20270810"), std::string::npos);  // a day with nothing to show
}

// Every list rounds the exact instant to the almanac's minute the same way,
// before 1970 as after, and files it under the date of the instant itself.
TEST(Cli, ListsRoundToTheAlmanacMinuteAlike) {
  // 芒種 1966-06-06 12:49:36, 夏至 1966-06-22 05:33:21, 春分 1927-03-21 23:59:02.
  EXPECT_EQ(cli({"terms", "1966-06-01", "1966-07-01"}).out, "1966-06-06 12:50  芒種  75\n1966-06-22 05:33  夏至  90\n");
  EXPECT_EQ(cli({"terms", "1927-03-01", "1927-04-01"}).out, "1927-03-06 22:50  啓蟄  345\n1927-03-21 23:59  春分  0\n");
  const std::vector<std::string> june = koyomiRows(cli({"koyomi", "1966-06-06", "1966-06-22"}).out);
  ASSERT_EQ(june.size(), 17u);
  EXPECT_NE(june.front().find("芒種 12:50"), std::string::npos) << june.front();
  EXPECT_NE(june.back().find("夏至 05:33"), std::string::npos) << june.back();
  EXPECT_NE(koyomiRows(cli({"koyomi", "1927-03-21", "1927-03-21", "--no-lunar"}).out).front().find("春分 23:59"),
            std::string::npos);
  // An instant in the last half minute of its day is 24:00 of that day:
  // the full moon of 1913-12-13 23:59:58, 大寒 of 1950-01-20 23:59:35.
  EXPECT_EQ(cli({"phases", "1913-12-13", "1913-12-14"}).out, "1913-12-13 23:59:58  満月\n");
  const std::vector<std::string> december = koyomiRows(cli({"koyomi", "1913-12-13", "1913-12-14"}).out);
  ASSERT_EQ(december.size(), 2u);
  EXPECT_NE(december[0].find("満月 24:00"), std::string::npos) << december[0];
  EXPECT_EQ(december[1].find("満月"), std::string::npos) << december[1];
  EXPECT_EQ(cli({"terms", "1950-01-20", "1950-01-21"}).out, "1950-01-20 24:00  大寒  300\n");
  EXPECT_NE(koyomiRows(cli({"koyomi", "1950-01-20", "1950-01-20"}).out).front().find("大寒 24:00"), std::string::npos);
}

// A calendar holds four-digit years: a terms, koyomi or riseset request
// whose dates reach 10000 is refused before anything is written, while the
// last day, 9999-12-31, is still an event of its own.
TEST(Cli, CalendarsOfEveryListEndWithTheYear9999) {
  TempDir dir;
  const std::string path = dir / "list.ics";
  writeAll(path, "old calendar\n");
  struct Case {
    std::vector<std::string> args;
    int status;
  } const cases[] = {
      {{"terms", "9999-06-01"}, 2},  // a year from FROM reaches 10000-06-01
      {{"terms", "9999-12-01", "10000-01-01"}, 0},
      {{"terms", "9999-12-01", "10000-01-01T00:00:01"}, 2},
      {{"terms", "10000-01-01"}, 2},
      {{"koyomi", "9999-12-30", "9999-12-31"}, 0},
      {{"koyomi", "9999-12-30", "10000-01-01"}, 2},  // TO's date is included
      {{"koyomi", "9999-06-01"}, 2},
      {{"apsides", "9999-12-01", "10000-01-01"}, 0},
      {{"apsides", "9999-06-01"}, 2},
      {{"riseset", "9999-12-31"}, 0},
      {{"riseset", "9999-12-30", "10000-01-01"}, 2},
      {{"riseset", "10000-01-01"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--format", "ics"});
    SCOPED_TRACE(joined(args));
    const CliRun r = cli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out.find(":1000"), std::string::npos);
    if (c.status == 2) {
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find("up to 9999-12-31"), std::string::npos) << r.err;
      args.insert(args.end(), {"--output", path});
      EXPECT_EQ(cli(args).status, 2);
      EXPECT_EQ(readAll(path), "old calendar\n");
    }
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{"list.ics"});
  // An all-day event on the last date a calendar holds lasts a day.
  const CliRun last = cli({"koyomi", "9999-12-31", "9999-12-31", "--format", "ics"});
  ASSERT_EQ(last.status, 0) << last.err;
}

TEST(Cli, KoyomiBefore1844AndOtherRefusals) {
  const CliRun early = cli({"koyomi", "1843-12-31", "1844-01-02"});
  EXPECT_EQ(early.status, 2);
  EXPECT_TRUE(early.out.empty());
  EXPECT_NE(early.err.find("1844-01-01"), std::string::npos) << early.err;
  EXPECT_NE(early.err.find("--no-lunar"), std::string::npos) << early.err;
  const CliRun without = cli({"koyomi", "1843-12-31", "1844-01-02", "--no-lunar", "--format", "json"});
  EXPECT_EQ(without.status, 0) << without.err;
  EXPECT_NE(without.out.find("\"lunar\": null, \"rokuyo\": null"), std::string::npos);
  EXPECT_NE(without.out.find("\"events\": [], \"tide\": null}"), std::string::npos);
  EXPECT_EQ(cli({"koyomi", "1844-01-01", "1844-01-02"}).status, 0);

  struct Row {
    std::vector<std::string> args;
    const char* message;
  } const rows[] = {
      {{"koyomi"}, "FROM is needed"},
      {{"terms", "2027-01-02", "2027-01-01"}, "TO must come after FROM"},
      {{"koyomi", "2027-01-01", "--format", "tsv"}, "unknown --format"},
      {{"koyomi", "1900-01-01", "2001-01-01"}, "at most 100 years"},
      {{"terms", "2000-01-01", "3001-01-01"}, "at most 1000 years"},
      {{"terms", "2027-01-01", "--count", "3"}, "unknown option"},
      {{"koyomi", "2027-01-01", "--output", ""}, "--output needs"},
      {{"koyomi", "2027-02-30"}, ""},
  };
  for (const Row& r : rows) {
    const CliRun run = cli(r.args);
    EXPECT_EQ(run.status, 2) << joined(r.args);
    EXPECT_NE(run.err.find(r.message), std::string::npos) << joined(r.args) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(Cli, TermsAndKoyomiStopAtTheEndOfTheRange) {
  for (const char* command : {"terms", "koyomi"}) {
    const CliRun run = cli({command, "32767-12-20"});
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_NE(run.err.find("32767-12-31 23:59:59"), std::string::npos) << run.err;
    ASSERT_FALSE(lines(run.out).empty()) << command;
    EXPECT_EQ(lines(run.out).back().rfind("32767-12-", 0), 0u) << lines(run.out).back();
  }
  EXPECT_EQ(koyomiRows(cli({"koyomi", "32767-12-20"}).out).size(), 12u);
  TempDir dir;
  EXPECT_EQ(cli({"koyomi", "32767-12-20", "--output", dir / "end.txt"}).status, 1);
  EXPECT_TRUE(dir.names().empty());
}

TEST(Cli, KoyomiToAFileOnlyWhenComplete) {
  TempDir dir;
  const std::string path = dir / "august.ics";
  EXPECT_EQ(cli({"koyomi", "2027-08-01", "2027-09-01", "--format", "ics", "--output", path}).status, 0);
  EXPECT_EQ(readAll(path).rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"august.ics"});
}

// The Moon's perigees and apogees of 2026, and its largest and smallest full
// moons as 国立天文台 announced them (ほしぞら情報, 2026年の満月の中で最大・最小):
// 12月24日 10:28, 33′29″, and 5月31日, 29′25″.
TEST(Cli, ApsidesOf2026) {
  const CliRun text = cli({"apsides", "2026-01-01"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> rows = lines(text.out);
  std::vector<std::string> largest, smallest, apsides;
  for (const std::string& r : rows) {
    if (r.find("最大の満月") != std::string::npos) largest.push_back(r);
    if (r.find("最小の満月") != std::string::npos) smallest.push_back(r);
    if (r.find("近地点") != std::string::npos || r.find("遠地点") != std::string::npos) apsides.push_back(r);
  }
  ASSERT_EQ(largest.size(), 1u);
  ASSERT_EQ(smallest.size(), 1u);
  EXPECT_EQ(largest[0].rfind("2026-12-24 10:28  最大の満月", 0), 0u) << largest[0];
  EXPECT_NE(largest[0].find(" km  33′29″"), std::string::npos) << largest[0];
  EXPECT_EQ(smallest[0].rfind("2026-05-31 ", 0), 0u) << smallest[0];
  EXPECT_NE(smallest[0].find(" km  29′25″"), std::string::npos) << smallest[0];
  // Perigee and apogee take turns, in time order, the distances in a column.
  ASSERT_GE(apsides.size(), 26u);
  EXPECT_EQ(rows.size(), apsides.size() + 2);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << text.out;
  for (std::size_t i = 1; i < apsides.size(); ++i) {
    EXPECT_NE(apsides[i].find("近地点") != std::string::npos, apsides[i - 1].find("近地点") != std::string::npos)
        << apsides[i];
    EXPECT_EQ(apsides[i].find(" km"), apsides[0].find(" km")) << apsides[i];
  }
  // A span's end decides by the instant: the largest full moon alone.
  const CliRun one = cli({"apsides", "2026-12-24T10:00", "2026-12-24T11:00"});
  EXPECT_EQ(lines(one.out).size(), 1u) << one.out;
  EXPECT_EQ(one.out.rfind("2026-12-24 10:28  最大の満月", 0), 0u) << one.out;
}

TEST(Cli, ApsidesInEveryForm) {
  const CliRun json = cli({"apsides", "2026-12-01", "2027-01-01", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.rfind("[\n  {\"kind\": \"", 0), 0u) << json.out;
  EXPECT_NE(json.out.find("{\"kind\": \"largest_full_moon\", \"time\": \"2026-12-24T10:28:"), std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"apparent_diameter_deg\": 0.558"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("{\"kind\": \"perigee\", \"time\": \"2026-12-"), std::string::npos) << json.out;
  EXPECT_EQ(cli({"apsides", "2026-12-24T10:29", "2026-12-24T10:30", "--format", "json"}).out, "[]\n");

  const CliRun csv = cli({"apsides", "2026-12-01", "2027-01-01", "--format", "csv"});
  const std::vector<std::string> rows = lines(csv.out);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], "kind,time,distance_km,apparent_diameter_deg");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(std::count(rows[i].begin(), rows[i].end(), ','), 3) << rows[i];
    EXPECT_EQ(rows[i].back() == ',', rows[i].find("full_moon") == std::string::npos) << rows[i];
  }

  // iCalendar: UIDs by kind and date, the same under another Delta-T.
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  const CliRun ics = cli({"apsides", "2026-01-01", "--format", "ics"});
  const CliRun other = cli({"apsides", "2026-01-01", "--format", "ics", "--delta-t", "300"});
  unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(ics.status, 0) << ics.err;
  EXPECT_NE(ics.out.find("UID:largest-full-moon-20261224@korvel\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("UID:smallest-full-moon-20260531@korvel\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("UID:perigee-20261224@korvel\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("DTSTART:20261224T012"), std::string::npos);  // 10:2x JST
  const auto uids = [](const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& l : lines(text))
      if (l.rfind("UID:", 0) == 0) out.push_back(l);
    return out;
  };
  EXPECT_EQ(uids(ics.out).size(), lines(cli({"apsides", "2026-01-01"}).out).size());
  EXPECT_EQ(uids(ics.out), uids(other.out));
  EXPECT_NE(ics.out, other.out);
}

TEST(Cli, ApsidesRefusals) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  } const rows[] = {
      {{"apsides"}, "FROM is needed"},
      {{"apsides", "2027-01-02", "2027-01-01"}, "TO must come after FROM"},
      {{"apsides", "2000-01-01", "3001-01-01"}, "at most 1000 years"},
      {{"apsides", "2027-01-01", "--format", "tsv"}, "unknown --format"},
      {{"apsides", "2027-01-01", "--delta-t", "x"}, "--delta-t"},
      {{"apsides", "2027-01-01", "--no-lunar"}, "unknown option"},
  };
  for (const Row& r : rows) {
    const CliRun run = cli(r.args);
    EXPECT_EQ(run.status, 2) << joined(r.args);
    EXPECT_TRUE(run.out.empty()) << joined(r.args);
    EXPECT_NE(run.err.find(r.message), std::string::npos) << joined(r.args) << run.err;
  }
}


// korvel-cli eclipses: one run per row, each form and option, the refusals
// and the ends of the range. The 2026-03-03 total lunar eclipse and the
// 2026-08-12 solar eclipse (night in Japan) are the year's cases.
TEST(Cli, EclipsesRuns) {
  struct Row {
    std::vector<std::string> args;
    int status;
    std::vector<const char*> inOut;  // pieces of standard output
    const char* inErr;               // a piece of the message, or ""
  } const rows[] = {
      {{"eclipses", "2026-01-01"}, 0, {"皆既月食", "20:04:00", "見えない: the Sun is below the horizon"}, ""},
      {{"eclipses", "2026-01-01", "--kind", "lunar"}, 0, {"皆既月食", "部分月食"}, ""},
      {{"eclipses", "2026-03-03", "2026-03-04", "--format", "json"},
       0,
       {"\"kind\": \"lunar\"", "\"type\": \"total\"", "\"greatest\": \"2026-03-03T20:33:41+09:00\"",
        "\"u2\": \"2026-03-03T20:04:00+09:00\"", "\"moon_altitude\": {\"p1\": ", "\"name\": \"東京\""},
       ""},
      {{"eclipses", "2026-08-12", "2026-08-14", "--format", "json"},
       0,
       {"\"seen\": false", "\"central_begin\": null", "\"not_seen_reason\": \"the Sun is below the horizon\""},
       ""},
      {{"eclipses", "2019-12-26", "2019-12-27", "--format", "csv"}, 0, {"kind,type,greatest,seen", ",sunset,"}, ""},
      {{"eclipses", "2026-01-01", "--format", "ics"},
       0,
       {"UID:lunar-eclipse-20260303-tokyo@korvel", "END:VCALENDAR"},
       ""},
      {{"eclipses", "2030-06-01", "2030-06-02", "--place", "sapporo", "--kind", "solar"},
       0,
       {"金環の始め", "# 札幌 "},
       ""},
      {{"eclipses", "2026-04-01", "2026-05-01", "--format", "json"}, 0, {"[]\n"}, ""},
      {{"eclipses", "2026-04-01", "2026-05-01"}, 0, {"# 東京"}, ""},
      {{"eclipses", "32767-06-01"}, 1, {}, "the end of the range"},
      {{"eclipses", "1583-01-01", "1584-01-01", "--format", "json"}, 0, {"\"trusted\": false"}, ""},
      {{"eclipses"}, 2, {}, "FROM is needed"},
      {{"eclipses", "2027-01-02", "2027-01-01"}, 2, {}, "TO must come after FROM"},
      {{"eclipses", "2000-01-01", "3001-01-01"}, 2, {}, "at most 1000 years"},
      {{"eclipses", "2027-01-01", "--kind", "sun"}, 2, {}, "unknown --kind"},
      {{"eclipses", "2027-01-01", "--format", "tsv"}, 2, {}, "unknown --format"},
      {{"eclipses", "2027-01-01", "--place", "atlantis"}, 2, {}, "--place"},
      {{"eclipses", "2027-01-01", "--delta-t", "inf"}, 2, {}, "--delta-t"},
      {{"eclipses", "9999-06-01", "--format", "ics"}, 2, {}, "9999"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(joined(r.args));
    const CliRun run = cli(r.args);
    EXPECT_EQ(run.status, r.status) << run.err;
    for (const char* piece : r.inOut) EXPECT_NE(run.out.find(piece), std::string::npos) << piece << "\n" << run.out;
    if (*r.inErr) {
      EXPECT_NE(run.err.find(r.inErr), std::string::npos) << run.err;
    }
    if (r.status == 2) {
      EXPECT_TRUE(run.out.empty());
    }
  }
}

}  // namespace
}  // namespace korvel::test

#include "cli/command.h"
#include "cli/commands/commands.h"

namespace korvel::test {
namespace {

// A period as FROM or TO is the same list as its explicit dates: a year or a
// month alone is that period; as TO of a list of instants it runs to its
// end, as TO of a list of days to its last day; a date as TO of a list of
// days is included, of a list of instants its 00:00 is left out.
TEST(Cli, PeriodsAreTheirDatesForEveryList) {
  const struct {
    std::vector<std::string> period, dates;
  } cases[] = {
      {{"phases", "2027"}, {"phases", "2027-01-01", "2028-01-01"}},
      {{"phases", "2027-02"}, {"phases", "2027-02-01", "2027-03-01"}},
      {{"phases", "2027-01-15", "2027-02"}, {"phases", "2027-01-15", "2027-03-01"}},
      {{"terms", "2027"}, {"terms", "2027-01-01", "2028-01-01"}},
      {{"terms", "2027-03", "2027-06"}, {"terms", "2027-03-01", "2027-07-01"}},
      {{"apsides", "2027-12"}, {"apsides", "2027-12-01", "2028-01-01"}},
      {{"apsides", "2026", "2027"}, {"apsides", "2026-01-01", "2028-01-01"}},
      {{"riseset", "2027-02"}, {"riseset", "2027-02-01", "2027-02-28"}},
      {{"riseset", "2027-01-30", "2027-02"}, {"riseset", "2027-01-30", "2027-02-28"}},
      {{"riseset", "2027-01-31T23:00", "2027-02-01T01:00"}, {"riseset", "2027-01-31", "2027-02-01"}},
      {{"koyomi", "2027-01"}, {"koyomi", "2027-01-01", "2027-01-31"}},
      {{"koyomi", "2027"}, {"koyomi", "2027-01-01"}},
      {{"koyomi", "2026-12", "2027-01"}, {"koyomi", "2026-12-01", "2027-01-31"}},
      {{"koyomi", "2027-01-05T18:00", "2027-01-07T06:00"}, {"koyomi", "2027-01-05", "2027-01-07"}},
  };
  for (const auto& c : cases) {
    for (const char* format : {"text", "csv"}) {
      std::vector<std::string> period = c.period, dates = c.dates;
      period.insert(period.end(), {"--format", format});
      dates.insert(dates.end(), {"--format", format});
      SCOPED_TRACE(joined(period));
      const CliRun a = cli(period);
      EXPECT_EQ(a.status, 0) << a.err;
      EXPECT_FALSE(lines(a.out).size() < 2) << a.out;
      EXPECT_EQ(a.out, cli(dates).out);
    }
  }
  // What the lists hold at the ends, counted.
  EXPECT_EQ(koyomiRows(cli({"koyomi", "2027-01-01", "2027-01-31"}).out).size(), 31u);
  EXPECT_EQ(koyomiRows(cli({"koyomi", "2027-01-31", "2027-01-31"}).out).size(), 1u);
  EXPECT_EQ(lines(cli({"terms", "2027-01"}).out).size(), 2u);  // 小寒 and 大寒
  EXPECT_EQ(lines(cli({"phases", "2027"}).out).size(), 49u);
}

// Periods are refused where one instant is taken; spans that run backwards
// and periods outside the range are refused by every list alike.
TEST(Cli, PeriodsWhereTheyDoNotFit) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"calc", "2027"}, "calc takes an instant, and \"2027\" is a year"},
      {{"calc", "2027-01"}, "\"2027-01\" is a month"},
      {{"table", "today"}, "table takes an instant, and \"today\" is a day"},
      {{"sky", "tomorrow", "--json"}, "sky takes an instant"},
      {{"calc", "yesterday"}, "give a date, a date and a time, or now"},
      {{"koyomi", "2027-13"}, "the month is outside 01-12"},
      {{"koyomi", "2027-00"}, "the month is outside 01-12"},
      {{"terms", "1582"}, "outside the range"},
      {{"phases", "1582-12"}, "outside the range"},
      {{"riseset", "2027-02", "2027-01"}, "TO lies before FROM"},
      {{"koyomi", "2027-01-02", "2027-01-01"}, "TO lies before FROM"},
      {{"terms", "2027", "2026"}, "TO must come after FROM"},
      {{"apsides", "2027-01-01", "2027-01-01"}, "TO must come after FROM"},
      {{"phases", "2027", "2028", "--count", "3"}, "either TO or --count"},
      {{"koyomi", "2027", "2028", "2029"}, "koyomi takes FROM and at most TO"},
      {{"riseset", "2027-1"}, "not an instant"},
      {{"calc", "now", "--json", "--format", "text"}, "--json and --format text disagree"},
      {{"sky", "now", "--format", "csv"}, "unknown --format: \"csv\" (text or json)"},
      {{"riseset", "today", "--format", "tsv"}, "unknown --format: \"tsv\" (text, csv, json or ics)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(joined(c.args));
    const CliRun r = cli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // The alias and the option agree; calc and sky take --format.
  EXPECT_EQ(cli({"calc", "2024-07-05", "--json"}).out, cli({"calc", "2024-07-05", "--format", "json"}).out);
  EXPECT_EQ(cli({"calc", "2024-07-05", "--format=text"}).out, cli({"calc", "2024-07-05"}).out);
  EXPECT_EQ(cli({"sky", "2024-07-05", "--json"}).out, cli({"sky", "2024-07-05", "--format", "json"}).out);
}

// today, tomorrow and yesterday are days of Japan Standard Time around the
// one reading of the clock the command line is read against: a moment
// before midnight at the end of a month and of a year.
TEST(Cli, DaysAroundNowUnderAFixedClock) {
  const struct {
    const cli::Command* command;
    std::vector<std::string> args;
    core::LocalTime now;
    const char *from, *to;
  } cases[] = {
      {&cli::risesetCommand, {"today"}, {2027, 1, 31, 23, 59, 59}, "2027-01-31 00:00:00", "2027-02-01 00:00:00"},
      {&cli::risesetCommand, {"tomorrow"}, {2027, 1, 31, 23, 59, 59}, "2027-02-01 00:00:00", "2027-02-02 00:00:00"},
      {&cli::risesetCommand, {"yesterday"}, {2027, 3, 1, 0, 0, 0}, "2027-02-28 00:00:00", "2027-03-01 00:00:00"},
      {&cli::risesetCommand,
       {"yesterday", "tomorrow"},
       {2026, 12, 31, 12, 0, 0},
       "2026-12-30 00:00:00",
       "2027-01-02 00:00:00"},
      {&cli::koyomiCommand, {"today"}, {2026, 12, 31, 23, 59, 59}, "2026-12-31 00:00:00", "2027-01-01 00:00:00"},
      {&cli::koyomiCommand, {"today", "now"}, {2027, 5, 5, 10, 0, 0}, "2027-05-05 00:00:00", "2027-05-06 00:00:00"},
      {&cli::termsCommand, {"today"}, {2027, 1, 31, 23, 59, 59}, "2027-01-31 00:00:00", "2027-02-01 00:00:00"},
      {&cli::termsCommand,
       {"now", "tomorrow"},
       {2027, 1, 31, 23, 59, 59},
       "2027-01-31 23:59:59",
       "2027-02-02 00:00:00"},
      {&cli::phasesCommand, {"yesterday", "now"}, {2027, 1, 1, 0, 0, 1}, "2026-12-31 00:00:00", "2027-01-01 00:00:01"},
      {&cli::apsidesCommand,
       {"2027-06", "today"},
       {2027, 6, 15, 8, 0, 0},
       "2027-06-01 00:00:00",
       "2027-06-16 00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command->name) + " " + joined(c.args));
    const cli::Request r = cli::parseRequest(*c.command, c.args, 0, c.now);
    EXPECT_EQ(cli::instantText(r.span.from), c.from);
    EXPECT_EQ(cli::instantText(r.span.to), c.to);
  }
  const cli::Request calc = cli::parseRequest(cli::calcCommand, {"now"}, 0, {2027, 1, 31, 23, 59, 59});
  EXPECT_EQ(cli::instantText(calc.instant), "2027-01-31 23:59:59");
}

// The same through the whole command, on the real clock: the date of
// Japan Standard Time read before and after the run must agree, or the run
// straddled midnight and is made again.
TEST(Cli, TomorrowIsTheNextDayOfJapanStandardTime) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const core::LocalTime before = core::japanStandardTimeNow();
    const CliRun r = cli({"riseset", "tomorrow", "--place", "札幌", "--format", "csv"});
    const core::LocalTime after = core::japanStandardTimeNow();
    if (before.day != after.day) continue;
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 2u);
    const std::string tomorrow = cli::isoText(sky::civilFromDays(cli::dayOf(before) + 1)).substr(0, 10);
    EXPECT_EQ(rows[1].substr(0, 10), tomorrow);
    EXPECT_NE(rows[1].find(",札幌,"), std::string::npos) << rows[1];  // named by the city
    return;
  }
  FAIL() << "the clock kept crossing midnight";
}

// The almanac lists take a fixed Delta-T as given: a term found under
// Delta-T 0 comes that much later in universal time than under the modern
// value, the same in terms and in koyomi.
TEST(Cli, TermsAndKoyomiTakeAFixedDeltaT) {
  const auto seconds = [](const std::string& iso) {
    return cli::secondsOf({std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)),
                           std::stoi(iso.substr(11, 2)), std::stoi(iso.substr(14, 2)), std::stoi(iso.substr(17, 2))});
  };
  const auto termTime = [](const std::string& csv) { return lines(csv).at(1).substr(lines(csv).at(1).rfind(',') + 1); };
  const std::string modern = termTime(cli({"terms", "2026-01-05", "2026-01-06", "--format", "csv"}).out);
  const std::string fixed =
      termTime(cli({"terms", "2026-01-05", "2026-01-06", "--format", "csv", "--delta-t", "0"}).out);
  // The modern Delta-T of 2026 is 69 s (the sky library's table).
  EXPECT_NEAR(static_cast<double>(seconds(fixed) - seconds(modern)), 69, 1) << modern << " " << fixed;
  const CliRun koyomi = cli({"koyomi", "2026-01-05", "2026-01-05", "--format", "json", "--delta-t", "0"});
  ASSERT_EQ(koyomi.status, 0) << koyomi.err;
  EXPECT_NE(koyomi.out.find("{\"name\": \"小寒\", \"time\": \"" + fixed + "\"}"), std::string::npos) << koyomi.out;
}

// The general help and the messages of an unknown command name every
// command of the table.
TEST(Cli, EveryCommandIsNamedByTheHelpAndTheMessages) {
  const std::string help = cli({"--help"}).out;
  const std::string unknown = cli({"frob"}).err;
  const std::string none = cli({}).err;
  for (const char* name : {"calc", "table", "phases", "riseset", "sky", "terms", "koyomi", "apsides"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(help.find(std::string("\n  ") + name + " "), std::string::npos);
    EXPECT_NE(unknown.find(name), std::string::npos);
    EXPECT_NE(none.find(name), std::string::npos);
    const std::string own = cli({name, "--help"}).out;
    EXPECT_EQ(own.rfind(std::string("usage: korvel-cli ") + name + " ", 0), 0u);
    EXPECT_NE(own.find("\n  --format FORMAT "), std::string::npos);
    EXPECT_NE(own.find("Exit status: 0"), std::string::npos);
  }
  EXPECT_NE(help.find("today, tomorrow"), std::string::npos);
}

}  // namespace
}  // namespace korvel::test
