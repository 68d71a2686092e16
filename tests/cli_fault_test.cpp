// Failures the system rarely gives, made on demand: this program replaces
// iconv_open, write and ftruncate with versions that fail when a test asks.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/outfile.h"
#include "support.h"

namespace {

bool gNoConverter = false;      // iconv_open fails
bool gWriteHalfThenFail = false;  // a write writes half, the next one fails
bool gTruncateFails = false;    // ftruncate fails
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

namespace korvel::test {

namespace {

namespace fs = std::filesystem;

struct Faults : ::testing::Test {
  Faults() {
    dir = fs::temp_directory_path() / ("korvel-cli-fault-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  ~Faults() override {
    gNoConverter = gWriteHalfThenFail = gTruncateFails = false;
    gWrites = 0;
    fs::remove_all(dir);
  }
  int run(const std::vector<std::string>& args) {
    std::FILE* outFile = std::tmpfile();
    std::FILE* errFile = std::tmpfile();
    const int status = cli::run(args, outFile, errFile);
    out = drain(outFile);
    err = drain(errFile);
    return status;
  }
  static std::string drain(std::FILE* f) {
    std::rewind(f);
    std::string s;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    std::fclose(f);
    return s;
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

}  // namespace korvel::test
