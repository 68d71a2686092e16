#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  // A file grown past the size limit (ulimit -f) is a write error to report,
  // with the unfinished file removed, not a signal that ends the process
  // without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  return korvel::cli::run(args, stdout, stderr);
}
