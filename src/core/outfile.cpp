#include "core/outfile.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstring>

#include "core/texts.h"

namespace korvel::core {

Cp932Converter::Cp932Converter() {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd != reinterpret_cast<iconv_t>(-1)) cd_ = cd;  // NOLINT(performance-no-int-to-ptr): iconv's error value
}

Cp932Converter::~Cp932Converter() {
  if (cd_) iconv_close(static_cast<iconv_t>(cd_));
}

std::string Cp932Converter::convert(const std::string& utf8) {
  if (!cd_) return utf8;
  iconv_t cd = static_cast<iconv_t>(cd_);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh start for every text
  std::string out;
  out.resize(utf8.size() * 2 + 16);
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* dst = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG || outLeft == 0) {
      const std::size_t used = out.size() - outLeft;
      out.resize(out.size() * 2);
      dst = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // An unmappable or broken sequence: write "?" for one UTF-8 character.
    *dst++ = '?';
    --outLeft;
    std::size_t skip = 1;
    while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
    in += skip;
    inLeft -= skip;
  }
  out.resize(out.size() - outLeft);
  return out;
}

std::string toCp932(const std::string& utf8) {
  Cp932Converter converter;
  return converter.convert(utf8);
}

std::string describeError(int error) {
  switch (error) {
    case ENOENT: return translate("core", "フォルダが見つかりません");
    case ENOTDIR: return translate("core", "途中のフォルダがありません");
    case EACCES:
    case EPERM: return translate("core", "書き込みが許可されていません");
    case EROFS: return translate("core", "読み取り専用の場所です");
    case ENOSPC: return translate("core", "ディスクの空きが足りません");
    case EDQUOT: return translate("core", "ディスクの割り当てを超えました");
    case EFBIG: return translate("core", "ファイルが大きすぎます");
    case EISDIR: return translate("core", "同じ名前のフォルダがあります");
    case ENAMETOOLONG: return translate("core", "ファイル名が長すぎます");
    case EIO: return translate("core", "入出力エラーが起きました");
    default: return fillText(translate("core", "エラー: %1"), {std::strerror(error)});
  }
}

WriteLock takeWriteLock(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return WriteLock::Taken;
  return errno == EWOULDBLOCK ? WriteLock::HeldElsewhere : WriteLock::NotKept;
}

bool OutputFile::open(const std::string& path, std::string& reason) {
  close();
  if (path.empty()) {
    reason = translate("core", "ファイル名がありません");
    return false;
  }
  heldElsewhere_ = false;
  // Not emptied before the lock is ours: the file may be another run's.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = describeError(errno);
    return false;
  }
  // The lock is held as long as the descriptor is open.
  if (takeWriteLock(fd) == WriteLock::HeldElsewhere) {
    ::close(fd);
    heldElsewhere_ = true;
    reason = "他の推算が書き込み中です";
    return false;
  }
  // A regular file starts empty; a FIFO or a device is written as it is.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
    reason = describeError(errno);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = 0;
  return true;
}

bool OutputFile::writeLine(const std::string& line, std::string& reason) {
  if (fd_ < 0) {
    reason = translate("core", "ファイルが開いていません");
    return false;
  }
  const std::string bytes = converter_.convert(line) + "\r\n";
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = describeError(n < 0 ? errno : ENOSPC);
      // The part of the line already written is taken back; when that too
      // fails, the user is told that the file ends in a broken line.
      if (done > 0 && ::ftruncate(fd_, size_) != 0)
        reason += fillText(translate("core", "\n書きかけの行を取り消せませんでした（%1）"), {describeError(errno)});
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  size_ += static_cast<std::int64_t>(bytes.size());
  return true;
}

bool OutputFile::close(std::string& reason) {
  if (fd_ < 0) return true;
  const bool ok = ::close(fd_) == 0;
  if (!ok) reason = describeError(errno);
  fd_ = -1;
  return ok;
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

bool followLink(const std::string& link, std::string& target) {
  std::string to(PATH_MAX, '\0');
  const ssize_t n = ::readlink(link.c_str(), to.data(), to.size());
  if (n < 0) return false;
  to.resize(static_cast<std::size_t>(n));
  target = !to.empty() && to[0] == '/' ? to : folderOf(link) + "/" + to;
  return true;
}

}  // namespace korvel::core
