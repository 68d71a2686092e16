// korvel-cli as a process: what only a real process shows (signals, runs at
// the same time, FIFOs, a full standard output, a limit on the file size).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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

// What the process has written so far into a file of the folder (named or
// unnamed) that it holds: 0 while it holds none or nothing is written yet.
off_t bytesWrittenInto(pid_t pid, std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code ec;
  off_t most = 0;
  for (const auto& e : fs::directory_iterator(fds, ec)) {
    std::error_code ec2;
    const fs::path target = fs::read_symlink(e.path(), ec2);
    if (ec2 || target.string().rfind(folder + "/", 0) != 0) continue;
    struct stat st {};
    if (::stat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) most = std::max(most, st.st_size);
  }
  return most;
}

// True while the process holds a file of the folder with something written
// to it: the new table is being written.
bool writingInto(pid_t pid, const std::string& folder) { return bytesWrittenInto(pid, folder) > 0; }

// Waits until the process writes into the folder; false when it ended first.
bool waitUntilWriting(Process& p, const std::string& folder) {
  for (int i = 0; i < 4000; ++i) {
    if (writingInto(p.pid(), folder)) return true;
    if (!p.running()) return false;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// A character device of the kind given (1,3 a null device, 1,7 a full one)
// made in a test's own folder: the tests never write to the system's
// devices. Only the superuser may make one.
std::optional<std::string> makeDevice(const TempDir& dir, const std::string& name, unsigned minor) {
  const std::string path = dir / name;
  if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) return std::nullopt;
  return path;
}

}  // namespace

// Every write to standard output is checked: a full device is a failure
// with its message, also for the help and the version.
TEST(CliProcess, AFullStandardOutputIsAFailure) {
  TempDir dir;
  const auto full = makeDevice(dir, "full", 7);
  if (!full) GTEST_SKIP() << "making a device needs the superuser (mknod: " << std::strerror(errno) << ")";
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
    Process p(args, *full, dir / "err");
    EXPECT_EQ(p.exitStatus(), 1);
    EXPECT_EQ(readAll(dir / "err"), "korvel-cli: cannot write to standard output: No space left on device\n");
  }
  Process toFile({"table", "2024-07-05", "--output", *full}, dir / "out", dir / "err");
  EXPECT_EQ(toFile.exitStatus(), 1);
  EXPECT_EQ(readAll(dir / "err"), "korvel-cli: cannot write " + *full + ": No space left on device\n");
  struct stat st {};
  ASSERT_EQ(::lstat(full->c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A device or a FIFO named as the output is written, never replaced.
TEST(CliProcess, DevicesAreWrittenInPlace) {
  TempDir dir;
  const auto null = makeDevice(dir, "null", 3);
  if (!null) GTEST_SKIP() << "making a device needs the superuser (mknod: " << std::strerror(errno) << ")";
  Process p({"table", "2024-07-05", "08:09:03", "--output", *null}, dir / "out", dir / "err");
  EXPECT_EQ(p.exitStatus(), 0) << readAll(dir / "err");
  struct stat st {};
  ASSERT_EQ(::lstat(null->c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"err", "null", "out"}));
}

TEST(CliProcess, FifosAreWrittenInPlace) {
  TempDir dir;
  struct stat st {};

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

// Signals end the run as they would, and no new file is left behind, not
// even by SIGKILL: the new table has no name until it is complete. The old
// file is untouched.
TEST(CliProcess, NoSignalLeavesANewFile) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGXCPU, SIGKILL}) {
    SCOPED_TRACE(strsignal(sig));
    TempDir dir;
    TempDir logs;
    writeAll(dir / "moon.csv", "old table\n");
    std::vector<std::string> args = kLongTable;
    args.insert(args.end(), {"--output", dir / "moon.csv"});
    Process p(args, logs / "out", logs / "err", [] {
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
    });
    ASSERT_TRUE(waitUntilWriting(p, dir / ""));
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
  ASSERT_TRUE(waitUntilWriting(p, dir / ""));
  ASSERT_EQ(::kill(p.pid(), SIGHUP), 0);
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(p.running());
  ASSERT_EQ(::kill(p.pid(), SIGTERM), 0);
  const int status = p.wait();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_TRUE(dir.names().empty());
}

// The folder held from the start receives the file even when it is renamed
// during the run; nothing is left anywhere else. Every command opens its
// output before it computes and writes as it computes.
TEST(CliProcess, AFolderRenamedDuringTheRunGetsTheWholeFile) {
  struct Case {
    std::vector<std::string> args;
    long lines;
  } const cases[] = {
      {{"table", "2024-01-01", "--unit", "second", "--count", "200000"}, 200002},
      {{"riseset", "1950-01-01", "2049-12-31", "--sun", "--format", "csv"}, 36526},
      {{"koyomi", "1950-01-01", "2049-12-31", "--format", "csv"}, 36526},  // TO's day included
      {{"terms", "1583-01-01", "2582-01-01", "--format", "csv"}, 23977},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    TempDir dir;
    TempDir logs;
    fs::create_directory(dir / "before");
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--output", dir / "before/moon.csv"});
    Process p(args, logs / "out", logs / "err");
    ASSERT_TRUE(waitUntilWriting(p, dir / "before"));
    // Caught in the middle: the list goes out as it is computed.
    const off_t early = bytesWrittenInto(p.pid(), dir / "before");
    ASSERT_EQ(::rename((dir / "before").c_str(), (dir / "after").c_str()), 0);
    EXPECT_EQ(p.exitStatus(), 0) << readAll(logs / "err");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"after"});
    const std::string table = readAll(dir / "after/moon.csv");
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), c.lines);
    EXPECT_LT(early, static_cast<off_t>(table.size()) / 2);
    EXPECT_EQ(fs::directory_iterator(dir / "after")->path().filename(), "moon.csv");
  }
}

// One of the process's own descriptors named as the output is written
// through that descriptor: an appended log keeps its lines, a pipe gets
// the list, and nothing is created beside them.
TEST(CliProcess, OwnDescriptorsAreWrittenInPlace) {
  TempDir dir;
  TempDir logs;
  const std::vector<std::string> phases = {"phases", "2024-01-01", "--count", "2"};
  const std::string list = expectedOutput(phases);
  ASSERT_EQ(::symlink("/dev/stdout", (dir / "link").c_str()), 0);
  for (const std::string& name :
       {std::string("/dev/stdout"), std::string("/dev/fd/1"), std::string("/proc/self/fd/1"), dir / "link"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> args = phases;
    args.insert(args.end(), {"--output", name});
    // Appended to a log, as by ">>".
    writeAll(logs / "log", "keep\n");
    const std::string log = logs / "log";
    Process appended(args, logs / "out", logs / "err", [&log] {
      const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
      if (fd < 0 || ::dup2(fd, 1) < 0) ::_exit(126);
    });
    EXPECT_EQ(appended.exitStatus(), 0) << readAll(logs / "err");
    EXPECT_EQ(readAll(logs / "log"), "keep\n" + list);

    // Into a pipe.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    Process piped(args, logs / "out", logs / "err", [&ends] {
      if (::dup2(ends[1], 1) < 0) ::_exit(126);
      ::close(ends[0]);
      ::close(ends[1]);
    });
    ::close(ends[1]);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = ::read(ends[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    ::close(ends[0]);
    EXPECT_EQ(piped.exitStatus(), 0) << readAll(logs / "err");
    EXPECT_EQ(got, list);
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{"link"});
}

// A write-protected file is refused as the shell's ">" refuses it, and left
// as it was; the superuser keeps the right to replace it.
TEST(CliProcess, AWriteProtectedFileIsRefused) {
  TempDir dir;
  TempDir logs;
  const bool root = ::geteuid() == 0;
  // The superuser writes as an unprivileged user for the refusal.
  fs::permissions(dir / "", fs::perms::all);
  fs::permissions(logs / "", fs::perms::all);
  const std::string path = dir / "p.csv";
  writeAll(path, "old table\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  // The run goes on in a child of this process, which may not be able to
  // reach the program's file once it is no longer the superuser.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
    std::FILE* out = std::fopen((logs / "out").c_str(), "w");
    std::FILE* err = std::fopen((logs / "err").c_str(), "w");
    if (!out || !err) ::_exit(125);
    const int status = cli::run({"table", "2024-07-05", "--output", path}, out, err);
    std::fflush(out);
    std::fflush(err);
    ::_exit(status);
  }
  int wait = 0;
  ASSERT_EQ(::waitpid(child, &wait, 0), child);
  ASSERT_TRUE(WIFEXITED(wait));
  EXPECT_EQ(WEXITSTATUS(wait), 1);
  EXPECT_EQ(readAll(logs / "err"), "korvel-cli: cannot write " + path + ": it is write-protected\n");
  EXPECT_EQ(readAll(path), "old table\n");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"p.csv"});
  if (!root) GTEST_SKIP() << "the superuser's own right to replace it needs the superuser";
  Process asRoot({"table", "2024-07-05", "--output", path}, logs / "out", logs / "err");
  EXPECT_EQ(asRoot.exitStatus(), 0) << readAll(logs / "err");
  EXPECT_EQ(readAll(path), expectedOutput({"table", "2024-07-05"}));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(st.st_uid, 65534u);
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

// A write past the file-size limit (ulimit -f) is a write error, whether
// the caller ignores SIGXFSZ or not: its message, the old file kept, no
// new file left behind.
TEST(CliProcess, TheFileSizeLimitIsAWriteError) {
  for (bool ignored : {false, true}) {
    SCOPED_TRACE(ignored);
    TempDir dir;
    TempDir logs;
    writeAll(dir / "moon.csv", "old table\n");
    Process p({"table", "2024-07-05", "--count", "1000", "--output", dir / "moon.csv"}, logs / "out", logs / "err",
              [ignored] {
                if (ignored) std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{8192, 8192};
                ::setrlimit(RLIMIT_FSIZE, &limit);
              });
    EXPECT_EQ(p.exitStatus(), 1);
    EXPECT_EQ(readAll(logs / "err"), "korvel-cli: cannot write " + (dir / "moon.csv") + ": File too large\n");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"moon.csv"});
    EXPECT_EQ(readAll(dir / "moon.csv"), "old table\n");
  }
}

}  // namespace korvel::test
