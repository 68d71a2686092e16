// korvel-cli's argument handling: any command line, one argument per line
// of the input, run in-process as the tool runs it.
//
// Whatever the arguments, the run ends with a status of 0, 1 or 2, and a
// failure says why on the error stream. The files a run may write stay in a
// folder of the fuzzer's own: '/' in any argument becomes '_', and the file
// of the output option (in any spelling: --output, --o..., -o) is put in that
// folder, which is emptied after every run. Row counts are kept small, and
// the spans of phases, riseset, koyomi and terms short, so that one input
// takes milliseconds.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/cli.h"
#include "cli/command.h"
#include "core/jst_clock.h"

namespace {

std::string folder;
std::FILE* out = nullptr;
std::FILE* err = nullptr;

void removeFolder() {
  if (folder.empty()) return;
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") unlink((folder + "/" + name).c_str());
    }
    closedir(d);
  }
  rmdir(folder.c_str());
}

void emptyFolder() {
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") unlink((folder + "/" + name).c_str());
    }
    closedir(d);
  }
}

// A file name (no '/' left in it) made a path in the folder. "-" too: a
// tool that took it for a file name would otherwise write beside the fuzzer.
std::string inFolder(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return folder + "/_" + name;
  return folder + "/" + name;
}

void reset(std::FILE* f) {
  std::rewind(f);
  if (ftruncate(fileno(f), 0) != 0) std::abort();
}

// A whole number above `limit` (as the count of rows) becomes `limit`.
void cap(std::string& value, long long limit) {
  char* end = nullptr;
  const long long v = std::strtoll(value.c_str(), &end, 10);
  if (end != value.c_str() && v > limit) value = std::to_string(limit);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/korvel-fuzz-cli.XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  folder = pattern;
  std::atexit(removeFolder);
  out = std::tmpfile();
  err = std::tmpfile();
  if (!out || !err) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n')
      args.emplace_back();
    else if (c == '\0')
      return -1;  // no argument of a real command line holds one
    else
      args.back().push_back(c == '/' ? '_' : c);
  }
  if (size == 0) args.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string& a = args[i];
    const bool longOption = a.rfind("--", 0) == 0;
    // The row count, however it is spelt (--count, --c..., --count=N).
    if (a.rfind("--c", 0) == 0) {
      const std::size_t eq = a.find('=');
      if (eq != std::string::npos) {
        std::string v = a.substr(eq + 1);
        cap(v, 40);
        a = a.substr(0, eq + 1) + v;
      } else if (i + 1 < args.size()) {
        cap(args[i + 1], 40);
      }
    }
    // The output file: --output FILE, --output=FILE, abbreviations, -o FILE, -oFILE.
    if (a.rfind("--o", 0) == 0 || (!longOption && a.rfind("-o", 0) == 0)) {
      const std::size_t eq = longOption ? a.find('=') : (a.size() > 2 ? 1 : std::string::npos);
      if (eq != std::string::npos)
        a = a.substr(0, eq + 1) + inFolder(a.substr(eq + 1));
      else if (i + 1 < args.size())
        args[i + 1] = inFolder(args[i + 1]);
    }
  }

  // Spans longer than a year and a month (a century of rise and set times,
  // of calendar days, a millennium of terms) take seconds for one input; the
  // same code runs on shorter ones (a count is capped above).
  if (const korvel::cli::Command* c = args.empty() ? nullptr : korvel::cli::commandNamed(args[0]);
      c && c->operands != korvel::cli::Operands::Instant) {
    try {
      // The span exactly as the command reads it, periods and options included.
      const korvel::cli::Request r = korvel::cli::parseRequest(*c, args, 1, korvel::core::japanStandardTimeNow());
      if (korvel::cli::secondsOf(r.span.computedTo()) - korvel::cli::secondsOf(r.span.from) > 400LL * 86400) return -1;
    } catch (const std::exception&) {
      // Refused with its message: quick.
    }
  }

  reset(out);
  reset(err);
  const int status = korvel::cli::run(args, out, err);
  std::fflush(err);
  const long said = std::ftell(err);
  emptyFolder();
  if (status < 0 || status > 2) {
    std::fprintf(stderr, "exit status %d\n", status);
    std::abort();
  }
  if (status != 0 && said <= 0) {
    std::fprintf(stderr, "exit status %d without a message\n", status);
    std::abort();
  }
  return 0;
}
