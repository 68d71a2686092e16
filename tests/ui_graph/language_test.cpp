// The graph and orbit windows in both languages: their captions in the
// language of the program, each fitting its control.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QCheckBox>

#include "../ui_captions.h"
#include "ui/app_setup.h"
#include "ui/language.h"
#include "windows_fixture.h"

namespace korvel::test {
namespace {

class GraphWindowsInLanguage : public WindowsTest, public ::testing::WithParamInterface<ui::Language> {
 protected:
  void SetUp() override {
    language.emplace(GetParam());
    ASSERT_EQ(language->shown(), GetParam());
    WindowsTest::SetUp();
  }
  void TearDown() override {
    WindowsTest::TearDown();
    language.reset();
  }

  std::optional<WindowLanguage> language;
};

TEST_P(GraphWindowsInLanguage, CaptionsFitTheirControls) {
  const bool english = GetParam() == ui::Language::English;
  app->Command27_Click();
  app->Command33_Click();
  for (QWidget* window :
       {static_cast<QWidget*>(this->window<ui::Form4>()), static_cast<QWidget*>(this->window<ui::Form6>())}) {
    ASSERT_NE(window, nullptr);
    for (const Caption& c : captionsOf(*window)) {
      const std::string what =
          window->objectName().toStdString() + " " + c.name.toStdString() + " \"" + c.text.toStdString() + "\"";
      EXPECT_LE(c.advance, c.width) << what;
      if (english) {
        EXPECT_LE(c.advance, c.room) << what;
      }
    }
  }
  const QString legend = this->window<ui::Form4>()->findChild<QCheckBox*>(QStringLiteral("Check2"))->text();
  EXPECT_EQ(legend, english ? QStringLiteral("Moon dist.") : QStringLiteral("月の地心距離"));
  EXPECT_EQ(this->window<ui::Form4>()->findChild<QAbstractButton*>(QStringLiteral("Command4"))->text(),
            english ? QStringLiteral("Plot on") : QStringLiteral("グラフ描画"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GraphWindowsInLanguage,
                         ::testing::Values(ui::Language::Japanese, ui::Language::English), languageName);

}  // namespace
}  // namespace korvel::test
