#include "cli/sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "cli/args.h"
#include "core/outfile.h"

namespace korvel::cli {

namespace {

using core::baseOf;
using core::folderOf;

// The named temporary file of the one file being written, for the signal
// handler: its folder, held open, and its name there.
char gTempName[NAME_MAX + 1];
volatile std::sig_atomic_t gTempDir = -1;
volatile std::sig_atomic_t gTempSet = 0;

// The signals whose default action ends the process without a core dump of
// a fault of its own: each removes the named temporary file first.
constexpr int kSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                            SIGPIPE, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGABRT};
struct sigaction gPrevious[std::size(kSignals)];
bool gReplaced[std::size(kSignals)];

extern "C" void removeTempAndEnd(int sig) {
  if (gTempSet) ::unlinkat(gTempDir, gTempName, 0);
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  // Delivered with the default action as soon as the handler returns.
  ::raise(sig);
}

// Holds the signals back while the temporary file and its handlers change
// together.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kSignals) sigaddset(&set, s);
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Called with the signals held. A signal the caller ignores (nohup) stays ignored.
void watchTemp(int dirFd, const std::string& name) {
  std::memcpy(gTempName, name.c_str(), name.size() + 1);
  gTempDir = dirFd;
  gTempSet = 1;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    gReplaced[i] = false;
    struct sigaction current {};
    if (::sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_handler = removeTempAndEnd;
    sigemptyset(&handler.sa_mask);
    if (::sigaction(kSignals[i], &handler, &gPrevious[i]) == 0) gReplaced[i] = true;
  }
}

// Called with the signals held.
void unwatchTemp() {
  gTempSet = 0;
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    if (gReplaced[i]) ::sigaction(kSignals[i], &gPrevious[i], nullptr);
}

[[noreturn]] void cannot(const std::string& name, const std::string& why) {
  throw RunFailure("cannot write " + name + ": " + why);
}

bool allDigits(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The descriptor of this process that a path names, or -1: /dev/stdin,
// /dev/stdout, /dev/stderr, /dev/fd/N and the folder /proc/self/fd (or
// /proc/PID/fd, /proc/thread-self/fd) under any name that leads to it.
int ownDescriptor(const std::string& path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  const std::string base = baseOf(path);
  if (!allDigits(base)) return -1;
  const int fd = std::atoi(base.c_str());
  const std::string folder = folderOf(path);
  if (folder == "/dev/fd" || folder == "/proc/self/fd" || folder == "/proc/thread-self/fd") return fd;
  char real[PATH_MAX];
  if (!::realpath(folder.c_str(), real)) return -1;
  const std::string resolved = real;
  const std::string proc = "/proc/" + std::to_string(::getpid());
  if (resolved == proc + "/fd") return fd;
  // /proc/PID/task/TID/fd, where /proc/thread-self leads.
  const std::string task = proc + "/task/";
  if (resolved.rfind(task, 0) == 0 && resolved.size() > task.size() + 3 &&
      resolved.compare(resolved.size() - 3, 3, "/fd") == 0 &&
      allDigits(resolved.substr(task.size(), resolved.size() - 3 - task.size())))
    return fd;
  return -1;
}

// Where a path leads: one of the process's own descriptors (`fd` set), or
// the file it names with symbolic links followed (also a link whose target
// does not exist yet: the target is what gets written).
std::string followLinks(const std::string& name, int& fd) {
  std::string path = name;
  for (int hops = 0; hops < 40; ++hops) {
    // Before the link is read: /proc/self/fd/N reads as "pipe:[…]" for a pipe.
    fd = ownDescriptor(path);
    if (fd >= 0) return path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    if (!core::followLink(path, path)) cannot(name, std::strerror(errno));
  }
  cannot(name, std::strerror(ELOOP));
}

// Why the folder a new file goes into cannot be opened.
[[noreturn]] void noFolder(const std::string& name, const std::string& folder, int error) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT) cannot(name, "the folder \"" + folder + "\" does not exist");
    if (errno == ENOTDIR) cannot(name, "a folder on the way to \"" + folder + "\" is not a folder");
    cannot(name, std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode)) cannot(name, "\"" + folder + "\" is not a folder");
  cannot(name, std::strerror(error));
}

constexpr const char* kLockedByAnother = "another calculation is writing it";

// Locks the file `base` in `dir` as the window locks its output file while
// it writes: a descriptor holding the lock, -1 where the file cannot be
// opened or locked at all (nobody else can hold a lock there either), or
// -2 when another holds it.
int lockExisting(int dir, const std::string& base) {
  const int fd = ::openat(dir, base.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  const core::WriteLock lock = core::takeWriteLock(fd);
  if (lock == core::WriteLock::Taken) return fd;
  ::close(fd);
  return lock == core::WriteLock::HeldElsewhere ? -2 : -1;
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A name beside the target that no one else is likely to have:
// ".NAME.XXXXXX", the name cut to 200 bytes.
std::string uniqueName(const std::string& base) {
  static std::uint64_t counter = 0;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t x = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                    (static_cast<std::uint64_t>(::getpid()) << 20) ^ (++counter * 0x9E3779B97F4A7C15ULL);
  x ^= x >> 29;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 32;
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".";
  name.append(base, 0, 200);
  name += '.';
  for (int i = 0; i < 6; ++i) {
    name += kLetters[x % 62];
    x /= 62;
  }
  return name;
}

}  // namespace

OutputSink::OutputSink(std::FILE* out, const std::string& path) {
  if (path.empty() || path == "-") {
    stream_ = out;
    open_ = true;
    name_ = "standard output";
    return;
  }
  name_ = path;
  if (path.back() == '/') cannot(name_, "the name ends in \"/\", which names a folder");
  int ownFd = -1;
  const std::string target = followLinks(path, ownFd);
  if (ownFd >= 0) {
    openInPlace(ownFd, out);
    return;
  }

  const std::string folder = folderOf(target);
  base_ = baseOf(target);
  // The folder is held, so that the file lands in it even if it is renamed.
  const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) noFolder(name_, folder, errno);

  struct stat st {};
  mode_t mode = newFileMode();
  bool replacing = false;
  if (::fstatat(dir, base_.c_str(), &st, 0) == 0) {
    if (S_ISDIR(st.st_mode)) {
      ::close(dir);
      cannot(name_, "it is a folder");
    }
    if (!S_ISREG(st.st_mode)) {
      // A FIFO or a device is written in place; it is never replaced.
      fd_ = ::openat(dir, base_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      const int e = errno;
      ::close(dir);
      if (fd_ < 0) cannot(name_, std::strerror(e));
      open_ = true;
      return;
    }
    // The shell's ">" refuses a file this user may not write; so does this.
    // The superuser may write any file and keeps that right here.
    if (::faccessat(dir, base_.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
      ::close(dir);
      cannot(name_, "it is write-protected");
    }
    lockFd_ = lockExisting(dir, base_);
    if (lockFd_ == -2) {
      lockFd_ = -1;
      ::close(dir);
      cannot(name_, kLockedByAnother);
    }
    mode = st.st_mode & 07777;
    replacing = true;
  } else if (errno != ENOENT) {
    const int e = errno;
    ::close(dir);
    cannot(name_, std::strerror(e));
  }
  dirFd_ = dir;

  createTemporary(folder);
  if (::fchmod(fd_, mode) != 0) {
    const int e = errno;
    discard();
    cannot(name_, std::strerror(e));
  }
  // The owner and group stay when the system lets this user keep them.
  if (replacing && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
    // Only the superuser may give a file away; the new file is this user's.
  }
}

// One of the process's own descriptors, written through a copy of it: the
// same offset, the same append mode, nothing truncated.
void OutputSink::openInPlace(int fd, std::FILE* out) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) cannot(name_, std::strerror(errno));
  if ((flags & O_ACCMODE) == O_RDONLY) cannot(name_, "the descriptor is open for reading only");
  open_ = true;
  if (out && ::fileno(out) == fd) {
    stream_ = out;  // the same buffer as standard output
    return;
  }
  fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (fd_ < 0) {
    open_ = false;
    cannot(name_, std::strerror(errno));
  }
}

void OutputSink::createTemporary(const std::string& folder) {
  auto noTemp = [&](int e) {
    discard();
    cannot(name_, "cannot create a temporary file in \"" + folder + "\": " + std::strerror(e));
  };
  // Unnamed: nothing to remove, whatever ends the process.
  fd_ = ::openat(dirFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    const int e = errno;
    // A file system or a kernel without unnamed files: a named one instead.
    if (e != EOPNOTSUPP && e != EISDIR && e != EINVAL) noTemp(e);
    SignalsHeld held;
    for (int tries = 0; fd_ < 0 && tries < 100; ++tries) {
      const std::string name = uniqueName(base_);
      fd_ = ::openat(dirFd_, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOCTTY, 0600);
      if (fd_ >= 0) {
        tempName_ = name;
        watchTemp(dirFd_, tempName_);
        handlersSet_ = true;
      } else if (errno != EEXIST) {
        break;
      }
    }
    if (fd_ < 0) noTemp(errno);
  }
  open_ = true;
}

OutputSink::~OutputSink() { discard(); }

void OutputSink::discard() {
  stream_ = nullptr;
  open_ = false;
  buffer_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tempName_.empty() || handlersSet_) {
    SignalsHeld held;
    if (!tempName_.empty()) ::unlinkat(dirFd_, tempName_.c_str(), 0);
    tempName_.clear();
    if (handlersSet_) unwatchTemp();
    handlersSet_ = false;
  }
  if (dirFd_ >= 0) ::close(dirFd_);
  dirFd_ = -1;
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
}

void OutputSink::fail(int error) {
  discard();
  if (name_ == "standard output")
    throw RunFailure(std::string("cannot write to standard output: ") + std::strerror(error));
  cannot(name_, std::strerror(error));
}

void OutputSink::flushBuffer() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno);
    if (n == 0) fail(EIO);
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void OutputSink::write(std::string_view bytes) {
  if (!open_) fail(EBADF);
  if (stream_) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) fail(errno ? errno : EIO);
    return;
  }
  buffer_.append(bytes);
  if (buffer_.size() >= 65536) flushBuffer();
}

void OutputSink::finishCutShort(const std::string& why) {
  if (inPlace())
    finish();
  else
    discard();
  throw RunFailure(why);
}

void OutputSink::finish() {
  if (!open_) fail(EBADF);
  if (stream_) {
    errno = 0;
    if (std::fflush(stream_) != 0 || std::ferror(stream_)) fail(errno ? errno : EIO);
    stream_ = nullptr;
    open_ = false;
    return;
  }
  flushBuffer();
  if (dirFd_ < 0) {
    const int fd = fd_;
    fd_ = -1;
    open_ = false;
    if (::close(fd) != 0 && errno != EINTR) fail(errno);
    return;
  }
  if (::fsync(fd_) != 0) fail(errno);
  SignalsHeld held;
  if (tempName_.empty()) {
    // The unnamed file gets a unique name beside the target, then the target's.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    const bool proc = ::access("/proc/self/fd", X_OK) == 0;
    for (int tries = 0; tempName_.empty(); ++tries) {
      const std::string name = uniqueName(base_);
      const int r = proc ? ::linkat(AT_FDCWD, self.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW)
                         : ::linkat(fd_, "", dirFd_, name.c_str(), AT_EMPTY_PATH);
      if (r == 0) {
        tempName_ = name;
        watchTemp(dirFd_, tempName_);
        handlersSet_ = true;
      } else if (errno != EEXIST || tries >= 100) {
        fail(errno);
      }
    }
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) fail(errno);
  // A file made (or unlocked and locked again) by another calculation while
  // this one ran is not replaced under it.
  if (lockFd_ < 0 && lockExisting(dirFd_, base_) == -2) {
    discard();
    cannot(name_, kLockedByAnother);
  }
  if (::renameat(dirFd_, tempName_.c_str(), dirFd_, base_.c_str()) != 0) fail(errno);
  tempName_.clear();
  unwatchTemp();
  handlersSet_ = false;
  ::close(dirFd_);
  dirFd_ = -1;
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  open_ = false;
}

}  // namespace korvel::cli
