// The window 月の出入り in both languages: every caption fits its control,
// and in English no Japanese is left in its texts, its list of places or
// the names a screen reader speaks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "../ui_captions.h"
#include "core/app.h"
#include "sky/places.h"
#include "ui/app_setup.h"
#include "ui/language.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"
#include "ui/riseset/riseset_window.h"

namespace korvel {
namespace {

using test::hasJapanese;
using test::WindowLanguage;

class RiseSetInLanguage : public ::testing::TestWithParam<ui::Language> {
 protected:
  void SetUp() override {
    language.emplace(GetParam());
    ASSERT_EQ(language->shown(), GetParam());
    platform.clock = {2006, 10, 15, 12, 0, 0};
    app = std::make_unique<core::App>(platform);
    host = std::make_unique<ui::WindowHost>(*app, nullptr);
    host->start();
    ASSERT_TRUE(dir.isValid());
    window = std::make_unique<ui::RiseSetWindow>(app->calculation(), nullptr, dir.filePath("korvel.conf"));
    window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    window.reset();
    host.reset();
    app.reset();
    language.reset();
  }

  std::optional<WindowLanguage> language;
  core::HeadlessPlatform platform;
  std::unique_ptr<core::App> app;
  std::unique_ptr<ui::WindowHost> host;
  QTemporaryDir dir;
  std::unique_ptr<ui::RiseSetWindow> window;
};

TEST_P(RiseSetInLanguage, CaptionsFitAndSpeakTheLanguage) {
  const bool english = GetParam() == ui::Language::English;
  ASSERT_TRUE(window);
  for (const test::Caption& c : test::captionsOf(*window)) {
    const std::string what = c.name.toStdString() + " \"" + c.text.toStdString() + "\"";
    EXPECT_LE(c.advance, english ? c.room : c.width) << what;
  }
  auto* places = window->findChild<QComboBox*>(QStringLiteral("PlaceList"));
  ASSERT_NE(places, nullptr);
  ASSERT_EQ(places->count(), 49);
  EXPECT_EQ(places->itemText(1),
            english ? QStringLiteral("Hokkaido (Sapporo)") : QString::fromUtf8("北海道（札幌市）"));
  EXPECT_EQ(places->itemText(13), english ? QStringLiteral("Tokyo (Shinjuku)") : QString::fromUtf8("東京都（新宿区）"));
  const QString day = window->findChild<QLabel*>(QStringLiteral("DayCaption"))->text();
  EXPECT_EQ(day, english ? QStringLiteral("2006-10-15 (JST)  Tokyo")
                         : QString::fromUtf8("2006年10月15日（日本標準時）　東京"));
  // A place asked for by its city is shown by the city.
  window->choosePlace(*sky::findPlace("sapporo"));
  EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("DayCaption"))
                  ->text()
                  .endsWith(english ? QStringLiteral("Sapporo") : QString::fromUtf8("札幌")));
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("MoonriseAzimuth"))->accessibleName(),
            english ? QStringLiteral("Moonrise: Azimuth") : QString::fromUtf8("月の出の方位"));
  // The messages about a typed place fit their line too.
  auto* message = window->findChild<QLabel*>(QStringLiteral("PlaceMessage"));
  for (const char* latitude : {"95", "x"}) {
    window->findChild<QLineEdit*>(QStringLiteral("Latitude"))->setText(QString::fromLatin1(latitude));
    window->findChild<QLineEdit*>(QStringLiteral("Longitude"))->setText(latitude[0] == 'x' ? "x" : "200");
    window->findChild<QPushButton*>(QStringLiteral("ApplyPlace"))->click();
    ASSERT_FALSE(message->text().isEmpty()) << latitude;
    EXPECT_LE(QFontMetrics(message->font()).horizontalAdvance(message->text()), message->width()) << latitude;
    EXPECT_EQ(hasJapanese(message->text()), !english) << message->text().toStdString();
  }
  window->findChild<QLineEdit*>(QStringLiteral("Latitude"))->setText(QStringLiteral("0"));
  window->findChild<QPushButton*>(QStringLiteral("ApplyPlace"))->click();
  ASSERT_FALSE(message->text().isEmpty());
  EXPECT_LE(QFontMetrics(message->font()).horizontalAdvance(message->text()), message->width());
  if (!english) return;
  EXPECT_FALSE(hasJapanese(window->windowTitle()));
  for (int i = 0; i < places->count(); ++i) EXPECT_FALSE(hasJapanese(places->itemText(i))) << i;
  test::expectNoJapanese(*window);
}

// A desktop theme's application font, set once the window is open, reaches
// neither the window nor its controls: the captions still fit, "高度"
// beside its field included.
TEST_P(RiseSetInLanguage, CaptionsFitUnderAThemesApplicationFont) {
  const QFont before = window->font();
  const test::ThemeApplicationFont themed;
  EXPECT_EQ(window->font(), before);
  for (QLabel* label : window->findChildren<QLabel*>())
    EXPECT_FALSE(label->font().bold()) << label->text().toStdString();
  test::expectCaptionsFit(*window, GetParam());
}

// The settings' troubles in the language, each fitting its line: a file
// that cannot be read, a save that fails.
TEST_P(RiseSetInLanguage, SettingsTroubleIsSaidInTheLanguage) {
  const bool english = GetParam() == ui::Language::English;
  QFile corrupt(dir.filePath("corrupt.conf"));
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  corrupt.write(QByteArray("\0\1\2\3", 4));
  corrupt.close();
  const QString files[] = {corrupt.fileName(), dir.filePath(QString(250, QLatin1Char('k')))};
  for (const QString& file : files) {
    ui::RiseSetWindow own(app->calculation(), nullptr, file);
    own.show();
    own.choosePlace(sky::almanacTokyo());
    const QLabel* message = own.findChild<QLabel*>(QStringLiteral("PlaceMessage"));
    ASSERT_FALSE(message->text().isEmpty());
    EXPECT_EQ(hasJapanese(message->text()), !english) << message->text().toStdString();
    EXPECT_LE(QFontMetrics(message->font()).horizontalAdvance(message->text()), message->width())
        << message->text().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RiseSetInLanguage,
                         ::testing::Values(ui::Language::Japanese, ui::Language::English), test::languageName);

}  // namespace
}  // namespace korvel
