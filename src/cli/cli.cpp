#include "cli/cli.h"

#include <exception>
#include <string>

#include "cli/command.h"
#include "cli/commands/commands.h"
#include "core/jst_clock.h"
#include "korvel/version.h"

namespace korvel::cli {

namespace {

// Every command, in the order the general help lists them.
const Command* const kCommands[] = {
#define KORVEL_CLI_COMMAND(name) &name##Command,
#include "cli/commands/all.h"
#undef KORVEL_CLI_COMMAND
};

// ---- help --------------------------------------------------------------------------

constexpr const char* kInstantsHelp =
    "Instants are Japan Standard Time: a date and a time as two words (2024-01-05 09:00:00),\n"
    "a date alone (00:00:00), ISO 8601 (2024-01-05T09:00:00; seconds may be left out), ISO 8601\n"
    "in universal time or with an offset (2024-01-05T00:00:00Z, 2024-01-04T19:00:00-05:00), which\n"
    "is turned into Japan Standard Time, or now. Dates follow the Gregorian calendar (2100-02-29\n"
    "is refused). korvel-cli computes 1583-01-01 00:00:00 to 32767-12-31 23:59:59.\n";

constexpr const char* kConventionsHelp =
    "Options take their value as --opt VALUE or --opt=VALUE; -- ends the options.\n";

constexpr const char* kExitHelp =
    "Exit status: 0 a complete result; 1 a failure while running (a file, standard output,\n"
    "a search that finds nothing, the end of the range korvel-cli computes); 2 a usage or\n"
    "input error. Messages go to standard error, one line each.\n";

constexpr const char* kListsHelp =
    "FROM and TO of the lists (phases, riseset, terms, koyomi, apsides) are instants or periods\n"
    "of Japan Standard Time, read the same way by every list:\n"
    "                    alone                as FROM      as TO: phases,        as TO: riseset,\n"
    "                                                      terms, apsides        koyomi\n"
    "  2027              the year             its start    its end               its last day\n"
    "  2027-01           the month            its start    its end               its last day\n"
    "  today, tomorrow,  the day              its start    its end               that day\n"
    "  yesterday\n"
    "  2027-01-05        riseset: that day;   00:00:00     00:00:00, left out    that day\n"
    "                    else a year from it\n"
    "  an instant, now   as its date          itself       itself, left out      its day\n"
    "Lists of instants hold FROM <= instant < TO; lists of days hold every day from FROM to TO.\n";

constexpr const char* kInstantOnlyHelp =
    "A period (2027, 2027-01, today, tomorrow, yesterday) is refused: this command takes one\n"
    "instant.\n";

constexpr const char* kPlaceHelp =
    "Places: a prefecture or its capital, in Japanese or in Latin letters (東京, 東京都, tokyo,\n"
    "大阪府, 大阪, osaka, 札幌, sapporo, hokkaido; tokyo is the almanac's Tokyo, the former Tokyo\n"
    "Observatory at Azabudai, and shinjuku the Tokyo Metropolitan Government), or LAT,LON with\n"
    "an optional ,NAME: decimal degrees, north and east positive or with N/S and E/W after the\n"
    "number (35.6581,139.7414 or 43.06N,141.35E,札幌). Default: tokyo.\n";

constexpr const char* kGeneralUsage =
    "usage: korvel-cli COMMAND INSTANT [OPTIONS]\n"
    "       korvel-cli COMMAND FROM [TO] [OPTIONS]\n"
    "       korvel-cli COMMAND --help\n"
    "       korvel-cli --help | --version\n"
    "\n"
    "Commands:\n";

// "calc, table, ... or apsides".
std::string commandNames() {
  std::string names;
  const std::size_t count = std::size(kCommands);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) names += i + 1 == count ? " or " : ", ";
    names += kCommands[i]->name;
  }
  return names;
}

std::string commandHelp(const Command& c) {
  std::string help = c.help;
  help += kInstantsHelp;
  help += "\n";
  help += c.operands == Operands::Instant ? kInstantOnlyHelp : kListsHelp;
  help += "\n";
  if (c.takesPlace) {
    help += kPlaceHelp;
    help += "\n";
  }
  help += kConventionsHelp;
  help += "\n";
  help += kExitHelp;
  return help;
}

std::string generalHelp() {
  std::string help = kGeneralUsage;
  for (const Command* c : kCommands) {
    std::string name = c->name;
    name.resize(std::max<std::size_t>(name.size() + (name.size() < 7 ? 1 : 2), 7), ' ');
    help += "  ";
    help += name;
    help += c->summary;
    help += "\n";
  }
  help += "\n";
  help += kInstantsHelp;
  help += "\n";
  help += kListsHelp;
  help += "\n";
  help += kConventionsHelp;
  help += "\n";
  help += kExitHelp;
  return help;
}

int dispatch(const std::vector<std::string>& args, std::FILE* out) {
  if (args.empty()) throw UsageError("a command is needed: " + commandNames() + " (see korvel-cli --help)");
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    if (args[0] == "help" && args.size() > 1) {
      const Command* c = commandNamed(args[1]);
      if (!c) throw UsageError("unknown command: \"" + args[1] + "\" (" + commandNames() + ")");
      print(out, commandHelp(*c));
      return kExitDone;
    }
    print(out, generalHelp());
    return kExitDone;
  }
  if (args[0] == "--version") {
    print(out, "korvel-cli " KORVEL_VERSION "\n");
    return kExitDone;
  }
  const Command* c = commandNamed(args[0]);
  if (!c) throw UsageError("unknown command: \"" + args[0] + "\" (" + commandNames() + "; see korvel-cli --help)");
  const CommandLine line = parseCommandLine(args, 1, optionSpecs(*c));
  if (line.help) {
    print(out, commandHelp(*c));
    return kExitDone;
  }
  // The present, read once: now, today, tomorrow and yesterday agree.
  return c->run(readRequest(*c, line, core::japanStandardTimeNow()), out);
}

}  // namespace

const Command* commandNamed(const std::string& name) {
  for (const Command* c : kCommands)
    if (name == c->name) return c;
  return nullptr;
}

int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  int status = kExitFailure;
  std::string message;
  try {
    return dispatch(args, out);
  } catch (const UsageError& e) {
    status = kExitUsage;
    message = e.what();
  } catch (const RunFailure& e) {
    message = e.what();
  } catch (const std::bad_alloc&) {
    message = "out of memory";
  } catch (const std::exception& e) {
    message = std::string("internal error: ") + e.what();
  }
  // A message must stay one line, whatever the input put into it.
  for (char& c : message)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(err, "korvel-cli: %s\n", message.c_str());
  std::fflush(err);
  return status;
}

}  // namespace korvel::cli
