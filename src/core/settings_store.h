// What the program remembers between runs (the place of 月の出入り, and
// whatever else comes to be remembered): one file of texts under keys
// "group/key", ~/.config/korvel/korvel.conf.
//
// The file keeps the INI form the windows' toolkit wrote in earlier
// versions ([group] lines, key=value lines, its quoting and backslash
// escapes, %-escaped keys), so that such a file reads as before. Saving
// changes only the lines of the keys set; every other line of the file
// (other groups and keys, comments) is written back as it was.
//
// The file is handled with care for what the user keeps there:
// - a symbolic link is followed to the file at its end, which is the one
//   read and replaced (dotfile managers link the file into a repository);
// - only a regular file is read, opened without waiting, so a FIFO or a
//   device in its place cannot hold the program up;
// - a file that cannot be read as settings is never written over;
// - a save writes a new file beside the old one and renames it over the
//   old one, so that the file is whole at every moment.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvel::core {

enum class SettingsState {
  Read,        // read as settings
  Missing,     // no file yet: fine, the first save makes it
  Unreadable,  // could not be read as settings: never saved over
  SaveFailed,  // the last save wrote nothing
};

class SettingsStore {
 public:
  // Reads the file at once. An empty path is a store that is never saved
  // (Missing, every save fails with ENOENT).
  explicit SettingsStore(std::string path);

  const std::string& path() const { return path_; }
  SettingsState state() const { return state_; }
  // The errno behind an Unreadable or SaveFailed state; 0 when the file was
  // read but is not settings (or is not a regular file).
  int error() const { return error_; }
  // Why the file is Unreadable or the last save failed, in the language of
  // the texts; empty in the other states.
  const std::string& reason() const { return reason_; }

  // The text under "group/key" ("key" alone: the file's [General] group);
  // nothing when the file does not hold it as a text.
  std::optional<std::string> value(const std::string& key) const;
  // Sets the text under "group/key" for the next save.
  void setValue(const std::string& key, const std::string& text);

  // Writes the values set so far into the file as it is now on disk,
  // keeping its other lines. False, with the state telling why, when
  // nothing was written: the file could not be read as settings (then or
  // now), or writing failed.
  bool save();

 private:
  struct Line {
    enum Kind { Other, Group, Entry };
    std::string raw;                  // as in the file, without its line end
    Kind kind = Other;                // a comment or blank line, a [group] line, a key=value line
    std::string group;                // the group it is in ("" for [General] and before any group)
    std::string key;                  // of an entry: "group/key" ("key" in [General])
    std::size_t valueAt = 0;          // of an entry: where its value starts in `raw`
    std::optional<std::string> text;  // of an entry: its text, when it holds one
  };
  struct Contents {
    std::vector<Line> lines;
    unsigned mode = 0600;  // permissions of the file read, kept when it is replaced
    bool exists = false;
  };

  // Reads `target` (symbolic links already followed) into `out`; sets the
  // state and error of a file that could not be read.
  bool read(const std::string& target, Contents& out);
  // Where the path leads: the file at the end of its symbolic links, or
  // nothing (the state set) when the links cannot be followed.
  std::optional<std::string> target();
  bool write(const std::string& target, const Contents& contents);
  void fail(SettingsState state, int error, std::string reason);

  std::string path_;
  SettingsState state_ = SettingsState::Missing;
  int error_ = 0;
  std::string reason_;
  Contents contents_;
  std::vector<std::pair<std::string, std::string>> changes_;  // key, text, as set
};

}  // namespace korvel::core
