// The behaviour's texts: as written without a lookup, looked up with one,
// and messages filled in with their parts.
#include <string>

#include <gtest/gtest.h>

#include "core/app.h"
#include "core/texts.h"

namespace korvel::core {
namespace {

TEST(Texts, FillReplacesNumberedPartsOnce) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"出力ファイル「%1」を作成できません。\n%2", {"a.csv", "理由"}, "出力ファイル「a.csv」を作成できません。\n理由"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"%1", {"50%2 off"}, "50%2 off"},  // a part is never read as a pattern
      {"%1%1", {"x"}, "xx"},
      {"100% %0 %a %", {"x"}, "100% %0 %a %"},
      {"%3 is missing", {"x"}, "%3 is missing"},
      {"", {"x"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fillText(c.pattern, c.args), c.expected) << c.pattern;
}

std::string english(const char* context, const char* source) {
  if (std::string(context) == "core" && std::string(source) == "閉じる") return "Close";
  return {};  // not known: the source is shown
}

TEST(Texts, LookedUpOnlyWhereALookupIsSet) {
  EXPECT_EQ(translate("core", "閉じる"), "閉じる");
  setTextLookup(english);
  EXPECT_EQ(translate("core", "閉じる"), "Close");
  EXPECT_EQ(translate("core", "クリア"), "クリア");
  EXPECT_EQ(translate("other", "閉じる"), "閉じる");
  // The behaviour takes its captions through the lookup; the files' heading does not.
  HeadlessPlatform platform;
  App app(platform);
  app.form3.load();
  EXPECT_EQ(app.form3.captions[9], "Close");
  EXPECT_EQ(app.fileColumnsLine("tsv").substr(0, 9), "算出日");
  setTextLookup(nullptr);
  EXPECT_EQ(translate("core", "閉じる"), "閉じる");
}

}  // namespace
}  // namespace korvel::core
