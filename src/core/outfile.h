// The output file: lines in Shift-JIS (code page 932), each ended by CR LF,
// each handed to the system as it is written so that a failure shows at
// once. A line that cannot be written whole is taken back, so the file
// keeps exactly the complete lines before it.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::core {

// A converter from UTF-8 to code page 932, opened once for many lines.
// Characters without a code become "?".
class Cp932Converter {
 public:
  Cp932Converter();
  Cp932Converter(const Cp932Converter&) = delete;
  Cp932Converter& operator=(const Cp932Converter&) = delete;
  ~Cp932Converter();

  // False when the system has no converter for code page 932.
  bool ok() const { return cd_ != nullptr; }
  // The converted text; the text unchanged when !ok().
  std::string convert(const std::string& utf8);

 private:
  void* cd_ = nullptr;
};

// UTF-8 to code page 932 (the text unchanged when there is no converter).
std::string toCp932(const std::string& utf8);

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { close(); }

  // Creates (or replaces) the file and holds an exclusive lock on it
  // (flock) until it is closed, so that two runs never write one file. On
  // failure `reason` says why, in Japanese; a file another run holds is
  // left as it is.
  bool open(const std::string& path, std::string& reason);
  // The last open found the file locked by another run.
  bool heldElsewhere() const { return heldElsewhere_; }
  // Writes one line (UTF-8 text, without its line end).
  bool writeLine(const std::string& line, std::string& reason);
  // Closes the file; false with a reason when the last data could not be written.
  bool close(std::string& reason);
  void close() {
    std::string ignored;
    close(ignored);
  }
  bool isOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
  Cp932Converter converter_;  // one for every line of the file
  bool heldElsewhere_ = false;
};

// The lock a run holds on the file it writes for as long as it writes it:
// an exclusive flock on an open descriptor, taken without waiting. Every
// writer of result files (the window's output file, korvel-cli's --output)
// takes it, so that none writes into or replaces a file another is writing.
enum class WriteLock {
  Taken,
  HeldElsewhere,
  NotKept,  // the file system keeps no locks: written as without them
};
WriteLock takeWriteLock(int fd);

// A Japanese description of an errno value.
std::string describeError(int error);

// The folder of a path ("." for a bare name, "/" for a name at the root)
// and its last name.
std::string folderOf(const std::string& path);
std::string baseOf(const std::string& path);
// The path a symbolic link leads to, a relative target taken from the
// link's own folder; false with errno set when it cannot be read.
bool followLink(const std::string& link, std::string& target);

}  // namespace korvel::core
