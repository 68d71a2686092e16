#include "cli/sink.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/args.h"

namespace korvel::cli {

namespace {

// The temporary file of the one file being written, for the signal handler.
char gTempPath[PATH_MAX + 1];
volatile std::sig_atomic_t gTempSet = 0;

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gPrevious[std::size(kSignals)];
bool gReplaced[std::size(kSignals)];

extern "C" void removeTempAndEnd(int sig) {
  if (gTempSet) ::unlink(gTempPath);
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  // Delivered with the default action as soon as the handler returns.
  ::raise(sig);
}

// Holds SIGINT, SIGTERM and SIGHUP back while the temporary file and its
// handlers change together.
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
void watchTemp(const std::string& path) {
  std::memcpy(gTempPath, path.c_str(), path.size() + 1);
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

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void cannot(const std::string& name, const std::string& why) {
  throw RunFailure("cannot write " + name + ": " + why);
}

// The file a path names, symbolic links followed (also a link whose target
// does not exist yet: the target is what gets written).
std::string followLinks(const std::string& name) {
  std::string path = name;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) cannot(name, std::strerror(errno));
    target.resize(static_cast<std::size_t>(n));
    path = !target.empty() && target[0] == '/' ? target : folderOf(path) + "/" + target;
  }
  cannot(name, std::strerror(ELOOP));
}

// The folder a new file goes into must exist and be a folder.
void requireFolder(const std::string& name, const std::string& path) {
  const std::string folder = folderOf(path);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    if (errno == ENOENT) cannot(name, "the folder \"" + folder + "\" does not exist");
    if (errno == ENOTDIR) cannot(name, "a folder on the way to \"" + folder + "\" is not a folder");
    cannot(name, std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode)) cannot(name, "\"" + folder + "\" is not a folder");
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputSink::OutputSink(std::FILE* out, const std::string& path) {
  if (path.empty() || path == "-") {
    stream_ = out;
    name_ = "standard output";
    return;
  }
  name_ = path;
  if (path.back() == '/') cannot(name_, "the name ends in \"/\", which names a folder");
  target_ = followLinks(path);

  struct stat st {};
  mode_t mode = newFileMode();
  bool replacing = false;
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) cannot(name_, "it is a folder");
    if (!S_ISREG(st.st_mode)) {
      // A FIFO or a device is written in place; it is never replaced.
      const int fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) cannot(name_, std::strerror(errno));
      stream_ = ::fdopen(fd, "wb");
      if (!stream_) {
        const int e = errno;
        ::close(fd);
        cannot(name_, std::strerror(e));
      }
      ownsStream_ = true;
      return;
    }
    mode = st.st_mode & 07777;
    replacing = true;
  } else if (errno == ENOENT || errno == ENOTDIR) {
    requireFolder(name_, target_);
  } else {
    cannot(name_, std::strerror(errno));
  }

  // The new content goes beside the target, under a name no one else has.
  std::string base = baseOf(target_);
  if (base.size() > 200) base.resize(200);
  std::string temp = folderOf(target_) + "/." + base + ".XXXXXX";
  if (temp.size() > PATH_MAX) cannot(name_, std::strerror(ENAMETOOLONG));
  int fd = -1;
  {
    SignalsHeld held;
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
      const int e = errno;
      cannot(name_, "cannot create a temporary file in \"" + folderOf(target_) + "\": " + std::strerror(e));
    }
    temp_ = temp;
    watchTemp(temp_);
    handlersSet_ = true;
  }
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    const int e = errno;
    ::close(fd);
    discard();
    cannot(name_, std::strerror(e));
  }
  ownsStream_ = true;
  if (::fchmod(fd, mode) != 0) {
    const int e = errno;
    discard();
    cannot(name_, std::strerror(e));
  }
  // The owner and group stay when the system lets this user keep them.
  if (replacing && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
    // Only the superuser may give a file away; the new file is this user's.
  }
}

OutputSink::~OutputSink() { discard(); }

void OutputSink::discard() {
  if (ownsStream_ && stream_) std::fclose(stream_);
  stream_ = nullptr;
  ownsStream_ = false;
  if (!temp_.empty() || handlersSet_) {
    SignalsHeld held;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    if (handlersSet_) unwatchTemp();
    handlersSet_ = false;
  }
}

void OutputSink::fail(int error) {
  discard();
  if (name_ == "standard output") throw RunFailure(std::string("cannot write to standard output: ") + std::strerror(error));
  cannot(name_, std::strerror(error));
}

void OutputSink::write(std::string_view bytes) {
  if (!stream_) fail(EBADF);
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) fail(errno ? errno : EIO);
}

void OutputSink::finish() {
  if (!stream_) fail(EBADF);
  errno = 0;
  if (std::fflush(stream_) != 0 || std::ferror(stream_)) fail(errno ? errno : EIO);
  if (temp_.empty()) {
    if (ownsStream_) {
      std::FILE* f = stream_;
      stream_ = nullptr;
      ownsStream_ = false;
      if (std::fclose(f) != 0) fail(errno);
    }
    return;
  }
  if (::fsync(::fileno(stream_)) != 0) fail(errno);
  std::FILE* f = stream_;
  stream_ = nullptr;
  ownsStream_ = false;
  if (std::fclose(f) != 0) fail(errno);
  SignalsHeld held;
  if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
  temp_.clear();
  unwatchTemp();
  handlersSet_ = false;
}

}  // namespace korvel::cli
