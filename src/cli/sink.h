// Where a command's result goes: standard output, or a file that is
// replaced only by a complete result.
//
// A regular file (a symbolic link is followed to its target) is replaced by
// a new file made in the same folder: unnamed where the system allows it
// (O_TMPFILE), so that no way of ending the process can leave it behind, and
// given a unique name only at the end, just before it is renamed over the
// target; elsewhere a temporary file of a unique name, created exclusively.
// The new file gets the old file's mode; it is put in place once everything
// is written and synced, so the target holds the old content or the whole
// new one, never a mix, also when several runs write the same file at once.
// The folder is held open from the start, so a folder renamed meanwhile
// still receives the file. Signals that end the process remove a named
// temporary file first. A file this user may not write (a write-protected
// one, for anyone but the superuser) is refused, as the shell's ">" refuses
// it.
//
// A file that another calculation is writing (the window's output file
// holds an exclusive flock while its run lasts) is not replaced: the run
// fails and that calculation's lines stay. The file replaced is locked the
// same way while this run writes its replacement, so the window does not
// start writing into a file about to be replaced.
//
// A target that is not a regular file (a FIFO, a device) is written in
// place; so is one of the process's own descriptors (/dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N, also through links), through the
// descriptor itself, keeping its offset and its append mode.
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
  // Without finish(), the new file is removed and the target is left as it was.
  ~OutputSink();

  void write(std::string_view bytes);
  // Flushes and, for a file, puts it in place. Throws RunFailure.
  void finish();
  // Ends a list cut short by the end of the range korvel-cli computes:
  // complete as a document, it still goes out where it went out as it was
  // found (standard output, a descriptor, a FIFO), while a file is left as it
  // was. Then throws RunFailure(`why`).
  [[noreturn]] void finishCutShort(const std::string& why);

  // True when what is written goes out at once (standard output, a
  // descriptor, a FIFO, a device) rather than into a file replaced at the end.
  bool inPlace() const { return dirFd_ < 0; }

 private:
  [[noreturn]] void fail(int error);
  void discard();
  void openInPlace(int fd, std::FILE* out);
  void createTemporary(const std::string& folder);
  void flushBuffer();

  std::FILE* stream_ = nullptr;  // standard output, written through its stream
  int fd_ = -1;                  // or a descriptor of the sink's own
  bool open_ = false;            // until finished or discarded
  std::string buffer_;           // written to fd_ in large pieces
  std::string name_;             // how messages name the output
  int dirFd_ = -1;               // the folder of the file replaced, held open
  std::string base_;             // the file's name in that folder
  std::string tempName_;         // a named temporary file in that folder, while it exists
  int lockFd_ = -1;              // the file replaced, locked until its replacement is in place
  bool handlersSet_ = false;
};

}  // namespace korvel::cli
