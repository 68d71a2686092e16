// Where a command's result goes: standard output, or a file that is
// replaced only by a complete result.
//
// A regular file (a symbolic link is followed to its target) is written to a
// temporary file of a unique name in the same folder, created exclusively,
// given the old file's mode, and renamed over the target once everything is
// written and synced: the target holds the old content or the whole new one,
// never a mix, also when several runs write the same file at once. SIGINT,
// SIGTERM and SIGHUP remove the temporary file before the process ends. A
// target that is not a regular file (a FIFO, a device) is written in place.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace korvel::cli {

class OutputSink {
 public:
  // `path` "-" (or empty) is `out`, the standard output. Throws RunFailure
  // when the file cannot be made.
  OutputSink(std::FILE* out, const std::string& path);
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;
  // Without finish(), a temporary file is removed and the target is left as it was.
  ~OutputSink();

  void write(std::string_view bytes);
  // Flushes and, for a file, puts it in place. Throws RunFailure.
  void finish();

 private:
  [[noreturn]] void fail(int error);
  void discard();

  std::FILE* stream_ = nullptr;
  bool ownsStream_ = false;
  std::string name_;    // how messages name the output
  std::string target_;  // the file replaced, symbolic links followed
  std::string temp_;    // the temporary file, while it exists
  bool handlersSet_ = false;
};

}  // namespace korvel::cli
