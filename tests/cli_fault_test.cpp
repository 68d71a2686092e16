// Failures the system rarely gives, made on demand: this program replaces
// iconv_open, write, ftruncate, fsync, linkat and openat with versions that
// fail when a test asks.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/cli.h"
#include "cli/sink.h"
#include "cli_run.h"
#include "core/outfile.h"
#include "support.h"

namespace {

bool gNoConverter = false;      // iconv_open fails
bool gWriteHalfThenFail = false;  // a write writes half, the next one fails
bool gTruncateFails = false;    // ftruncate fails
bool gFsyncFails = false;       // fsync fails
bool gLinkFails = false;        // linkat fails
bool gNoUnnamedFiles = false;   // openat refuses O_TMPFILE, as some file systems do
int gWrites = 0;

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" iconv_t iconv_open(const char* to, const char* from) {
  if (gNoConverter) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
  }
  return real<iconv_t (*)(const char*, const char*)>("iconv_open")(to, from);
}

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
  if (gWriteHalfThenFail && fd > 2) {
    if (gWrites++ > 0) {
      errno = ENOSPC;
      return -1;
    }
    n = n / 2;
  }
  return real<ssize_t (*)(int, const void*, size_t)>("write")(fd, buf, n);
}

extern "C" int ftruncate(int fd, off_t length) noexcept {
  if (gTruncateFails) {
    errno = EIO;
    return -1;
  }
  return real<int (*)(int, off_t)>("ftruncate")(fd, length);
}

extern "C" int fsync(int fd) {
  if (gFsyncFails) {
    errno = EIO;
    return -1;
  }
  return real<int (*)(int)>("fsync")(fd);
}

extern "C" int linkat(int from, const char* fromPath, int to, const char* toPath, int flags) noexcept {
  if (gLinkFails) {
    errno = ENOSPC;
    return -1;
  }
  return real<int (*)(int, const char*, int, const char*, int)>("linkat")(from, fromPath, to, toPath, flags);
}

namespace {

int openatFaulty(const char* realName, int dir, const char* path, int flags, mode_t mode) {
  if (gNoUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return real<int (*)(int, const char*, int, ...)>(realName)(dir, path, flags, mode);
}

}  // namespace

extern "C" int openat(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
  va_end(args);
  return openatFaulty("openat", dir, path, flags, mode);
}

extern "C" int openat64(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
  va_end(args);
  return openatFaulty("openat64", dir, path, flags, mode);
}

namespace korvel::test {

namespace {

namespace fs = std::filesystem;

struct Faults : ::testing::Test {
  Faults() {
    dir = fs::temp_directory_path() / ("korvel-cli-fault-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  ~Faults() override {
    gNoConverter = gWriteHalfThenFail = gTruncateFails = gFsyncFails = gLinkFails = gNoUnnamedFiles = false;
    gWrites = 0;
    fs::remove_all(dir);
  }
  int run(const std::vector<std::string>& args) {
    CliRun r = runCli(args);
    out = std::move(r.out);
    err = std::move(r.err);
    return r.status;
  }
  fs::path dir;
  std::string out;
  std::string err;
};

}  // namespace

// Without a CP932 converter the table is not quietly written in UTF-8.
TEST_F(Faults, AMissingShiftJisConverterIsAFailure) {
  gNoConverter = true;
  const std::string path = (dir / "moon.csv").string();
  std::ofstream(path) << "old table\n";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"table", "2024-07-05"},
           {"table", "2024-07-05", "--format", "tsv", "--encoding", "cp932"},
           {"table", "2024-07-05", "--format", "list", "--encoding", "cp932"},
           {"table", "2024-07-05", "--output", path}}) {
    SCOPED_TRACE(args.back());
    EXPECT_EQ(run(args), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err,
              "korvel-cli: cannot convert to CP932 (Shift-JIS): the system has no converter for it; --encoding "
              "utf-8 writes UTF-8\n");
  }
  EXPECT_EQ(readAll(path), "old table\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  // UTF-8 needs no converter.
  EXPECT_EQ(run({"table", "2024-07-05", "--encoding", "utf-8", "--count", "2"}), 0);
  EXPECT_EQ(run({"table", "2024-07-05", "--format", "list", "--count", "2"}), 0);
}

// The window's output file takes back the part of a line a failing write
// left; when that fails too, the message says so.
TEST_F(Faults, ALineThatCannotBeTakenBackIsReported) {
  for (bool truncateFails : {false, true}) {
    SCOPED_TRACE(truncateFails);
    const std::string path = (dir / "moon.csv").string();
    core::OutputFile file;
    std::string reason;
    ASSERT_TRUE(file.open(path, reason));
    ASSERT_TRUE(file.writeLine("first", reason));
    gWrites = 0;
    gWriteHalfThenFail = true;
    gTruncateFails = truncateFails;
    EXPECT_FALSE(file.writeLine("second line", reason));
    gWriteHalfThenFail = gTruncateFails = false;
    file.close();
    EXPECT_NE(reason.find("ディスクの空きが足りません"), std::string::npos);
    if (truncateFails) {
      EXPECT_NE(reason.find("書きかけの行を取り消せませんでした（入出力エラーが起きました）"), std::string::npos);
      EXPECT_EQ(readAll(path), "first\r\nsecond");
    } else {
      EXPECT_EQ(reason.find("書きかけ"), std::string::npos);
      EXPECT_EQ(readAll(path), "first\r\n");
    }
  }
}

// Whatever fails on the way to the new file (a write, the sync, the link
// that names the unnamed file) fails the run with its reason and leaves
// the old file and nothing else; so it does where the file system has no
// unnamed files and a named temporary file stands in.
TEST_F(Faults, AFileThatCannotBeCompletedLeavesTheOldOne) {
  struct Case {
    const char* what;
    bool* fault;
    bool unnamed;
    std::string why;  // empty: the table is written
  };
  bool none = false;
  const Case cases[] = {
      {"nothing", &none, true, ""},
      {"write", &gWriteHalfThenFail, true, "No space left on device"},
      {"fsync", &gFsyncFails, true, "Input/output error"},
      {"linkat", &gLinkFails, true, "No space left on device"},
      {"nothing, named", &none, false, ""},
      {"write, named", &gWriteHalfThenFail, false, "No space left on device"},
      {"fsync, named", &gFsyncFails, false, "Input/output error"},
  };
  const std::string path = (dir / "moon.csv").string();
  std::vector<std::string> args = {"table", "2024-07-05", "--unit", "hour", "--count", "2000"};
  ASSERT_EQ(run(args), 0);
  const std::string whole = out;
  args.insert(args.end(), {"--output", path});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(path) << "old table\n";
    gWrites = 0;
    gNoUnnamedFiles = !c.unnamed;
    *c.fault = true;
    const int status = run(args);
    *c.fault = false;
    gNoUnnamedFiles = false;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    if (c.why.empty()) {
      EXPECT_EQ(status, 0) << err;
      EXPECT_EQ(readAll(path), whole);
    } else {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(err, "korvel-cli: cannot write " + path + ": " + c.why + "\n");
      EXPECT_EQ(readAll(path), "old table\n");
    }
  }
}

// A file the window is writing is not replaced: the run fails and the
// window's lines stay, whether the window began before the run or while it
// ran; while a run replaces a file, the window cannot begin on it.
TEST_F(Faults, AFileTheWindowIsWritingIsNotReplaced) {
  const std::string path = (dir / "moon.csv").string();
  std::string reason;
  {
    core::OutputFile window;
    ASSERT_TRUE(window.open(path, reason));
    ASSERT_TRUE(window.writeLine("first", reason));
    EXPECT_EQ(run({"table", "2024-07-05", "--count", "2", "--output", path}), 1);
    EXPECT_EQ(err, "korvel-cli: cannot write " + path + ": another calculation is writing it\n");
    ASSERT_TRUE(window.writeLine("second", reason));
    window.close();
    EXPECT_EQ(readAll(path), "first\r\nsecond\r\n");
  }
  fs::remove(path);
  {
    cli::OutputSink sink(stdout, path);
    sink.write("table\n");
    core::OutputFile window;
    ASSERT_TRUE(window.open(path, reason));
    ASSERT_TRUE(window.writeLine("first", reason));
    EXPECT_THROW(sink.finish(), cli::RunFailure);
    window.close();
    EXPECT_EQ(readAll(path), "first\r\n");
  }
  {
    cli::OutputSink sink(stdout, path);
    core::OutputFile window;
    EXPECT_FALSE(window.open(path, reason));
    EXPECT_NE(reason.find("他の推算が書き込み中です"), std::string::npos);
    sink.write("table\n");
    sink.finish();
    EXPECT_EQ(readAll(path), "table\n");
    EXPECT_TRUE(window.open(path, reason)) << reason;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace korvel::test
