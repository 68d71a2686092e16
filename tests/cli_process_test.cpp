// korvel-cli as a process: what only a real process shows (signals, runs at
// the same time, FIFOs, a full standard output, a limit on the file size).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli.h"
#include "support.h"

namespace korvel::test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The same command run in this process, for the expected output.
std::string expectedOutput(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  EXPECT_EQ(cli::run(args, out, err), 0);
  std::rewind(out);
  std::string s;
  char buf[65536];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) s.append(buf, n);
  std::fclose(out);
  std::fclose(err);
  return s;
}

// One korvel-cli process, its standard output and error going to files.
class Process {
 public:
  Process(const std::vector<std::string>& args, const std::string& outPath, const std::string& errPath,
          const std::function<void()>& inChild = {}) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    // The child starts with the signals as a shell would leave them.
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) std::signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
    if (inChild) inChild();
    std::vector<char*> argv;
    std::string program = KORVEL_CLI_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }

  pid_t pid() const { return pid_; }
  bool running() {
    if (waited_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    waited_ = true;
    status_ = status;
    return false;
  }
  // The raw wait status.
  int wait() {
    if (!waited_) {
      while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
      }
      waited_ = true;
    }
    return status_;
  }
  int exitStatus() {
    const int s = wait();
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  int status_ = 0;
};

const std::vector<std::string> kLongTable = {"table", "2024-01-01", "--unit", "second", "--count", "1000000"};

}  // namespace

// Every write to standard output is checked: a full device is a failure
// with its message, also for the help and the version.
TEST(CliProcess, AFullStandardOutputIsAFailure) {
  TempDir dir("korvel-cli-proc");
  const std::vector<std::vector<std::string>> cases = {
      {"calc", "2024-07-05", "08:09:03"},
      {"calc", "2024-07-05", "--json"},
      {"table", "2024-07-05"},
      {"table", "2024-07-05", "--format", "json", "--count", "3"},
      {"--help"},
      {"--version"},
      {"table", "--help"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0] + " " + args.back());
    Process p(args, "/dev/full", dir / "err");
    EXPECT_EQ(p.exitStatus(), 1);
    EXPECT_EQ(readAll(dir / "err"), "korvel-cli: cannot write to standard output: No space left on device\n");
  }
  Process toFile({"table", "2024-07-05", "--output", "/dev/full"}, dir / "out", dir / "err");
  EXPECT_EQ(toFile.exitStatus(), 1);
  EXPECT_EQ(readAll(dir / "err"), "korvel-cli: cannot write /dev/full: No space left on device\n");
}

// A device or a FIFO named as the output is written, never replaced.
TEST(CliProcess, DevicesAndFifosAreWrittenInPlace) {
  TempDir dir("korvel-cli-proc");
  Process null({"table", "2024-07-05", "08:09:03", "--output", "/dev/null"}, dir / "out", dir / "err");
  EXPECT_EQ(null.exitStatus(), 0) << readAll(dir / "err");
  struct stat st {};
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));

  const std::string pipe = dir / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opened without waiting, so that a writer that never comes cannot hang the test.
  const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  Process writer({"table", "2024-07-05", "08:09:03", "--output", pipe}, dir / "out", dir / "err");
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  for (bool done = false; !done && std::chrono::steady_clock::now() < deadline;) {
    done = !writer.running();
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) got.append(buf, static_cast<std::size_t>(n));
    if (!done) std::this_thread::sleep_for(5ms);
  }
  ::close(fd);
  EXPECT_EQ(writer.exitStatus(), 0) << readAll(dir / "err");
  EXPECT_EQ(got, fixture("moon31.csv"));
  ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// SIGINT, SIGTERM and SIGHUP end the run as they would, but remove the
// temporary file first; the old file is untouched.
TEST(CliProcess, SignalsRemoveTheTemporaryFile) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    TempDir dir("korvel-cli-proc");
    TempDir logs;
    writeAll(dir / "moon.csv", "old table\n");
    std::vector<std::string> args = kLongTable;
    args.insert(args.end(), {"--output", dir / "moon.csv"});
    Process p(args, logs / "out", logs / "err");
    // Wait until the new table is being written beside the old one.
    bool writing = false;
    for (int i = 0; i < 2000 && !writing && p.running(); ++i) {
      for (const std::string& name : dir.names())
        if (name != "moon.csv" && fs::file_size(dir / name) > 0) writing = true;
      if (!writing) std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(writing);
    ASSERT_EQ(::kill(p.pid(), sig), 0);
    const int status = p.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_EQ(dir.names(), std::vector<std::string>{"moon.csv"});
    EXPECT_EQ(readAll(dir / "moon.csv"), "old table\n");
  }
}

// A hang-up ignored by the caller (nohup) stays ignored.
TEST(CliProcess, AnIgnoredHangUpStaysIgnored) {
  TempDir dir("korvel-cli-proc");
  TempDir logs;
  std::vector<std::string> args = kLongTable;
  args.insert(args.end(), {"--output", dir / "moon.csv"});
  Process p(args, logs / "out", logs / "err", [] { std::signal(SIGHUP, SIG_IGN); });
  while (p.running() && dir.names().empty()) std::this_thread::sleep_for(5ms);
  ASSERT_EQ(::kill(p.pid(), SIGHUP), 0);
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(p.running());
  ASSERT_EQ(::kill(p.pid(), SIGTERM), 0);
  const int status = p.wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_TRUE(dir.names().empty());
}

// Two runs into one file at the same time: each writes its own temporary
// file, and the file ends as one whole table, never a mix.
TEST(CliProcess, RunsAtTheSameTimeEachLeaveOneWholeTable) {
  TempDir dir("korvel-cli-proc");
  TempDir logs;
  const std::vector<std::string> csv = {"table", "2024-01-01", "--unit", "minute", "--count", "50000"};
  std::vector<std::string> tsv = csv;
  tsv.insert(tsv.end(), {"--format", "tsv"});
  const std::string wholeCsv = expectedOutput(csv);
  const std::string wholeTsv = expectedOutput(tsv);
  std::vector<std::string> a = csv;
  std::vector<std::string> b = tsv;
  a.insert(a.end(), {"--output", dir / "moon.txt"});
  b.insert(b.end(), {"--output", dir / "moon.txt"});
  Process first(a, logs / "out1", logs / "err1");
  Process second(b, logs / "out2", logs / "err2");
  EXPECT_EQ(first.exitStatus(), 0) << readAll(logs / "err1");
  EXPECT_EQ(second.exitStatus(), 0) << readAll(logs / "err2");
  const std::string result = readAll(dir / "moon.txt");
  EXPECT_TRUE(result == wholeCsv || result == wholeTsv) << result.size();
  EXPECT_EQ(dir.names(), std::vector<std::string>{"moon.txt"});
}

// A write that fails (here the file-size limit) leaves the old file and no
// temporary file behind.
TEST(CliProcess, AFailedWriteLeavesNoTemporaryFile) {
  TempDir dir("korvel-cli-proc");
  TempDir logs;
  writeAll(dir / "moon.csv", "old table\n");
  Process p({"table", "2024-07-05", "--count", "1000", "--output", dir / "moon.csv"}, logs / "out", logs / "err", [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8192, 8192};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(p.exitStatus(), 1);
  EXPECT_EQ(readAll(logs / "err"), "korvel-cli: cannot write " + (dir / "moon.csv") + ": File too large\n");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"moon.csv"});
  EXPECT_EQ(readAll(dir / "moon.csv"), "old table\n");
}

}  // namespace korvel::test
