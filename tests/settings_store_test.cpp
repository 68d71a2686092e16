// The settings file: what the windows' toolkit wrote reads as before, a
// save changes only its own lines, and a file the store cannot read as
// settings, or a thing that is not a file, is never written over.
#include "core/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using core::SettingsState;
using core::SettingsStore;
using test::readAll;
using test::TempDir;
using test::writeAll;

// A file as the program's earlier versions wrote it through the toolkit.
const std::string kWritten =
    "[General]\n"
    "general_key=g\n"
    "\n"
    "[a]\n"
    "b\\c=deep\n"
    "\n"
    "[other]\n"
    "at=@@foo\n"
    "ctl=a\\x1\\x31\\x62\n"
    "empty=\n"
    "lead=\"  sp \"\n"
    "plain=abc\n"
    "semi=\"a;b=c \\\"q\\\" \\\\ x\\ty\\nz\"\n"
    "\n"
    "[riseset]\n"
    "place=\"43.064,141.347,北海道\"\n"
    "\n"
    "[%U30B0%U30EB%U30FC%U30D7]\n"
    "%U9375%20x=é\n";

const std::string kGood = "[other]\nkept=yes\n\n[riseset]\nplace=\"26.2124,127.68,沖縄県\"\n";

bool isLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(SettingsStoreFormat, ReadsTheFileTheToolkitWrote) {
  TempDir dir;
  writeAll(dir / "korvel.conf", kWritten);
  const SettingsStore settings(dir / "korvel.conf");
  EXPECT_EQ(settings.state(), SettingsState::Read);
  const struct {
    const char* key;
    const char* text;
  } cases[] = {
      {"general_key", "g"},
      {"a/b/c", "deep"},
      {"other/at", "@foo"},
      {"other/ctl",
       "a\x01"
       "1b"},
      {"other/empty", ""},
      {"other/lead", "  sp "},
      {"other/plain", "abc"},
      {"other/semi", "a;b=c \"q\" \\ x\ty\nz"},
      {"riseset/place", "43.064,141.347,北海道"},
      {"グループ/鍵 x", "é"},
  };
  for (const auto& c : cases) EXPECT_EQ(settings.value(c.key), std::optional<std::string>(c.text)) << c.key;
  EXPECT_EQ(settings.value("riseset/other"), std::nullopt);
  EXPECT_EQ(settings.value("place"), std::nullopt);
}

// Written as the toolkit writes them, so that an earlier version reads them.
TEST(SettingsStoreFormat, WritesValuesAsTheToolkitDoes) {
  const struct {
    const char* key;
    std::string text;
    const char* file;
  } cases[] = {
      {"riseset/place", "43.064,141.347,北海道", "[riseset]\nplace=\"43.064,141.347,北海道\"\n"},
      {"riseset/place", "35.6581,139.7414", "[riseset]\nplace=\"35.6581,139.7414\"\n"},
      {"other/semi", "a;b=c \"q\" \\ x\ty\nz", "[other]\nsemi=\"a;b=c \\\"q\\\" \\\\ x\\ty\\nz\"\n"},
      {"other/ctl",
       "a\x01"
       "1b",
       "[other]\nctl=a\\x1\\x31\\x62\n"},
      {"other/at", "@foo", "[other]\nat=@@foo\n"},
      {"other/lead", "  sp ", "[other]\nlead=\"  sp \"\n"},
      {"other/empty", "", "[other]\nempty=\n"},
      {"general_key", "g", "[General]\ngeneral_key=g\n"},
      {"a/b/c", "deep", "[a]\nb\\c=deep\n"},
      {"グループ/鍵 x", "é", "[%U30B0%U30EB%U30FC%U30D7]\n%U9375%20x=é\n"},
      {"other/pct%", "x", "[other]\npct%25=x\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TempDir dir;
    SettingsStore settings(dir / "korvel.conf");
    settings.setValue(c.key, c.text);
    ASSERT_TRUE(settings.save()) << settings.reason();
    EXPECT_EQ(readAll(dir / "korvel.conf"), c.file);
    EXPECT_EQ(SettingsStore(dir / "korvel.conf").value(c.key), c.text);
  }
}

TEST(SettingsStoreFormat, ReadsBackWhatItWrote) {
  const std::string texts[] = {
      "",
      " ",
      "@",
      "@@x",
      "@Variant(x)",
      "\"",
      "\\",
      "a,b,c",
      " a , b ",
      ";",
      "=",
      "#x",
      "[x]",
      "\t\r\n\v\f\a\b",
      std::string("a\0b", 3),
      "\x1f"
      "f0",
      "北海道 (札幌)",
      "😀",
      "%U30B0",
      "\x7f",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    TempDir dir;
    SettingsStore settings(dir / "korvel.conf");
    settings.setValue("g/k", text);
    ASSERT_TRUE(settings.save()) << settings.reason();
    EXPECT_EQ(SettingsStore(dir / "korvel.conf").value("g/k"), text) << readAll(dir / "korvel.conf");
  }
  // A text that is not UTF-8 does not spoil the file.
  TempDir dir;
  SettingsStore settings(dir / "korvel.conf");
  settings.setValue("g/k", "a\xff\xc3");
  ASSERT_TRUE(settings.save());
  const SettingsStore again(dir / "korvel.conf");
  EXPECT_EQ(again.state(), SettingsState::Read);
  EXPECT_EQ(again.value("g/k"), "a\uFFFD\uFFFD");
}

// Only the lines of the keys set change: comments, other groups, their
// order and a value of another type stay as they were.
TEST(SettingsStoreFormat, ASaveKeepsEveryOtherLine) {
  TempDir dir;
  const std::string before =
      "; my notes\n"
      "[riseset]\n"
      "place=\"1,2\"\n"
      "size=@Variant(\\0\\0\\0\\x7f)\n"
      "\n"
      "[zzz]\n"
      "x = 1 ; spaced\n"
      "\n"
      "[other]\n"
      "kept=yes\n";
  writeAll(dir / "korvel.conf", before);
  SettingsStore settings(dir / "korvel.conf");
  EXPECT_EQ(settings.value("riseset/size"), std::nullopt);  // not a text
  EXPECT_EQ(settings.value("zzz/x"), "1");
  settings.setValue("riseset/place", "3,4");
  settings.setValue("riseset/new", "n");
  settings.setValue("zzz/x", "2");
  settings.setValue("window/geometry", "1 2");
  ASSERT_TRUE(settings.save()) << settings.reason();
  EXPECT_EQ(readAll(dir / "korvel.conf"),
            "; my notes\n"
            "[riseset]\n"
            "place=\"3,4\"\n"
            "size=@Variant(\\0\\0\\0\\x7f)\n"
            "new=n\n"
            "\n"
            "[zzz]\n"
            "x = 2\n"
            "\n"
            "[other]\n"
            "kept=yes\n"
            "\n"
            "[window]\n"
            "geometry=1 2\n");
  EXPECT_EQ(settings.value("window/geometry"), "1 2");
}

// Another run may have written the file since it was read: its entries are
// kept, and a file it left unreadable is not written over.
TEST(SettingsStoreFormat, ASaveMergesWithTheFileAsItIsNow) {
  TempDir dir;
  const std::string file = dir / "korvel.conf";
  writeAll(file, kGood);
  SettingsStore settings(file);
  writeAll(file, kGood + "\n[window]\npos=5\n");
  settings.setValue("riseset/place", "1,2");
  ASSERT_TRUE(settings.save());
  const SettingsStore again(file);
  EXPECT_EQ(again.value("window/pos"), "5");
  EXPECT_EQ(again.value("riseset/place"), "1,2");

  const std::string binary(
      "\x7f"
      "ELF\0\0\x01",
      7);
  writeAll(file, binary);
  settings.setValue("riseset/place", "3,4");
  EXPECT_FALSE(settings.save());
  EXPECT_EQ(settings.state(), SettingsState::Unreadable);
  EXPECT_EQ(readAll(file), binary);
}

// Files the store does not take for settings: each is left byte for byte.
TEST(SettingsStoreFormat, WhatIsNotSettingsIsLeftAlone) {
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"binary", std::string("\0\1\2\3[riseset\n\xff\xfe", 13)},
      {"not UTF-8", "[riseset]\nplace=\"1,2,\xff\"\n"},
      {"a line without a key", "[riseset]\nplace=\"1,2\"\nsome words\n"},
      {"an unclosed group", "[riseset\nplace=\"1,2\"\n"},
      {"an unclosed quote", "[riseset]\nplace=\"1,2\n"},
      {"a text of notes", "Things to buy:\n- milk\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeAll(dir / "korvel.conf", c.content);
    SettingsStore settings(dir / "korvel.conf");
    EXPECT_EQ(settings.state(), SettingsState::Unreadable);
    EXPECT_FALSE(settings.reason().empty());
    EXPECT_EQ(settings.value("riseset/place"), std::nullopt);
    settings.setValue("riseset/place", "1,2");
    EXPECT_FALSE(settings.save());
    EXPECT_EQ(settings.state(), SettingsState::Unreadable);
    EXPECT_EQ(readAll(dir / "korvel.conf"), c.content);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"korvel.conf"});
  }
}

// What stands at the settings path, and what a save does with it.
struct PlaceCase {
  const char* name;
  // Makes the things in the folder; gives the settings path ("" skips the
  // case: the test runs with rights that make it pointless).
  std::function<std::string(const TempDir&)> make;
  SettingsState read;   // the state after reading
  bool saved;           // the save wrote the file
  SettingsState after;  // the state after the save
  // Checks the folder after the save.
  std::function<void(const TempDir&)> check;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// A file or folder the user cannot write, for a test that needs that:
// false when this process writes it anyway (the superuser).
bool writeProtected(const std::string& path, mode_t mode) {
  ::chmod(path.c_str(), mode);
  return ::access(path.c_str(), W_OK) != 0;
}

const PlaceCase kPlaces[] = {
    {"no file, no folder", [](const TempDir& d) { return d / "new/korvel/korvel.conf"; }, SettingsState::Missing, true,
     SettingsState::Read,
     [](const TempDir& d) {
       EXPECT_EQ(readAll(d / "new/korvel/korvel.conf"), "[riseset]\nplace=\"1,2\"\n");
       EXPECT_EQ(fs::status(d / "new/korvel").permissions(), fs::perms::owner_all);
     }},
    {"a good file",
     [](const TempDir& d) {
       writeAll(d / "korvel.conf", kGood);
       ::chmod((d / "korvel.conf").c_str(), 0640);
       return d / "korvel.conf";
     },
     SettingsState::Read, true, SettingsState::Read,
     [](const TempDir& d) {
       EXPECT_EQ(readAll(d / "korvel.conf"), "[other]\nkept=yes\n\n[riseset]\nplace=\"1,2\"\n");
       EXPECT_EQ(fs::status(d / "korvel.conf").permissions(),
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
       EXPECT_EQ(d.names(), std::vector<std::string>{"korvel.conf"});
     }},
    {"corrupt bytes",
     [](const TempDir& d) {
       writeAll(d / "korvel.conf", std::string("\0\1\2\3[riseset\n\xff\xfe", 13));
       return d / "korvel.conf";
     },
     SettingsState::Unreadable, false, SettingsState::Unreadable,
     [](const TempDir& d) { EXPECT_EQ(readAll(d / "korvel.conf"), std::string("\0\1\2\3[riseset\n\xff\xfe", 13)); }},
    {"a link to a foreign file",
     [](const TempDir& d) {
       writeAll(d / "notes.txt", "my notes\n");
       fs::create_symlink("notes.txt", d / "korvel.conf");
       return d / "korvel.conf";
     },
     SettingsState::Unreadable, false, SettingsState::Unreadable,
     [](const TempDir& d) {
       EXPECT_EQ(readAll(d / "notes.txt"), "my notes\n");
       EXPECT_TRUE(isLink(d / "korvel.conf"));
       EXPECT_EQ(d.names(), (std::vector<std::string>{"korvel.conf", "notes.txt"}));
     }},
    // The file at the end of two links is replaced by a new one beside it;
    // the links stay.
    {"links to a good settings file",
     [](const TempDir& d) {
       fs::create_directories(d / "dotfiles/korvel");
       writeAll(d / "dotfiles/korvel/korvel.conf", kGood);
       fs::create_symlink(d / "dotfiles/korvel/korvel.conf", d / "dotfiles/current");
       fs::create_directories(d / "config");
       fs::create_symlink("../dotfiles/current", d / "config/korvel.conf");
       return d / "config/korvel.conf";
     },
     SettingsState::Read, true, SettingsState::Read,
     [](const TempDir& d) {
       EXPECT_TRUE(isLink(d / "config/korvel.conf"));
       EXPECT_TRUE(isLink(d / "dotfiles/current"));
       EXPECT_EQ(readAll(d / "dotfiles/korvel/korvel.conf"), "[other]\nkept=yes\n\n[riseset]\nplace=\"1,2\"\n");
       EXPECT_EQ(fs::read_symlink(d / "config/korvel.conf"), "../dotfiles/current");
       EXPECT_EQ(std::distance(fs::directory_iterator(d / "dotfiles/korvel"), fs::directory_iterator()), 1);
     }},
    {"a link in a folder that cannot be written",
     [](const TempDir& d) {
       writeAll(d / "korvel.conf", kGood);
       fs::create_directories(d / "config");
       fs::create_symlink(d / "korvel.conf", d / "config/korvel.conf");
       return writeProtected(d / "config", 0555) ? d / "config/korvel.conf" : std::string();
     },
     SettingsState::Read, true, SettingsState::Read,
     [](const TempDir& d) {
       EXPECT_EQ(readAll(d / "korvel.conf"), "[other]\nkept=yes\n\n[riseset]\nplace=\"1,2\"\n");
       ::chmod((d / "config").c_str(), 0755);
     }},
    {"a folder",
     [](const TempDir& d) {
       fs::create_directory(d / "korvel.conf");
       return d / "korvel.conf";
     },
     SettingsState::Unreadable, false, SettingsState::Unreadable,
     [](const TempDir& d) {
       EXPECT_TRUE(fs::is_directory(d / "korvel.conf"));
       EXPECT_TRUE(fs::is_empty(d / "korvel.conf"));
     }},
    // Opened without waiting for a writer: a FIFO would otherwise hold the test here.
    {"a FIFO",
     [](const TempDir& d) {
       EXPECT_EQ(::mkfifo((d / "korvel.conf").c_str(), 0600), 0);
       return d / "korvel.conf";
     },
     SettingsState::Unreadable, false, SettingsState::Unreadable,
     [](const TempDir& d) { EXPECT_TRUE(fs::is_fifo(d / "korvel.conf")); }},
    {"a link to a FIFO",
     [](const TempDir& d) {
       EXPECT_EQ(::mkfifo((d / "pipe").c_str(), 0600), 0);
       fs::create_symlink("pipe", d / "korvel.conf");
       return d / "korvel.conf";
     },
     SettingsState::Unreadable, false, SettingsState::Unreadable,
     [](const TempDir& d) { EXPECT_TRUE(fs::is_fifo(d / "pipe")); }},
    {"a link in a loop",
     [](const TempDir& d) {
       fs::create_symlink("korvel.conf", d / "korvel.conf");
       return d / "korvel.conf";
     },
     SettingsState::Unreadable, false, SettingsState::Unreadable,
     [](const TempDir& d) { EXPECT_TRUE(isLink(d / "korvel.conf")); }},
    {"a read-only file",
     [](const TempDir& d) {
       writeAll(d / "korvel.conf", kGood);
       return writeProtected(d / "korvel.conf", 0444) ? d / "korvel.conf" : std::string();
     },
     SettingsState::Read, false, SettingsState::SaveFailed,
     [](const TempDir& d) {
       EXPECT_EQ(readAll(d / "korvel.conf"), kGood);
       EXPECT_EQ(d.names(), std::vector<std::string>{"korvel.conf"});
     }},
    {"a read-only folder",
     [](const TempDir& d) {
       fs::create_directory(d / "korvel");
       writeAll(d / "korvel/korvel.conf", kGood);
       return writeProtected(d / "korvel", 0555) ? d / "korvel/korvel.conf" : std::string();
     },
     SettingsState::Read, false, SettingsState::SaveFailed,
     [](const TempDir& d) {
       EXPECT_EQ(readAll(d / "korvel/korvel.conf"), kGood);
       ::chmod((d / "korvel").c_str(), 0755);
     }},
    // Even the superuser cannot make the new file beside it: its name is
    // longer than a name may be.
    {"a name too long for the new file beside it", [](const TempDir& d) { return d / std::string(250, 'k'); },
     SettingsState::Missing, false, SettingsState::SaveFailed,
     [](const TempDir& d) { EXPECT_TRUE(d.names().empty()); }},
};

class SettingsStorePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsStorePlace, ReadsAndSavesOnlyARegularSettingsFile) {
  const PlaceCase& c = GetParam();
  TempDir dir;
  const std::string path = c.make(dir);
  if (path.empty()) GTEST_SKIP() << "this process writes read-only files anyway";
  SettingsStore settings(path);
  EXPECT_EQ(settings.state(), c.read) << settings.reason();
  settings.setValue("riseset/place", "1,2");
  EXPECT_EQ(settings.save(), c.saved) << settings.reason();
  EXPECT_EQ(settings.state(), c.after);
  // A state that keeps the file says why, in words.
  EXPECT_EQ(settings.reason().empty(), c.after == SettingsState::Read || c.after == SettingsState::Missing);
  c.check(dir);
}

INSTANTIATE_TEST_SUITE_P(Places, SettingsStorePlace, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceCase>& param) {
                           std::string name;
                           for (const char ch : std::string(param.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The file at the end of a link is replaced by a new one: a reader that
// had the old one open reads it whole as it was, never half written.
TEST(SettingsStoreErrors, AFileIsReplacedNotWrittenInto) {
  TempDir dir;
  writeAll(dir / "target.conf", kGood);
  fs::create_symlink("target.conf", dir / "korvel.conf");
  const int old = ::open((dir / "target.conf").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(old, 0);
  SettingsStore settings(dir / "korvel.conf");
  settings.setValue("riseset/place", "1,2");
  EXPECT_TRUE(settings.save());
  std::string was(kGood.size() + 1, '\0');
  was.resize(static_cast<std::size_t>(std::max<ssize_t>(0, ::pread(old, was.data(), was.size(), 0))));
  struct stat oldStat {
  }, newStat{};
  ::fstat(old, &oldStat);
  ::close(old);
  ASSERT_EQ(::stat((dir / "target.conf").c_str(), &newStat), 0);
  EXPECT_EQ(was, kGood);
  EXPECT_NE(oldStat.st_ino, newStat.st_ino);
  EXPECT_TRUE(isLink(dir / "korvel.conf"));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"korvel.conf", "target.conf"}));
}

// A read-only file: the reason is the system's refusal.
TEST(SettingsStoreErrors, ASaveThatFailsGivesTheSystemsReason) {
  TempDir dir;
  writeAll(dir / "korvel.conf", kGood);
  if (!writeProtected(dir / "korvel.conf", 0444)) GTEST_SKIP() << "this process writes read-only files anyway";
  SettingsStore settings(dir / "korvel.conf");
  settings.setValue("riseset/place", "1,2");
  EXPECT_FALSE(settings.save());
  EXPECT_EQ(settings.error(), EACCES);
}

TEST(SettingsStoreErrors, AFolderInItsPlaceSaysSo) {
  TempDir dir;
  fs::create_directory(dir / "korvel.conf");
  const SettingsStore settings(dir / "korvel.conf");
  EXPECT_EQ(settings.state(), SettingsState::Unreadable);
  EXPECT_EQ(settings.error(), EISDIR);
}

}  // namespace
}  // namespace korvel
