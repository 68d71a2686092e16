#include "core/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/outfile.h"
#include "core/texts.h"

namespace korvel::core {

namespace {

// Larger than any settings file the program writes by far: a file beyond
// it is something else.
constexpr off_t kMostBytes = 1 << 20;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 code units (the toolkit's escapes count in them) as UTF-8: a pair
// of surrogates is one character, a lone one U+FFFD.
class Utf16Sink {
 public:
  explicit Utf16Sink(std::string& out) : out_(out) {}
  ~Utf16Sink() { flush(); }
  Utf16Sink(const Utf16Sink&) = delete;
  Utf16Sink& operator=(const Utf16Sink&) = delete;

  void unit(char32_t u) {
    if (high_ && u >= 0xDC00 && u <= 0xDFFF) {
      appendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (u - 0xDC00));
      high_ = 0;
      return;
    }
    flush();
    if (u >= 0xD800 && u <= 0xDBFF)
      high_ = u;
    else
      appendUtf8(out_, u >= 0xDC00 && u <= 0xDFFF ? 0xFFFD : u);
  }
  // Plain bytes of UTF-8 between the escapes.
  void bytes(std::string_view s) {
    flush();
    out_ += s;
  }
  void flush() {
    if (high_) appendUtf8(out_, 0xFFFD);
    high_ = 0;
  }

 private:
  std::string& out_;
  char32_t high_ = 0;
};

// The characters of UTF-8 text; false at the first broken sequence.
template <typename Each>
bool forEachCharacter(std::string_view s, Each each) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t c = 0;
    if (b < 0x80) {
      n = 1;
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      n = 2;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      n = 3;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      n = 4;
      c = b & 0x07;
    } else {
      return false;
    }
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    each(c, s.substr(i, n));
    i += n;
  }
  return true;
}

// Keys: letters, digits and "-._" as they are, "/" as "\", anything else
// %XX (up to U+00FF) or %UXXXX for each UTF-16 unit.
std::string escapeKey(const std::string& key) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  auto unit = [&out](char32_t u) {
    if (u <= 0xFF) {
      out += '%';
    } else {
      out += "%U";
      out += kHex[(u >> 12) & 0xF];
      out += kHex[(u >> 8) & 0xF];
    }
    out += kHex[(u >> 4) & 0xF];
    out += kHex[u & 0xF];
  };
  forEachCharacter(key, [&](char32_t c, std::string_view) {
    if (c == '/') {
      out += '\\';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_') {
      out += static_cast<char>(c);
    } else if (c >= 0x10000) {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unit(c);
    }
  });
  return out;
}

std::string unescapeKey(std::string_view written) {
  std::string out;
  Utf16Sink sink(out);
  std::size_t i = 0;
  while (i < written.size()) {
    const char c = written[i];
    const std::size_t digits = i + 1 < written.size() && written[i + 1] == 'U' ? 4 : 2;
    const std::size_t from = i + 1 + (digits == 4 ? 1 : 0);
    char32_t u = 0;
    bool escaped = c == '%' && from + digits <= written.size();
    for (std::size_t k = 0; escaped && k < digits; ++k) {
      const int h = hexValue(written[from + k]);
      escaped = h >= 0;
      u = (u << 4) | static_cast<char32_t>(h < 0 ? 0 : h);
    }
    if (escaped) {
      sink.unit(u);
      i = from + digits;
    } else {
      sink.bytes(c == '\\' ? std::string_view("/") : written.substr(i, 1));
      ++i;
    }
  }
  return out;
}

// A value's text as the toolkit writes it: "@@" for a leading "@",
// backslash escapes for control characters (a hex escape also takes the hex
// digits after it, so that they do not run into it), and quotes around it
// when it holds ";,=" or begins or ends with a space.
std::string escapeValue(const std::string& given) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Only UTF-8 goes into the file: a file with anything else would not be
  // read as settings again.
  std::string text;
  if (!forEachCharacter(given, [](char32_t, std::string_view) {})) {
    for (std::size_t i = 0; i < given.size();) {
      std::size_t n = 1;
      while (n < 4 && i + n < given.size() && (static_cast<unsigned char>(given[i + n]) & 0xC0) == 0x80) ++n;
      const std::string_view one = std::string_view(given).substr(i, n);
      text += forEachCharacter(one, [](char32_t, std::string_view) {}) ? std::string(one) : "\xEF\xBF\xBD";
      i += n;
    }
  } else {
    text = given;
  }
  std::string out = text.empty() || text.front() != '@' ? std::string() : std::string("@");
  bool quote = false;
  bool hexBefore = false;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ';' || c == ',' || c == '=') quote = true;
    if (hexBefore && hexValue(c) >= 0) {
      out += "\\x";
      if (u >= 16) out += kHex[u >> 4];
      out += kHex[u & 0xF];
      continue;
    }
    hexBefore = false;
    switch (c) {
      case '\0':
        out += "\\0";
        hexBefore = true;
        break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        if (u <= 0x1F) {
          out += "\\x";
          if (u >= 16) out += kHex[u >> 4];
          out += kHex[u & 0xF];
          hexBefore = true;
        } else {
          out += c;
        }
    }
  }
  if (quote || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

enum class Value { Text, NotText, Broken };

// The text of a value as written after "=": the escapes undone, quotes
// taken off, spaces around it outside quotes dropped, and whatever follows
// a ";" outside quotes a comment. Parts separated by "," outside quotes
// (the toolkit's lists) are read as the one text with its commas. A value
// of another of the toolkit's types ("@Variant(...)") is not a text.
Value parseValue(std::string_view written, std::string& text) {
  std::string out;
  bool quoted = false;
  {
    Utf16Sink sink(out);
    std::size_t kept = 0;  // out's length up to its last character that is not a trailing space
    auto keep = [&] {
      sink.flush();
      kept = out.size();
    };
    std::size_t i = 0;
    while (i < written.size()) {
      const char c = written[i++];
      if (c == '"') {
        quoted = !quoted;
        keep();
      } else if (c == '\\') {
        if (i >= written.size()) break;
        const char e = written[i++];
        static constexpr char kCodes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                             {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                             {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
        bool done = false;
        for (const auto& code : kCodes)
          if (code[0] == e) {
            sink.unit(static_cast<unsigned char>(code[1]));
            done = true;
          }
        if (!done && e == 'x') {
          char32_t u = 0;
          bool any = false;
          while (i < written.size() && hexValue(written[i]) >= 0) {
            u = ((u << 4) | static_cast<char32_t>(hexValue(written[i++]))) & 0xFFFF;
            any = true;
          }
          if (any) sink.unit(u);
        } else if (!done && e >= '0' && e <= '7') {
          char32_t u = static_cast<char32_t>(e - '0');
          while (i < written.size() && written[i] >= '0' && written[i] <= '7')
            u = ((u << 3) | static_cast<char32_t>(written[i++] - '0')) & 0xFFFF;
          sink.unit(u);
        }
        keep();  // an unknown escape is dropped, as the toolkit does
      } else if (!quoted && c == ';') {
        break;
      } else if (!quoted && c == ',') {
        sink.flush();
        out.resize(kept);
        out += ',';
        kept = out.size();
        while (i < written.size() && (written[i] == ' ' || written[i] == '\t')) ++i;
      } else if (!quoted && (c == ' ' || c == '\t')) {
        if (kept > 0 || !out.empty()) sink.bytes(std::string_view(&written[i - 1], 1));
      } else {
        sink.bytes(std::string_view(&written[i - 1], 1));
        keep();
      }
    }
    sink.flush();
    out.resize(kept);
  }
  if (quoted) return Value::Broken;
  // The toolkit's marks of other types: "@@" is a text beginning with "@".
  if (out.rfind("@@", 0) == 0) {
    out.erase(0, 1);
  } else if (!out.empty() && out.front() == '@' && out.back() == ')') {
    bool isText = false;
    for (const char* type : {"@String(", "@ByteArray("}) {
      const std::string_view prefix(type);
      if (out.rfind(prefix, 0) == 0) {
        out = out.substr(prefix.size(), out.size() - prefix.size() - 1);
        isText = true;
        break;
      }
    }
    if (!isText) return Value::NotText;
  }
  text = std::move(out);
  return Value::Text;
}

// "group/key" of a key written in a group: the keys of [General] (and
// before any group) stand alone.
std::string fullKey(const std::string& group, const std::string& key) {
  return group.empty() ? key : group + "/" + key;
}

// The group and the key within it of "group/key".
std::pair<std::string, std::string> splitKey(const std::string& key) {
  const std::size_t slash = key.find('/');
  if (slash == std::string::npos) return {std::string(), key};
  return {key.substr(0, slash), key.substr(slash + 1)};
}

std::string groupLine(const std::string& group) {
  std::string line = "[";
  line += group.empty() ? std::string("General") : escapeKey(group);
  line += ']';
  return line;
}

void makeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  const std::optional<std::string> file = target();
  if (file && read(*file, contents_)) state_ = contents_.exists ? SettingsState::Read : SettingsState::Missing;
}

void SettingsStore::fail(SettingsState state, int error, std::string reason) {
  state_ = state;
  error_ = error;
  reason_ = std::move(reason);
}

std::optional<std::string> SettingsStore::target() {
  std::string path = path_;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;  // made at the first save
      fail(SettingsState::Unreadable, errno, describeError(errno));
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return path;
    if (!followLink(path, path)) {
      fail(SettingsState::Unreadable, errno, describeError(errno));
      return std::nullopt;
    }
  }
  fail(SettingsState::Unreadable, ELOOP, describeError(ELOOP));
  return std::nullopt;
}

bool SettingsStore::read(const std::string& target, Contents& out) {
  out = Contents();
  // Without waiting: a FIFO would hold the open until a writer came.
  const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    fail(SettingsState::Unreadable, errno, describeError(errno));
    return false;
  }
  struct stat st {};
  std::string bytes;
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (S_ISDIR(st.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    fail(SettingsState::Unreadable, 0, translate("core", "通常のファイルではありません"));
    return false;
  } else if (st.st_size > kMostBytes) {
    error = EFBIG;
  } else {
    char buf[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      if (n <= 0) break;
      bytes.append(buf, static_cast<std::size_t>(n));
      if (static_cast<off_t>(bytes.size()) > kMostBytes) {
        error = EFBIG;
        break;
      }
    }
  }
  ::close(fd);
  if (error != 0) {
    fail(SettingsState::Unreadable, error, describeError(error));
    return false;
  }
  out.exists = true;
  out.mode = st.st_mode & 07777;

  // Text in UTF-8 without NUL, every line blank, a comment, a [group] or a
  // key=value: anything else is not a settings file.
  auto notSettings = [this, &out] {
    out = Contents();
    fail(SettingsState::Unreadable, 0, translate("core", "設定の形式ではありません"));
    return false;
  };
  if (bytes.find('\0') != std::string::npos || !forEachCharacter(bytes, [](char32_t, std::string_view) {}))
    return notSettings();
  std::string group;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    Line line;
    line.raw = bytes.substr(start, end - start);
    start = end + 1;
    std::string_view s = line.raw;
    if (out.lines.empty() && s.rfind("\xEF\xBB\xBF", 0) == 0) s.remove_prefix(3);  // a byte order mark
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    s = trimmed(s);
    if (!s.empty() && s.front() == '[') {
      if (s.size() < 2 || s.back() != ']') return notSettings();
      group = unescapeKey(s.substr(1, s.size() - 2));
      if (group == "General") group.clear();
      line.kind = Line::Group;
    } else if (!s.empty() && s.front() != ';' && s.front() != '#') {
      const std::size_t eq = s.find('=');
      if (eq == std::string_view::npos) return notSettings();
      std::string text;
      const Value v = parseValue(s.substr(eq + 1), text);
      if (v == Value::Broken) return notSettings();
      line.kind = Line::Entry;
      line.key = fullKey(group, unescapeKey(trimmed(s.substr(0, eq))));
      // A new value goes where the old one began, after the spaces.
      std::size_t at = eq + 1;
      while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
      line.valueAt = static_cast<std::size_t>(s.data() - line.raw.data()) + at;
      if (v == Value::Text) line.text = std::move(text);
    }
    line.group = group;
    out.lines.push_back(std::move(line));
  }
  return true;
}

std::optional<std::string> SettingsStore::value(const std::string& key) const {
  for (auto c = changes_.rbegin(); c != changes_.rend(); ++c)
    if (c->first == key) return c->second;
  for (auto l = contents_.lines.rbegin(); l != contents_.lines.rend(); ++l)
    if (l->kind == Line::Entry && l->key == key) return l->text;
  return std::nullopt;
}

void SettingsStore::setValue(const std::string& key, const std::string& text) {
  for (auto& change : changes_)
    if (change.first == key) {
      change.second = text;
      return;
    }
  changes_.emplace_back(key, text);
}

bool SettingsStore::save() {
  if (path_.empty()) {
    fail(SettingsState::SaveFailed, ENOENT, describeError(ENOENT));
    return false;
  }
  // A file not read as settings is the user's, whatever it holds.
  if (state_ == SettingsState::Unreadable) return false;
  // Merged into the file as it is now: another run may have changed it.
  const std::optional<std::string> file = target();
  if (!file) return false;
  Contents now;
  if (!read(*file, now)) return false;
  for (const auto& change : changes_) {
    const std::string& key = change.first;
    const std::string& text = change.second;
    const std::string written = escapeValue(text);
    // The last line of the key holds the value the file gives it.
    auto line = std::find_if(now.lines.rbegin(), now.lines.rend(),
                             [&](const Line& l) { return l.kind == Line::Entry && l.key == key; });
    if (line != now.lines.rend()) {
      line->raw = line->raw.substr(0, line->valueAt) + written;
      line->text = text;
      continue;
    }
    const std::pair<std::string, std::string> split = splitKey(key);
    const std::string& group = split.first;
    Line entry;
    entry.kind = Line::Entry;
    entry.group = group;
    entry.key = key;
    entry.raw = escapeKey(split.second) + "=";
    entry.valueAt = entry.raw.size();
    entry.raw += written;
    entry.text = text;
    // After the last entry of its group, or in a new group at the end.
    auto last = std::find_if(now.lines.rbegin(), now.lines.rend(),
                             [&](const Line& l) { return l.kind != Line::Other && l.group == group; });
    if (last != now.lines.rend()) {
      now.lines.insert(last.base(), std::move(entry));
      continue;
    }
    if (!now.lines.empty() && !trimmed(now.lines.back().raw).empty()) now.lines.push_back(Line());
    Line header;
    header.kind = Line::Group;
    header.group = group;
    header.raw = groupLine(group);
    now.lines.push_back(std::move(header));
    now.lines.push_back(std::move(entry));
  }
  if (!write(*file, now)) return false;
  contents_ = std::move(now);
  changes_.clear();
  state_ = SettingsState::Read;
  error_ = 0;
  reason_.clear();
  return true;
}

bool SettingsStore::write(const std::string& target, const Contents& contents) {
  const std::string folder = folderOf(target);
  auto failed = [this](int error) {
    fail(SettingsState::SaveFailed, error, describeError(error));
    return false;
  };
  if (!contents.exists) {
    makeFolders(folder);
  } else if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    // Read-only for the user: not replaced behind its back.
    return failed(errno);
  }
  std::string bytes;
  for (const Line& line : contents.lines) bytes += line.raw + "\n";

  // A new file beside the old one, renamed over it when it is complete.
  std::string temp = folder + "/." + baseOf(target) + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return failed(errno);
  int error = 0;
  std::size_t done = 0;
  while (done < bytes.size() && error == 0) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      error = n < 0 ? errno : ENOSPC;
    else
      done += static_cast<std::size_t>(n);
  }
  if (error == 0 && ::fchmod(fd, contents.mode) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return failed(error);
  }
  // The rename itself on disk.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace korvel::core
