// One korvel-cli command line run in the test's own process, its output and
// messages caught in temporary files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace korvel::test {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// The whole of a temporary file from its start; the file is closed.
inline std::string drain(std::FILE* f) {
  std::rewind(f);
  std::string s;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  std::fclose(f);
  return s;
}

inline CliRun runCli(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int status = cli::run(args, out, err);
  return {status, drain(out), drain(err)};
}

}  // namespace korvel::test
