// Writes the principal phases of one year as an iCalendar file and as JSON,
// then has a real iCalendar parser (Python's icalendar) compare the two.
// Exit 77 (a skipped test) when python3 or the icalendar module is missing.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/phases_format.h"
#include "core/phases.h"

namespace {

constexpr int kSkip = 77;

bool writeFile(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: phases-ics-check SCRIPT DIRECTORY YEAR\n");
    return 2;
  }
  const std::string script = argv[1];
  const std::string dir = argv[2];
  const int year = std::atoi(argv[3]);
  const auto phases = korvel::core::phasesBetween({year, 1, 1, 0, 0, 0}, {year + 1, 1, 1, 0, 0, 0});
  const std::string ics = dir + "/phases.ics";
  const std::string json = dir + "/phases.json";
  // A fixed stamp keeps the file the same from run to run.
  if (!writeFile(ics, korvel::cli::phasesIcs(phases, 1767225600)) ||
      !writeFile(json, korvel::cli::phasesJson(phases))) {
    std::fprintf(stderr, "cannot write into %s: %s\n", dir.c_str(), std::strerror(errno));
    return 2;
  }
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    std::vector<char*> args = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                               const_cast<char*>(ics.c_str()), const_cast<char*>(json.c_str()), nullptr};
    execvp("python3", args.data());
    std::fprintf(stderr, "skipped: python3 not found (%s)\n", std::strerror(errno));
    _exit(kSkip);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return 2;
  return WEXITSTATUS(status);
}
