// The language of the windows: the choice from the desktop's languages and
// --lang, the English translation of the main window and of the
// behaviour's texts, the captions fitting their controls in both languages,
// and the Japanese window untouched by it all.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include "../ui_captions.h"
#include "core/app.h"
#include "core/platform.h"
#include "core/texts.h"
#include "ui/app_setup.h"
#include "ui/language.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"

namespace korvel {
namespace {

using test::hasJapanese;

using ui::Language;

TEST(LanguageChoice, FollowsTheFirstOfTheUsersLanguagesUnlessAskedOtherwise) {
  struct Case {
    QStringList languages;
    std::optional<Language> requested;
    Language expected;
  };
  const Case cases[] = {
      {{"en-US"}, std::nullopt, Language::English},
      {{"en"}, std::nullopt, Language::English},
      {{"en_GB", "ja-JP"}, std::nullopt, Language::English},
      {{"EN-us"}, std::nullopt, Language::English},
      {{"ja-JP", "en-US"}, std::nullopt, Language::Japanese},
      {{"de-DE", "en-US"}, std::nullopt, Language::Japanese},
      {{"C"}, std::nullopt, Language::Japanese},
      {{"POSIX"}, std::nullopt, Language::Japanese},
      {{}, std::nullopt, Language::Japanese},
      {{"eng"}, std::nullopt, Language::Japanese},
      {{"en-US"}, Language::Japanese, Language::Japanese},
      {{"ja-JP"}, Language::English, Language::English},
      {{"C"}, Language::English, Language::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::chooseLanguage(c.languages, c.requested), c.expected)
        << c.languages.join(QLatin1Char(',')).toStdString();
  // The locales as Qt reports them for the desktop.
  EXPECT_EQ(ui::chooseLanguage(QLocale(QStringLiteral("en_US")).uiLanguages(), std::nullopt), Language::English);
  EXPECT_EQ(ui::chooseLanguage(QLocale(QStringLiteral("ja_JP")).uiLanguages(), std::nullopt), Language::Japanese);
  EXPECT_EQ(ui::chooseLanguage(QLocale::c().uiLanguages(), std::nullopt), Language::Japanese);
}

TEST(LanguageChoice, LangTakesJaOrEnOnly) {
  EXPECT_EQ(ui::languageNamed(QStringLiteral("ja")), Language::Japanese);
  EXPECT_EQ(ui::languageNamed(QStringLiteral("en")), Language::English);
  for (const char* other : {"", "EN", "en_US", "jp", "fr", "ja "})
    EXPECT_EQ(ui::languageNamed(QString::fromLatin1(other)), std::nullopt) << other;
}

// True for the scripts of a Japanese text: kana, kanji, the full-width forms.
// The main window in one language, set up as the program sets it up.
class WindowInLanguage {
 public:
  explicit WindowInLanguage(Language language, const QString& directory = QStringLiteral(KORVEL_QM_DIR)) {
    shown = ui::installLanguage(*qApp, language, directory);
    QApplication::setFont(ui::windowFont());
    platform.clock = {2024, 7, 5, 8, 9, 3};
    app = std::make_unique<core::App>(platform);
    host = std::make_unique<ui::WindowHost>(*app, nullptr);
    host->start();
  }
  ~WindowInLanguage() {
    host.reset();
    app.reset();
    // The other tests run in Japanese, as the test program set it up.
    ui::installLanguage(*qApp, Language::Japanese, QStringLiteral(KORVEL_QM_DIR));
    QApplication::setFont(ui::windowFont());
  }

  ui::Form1& window() { return host->mainWindow(); }
  QImage grab() {
    QApplication::processEvents();
    return window().grab().toImage();
  }

  Language shown;
  core::HeadlessPlatform platform;
  std::unique_ptr<core::App> app;
  std::unique_ptr<ui::WindowHost> host;
};

TEST(EnglishWindow, CaptionsAndNamesAreEnglish) {
  WindowInLanguage english(Language::English);
  ASSERT_EQ(english.shown, Language::English);
  ui::Form1& w = english.window();
  const auto button = [&w](int n) { return w.findChild<QPushButton*>(QStringLiteral("Command%1").arg(n)); };
  EXPECT_EQ(button(1)->text(), "Calculate");
  EXPECT_EQ(button(16)->text(), "Now");
  EXPECT_EQ(button(19)->text(), "Continuous");
  EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), "Sun long.");
  EXPECT_EQ(w.findChild<QLabel*>("Label22")->text(), "Moon lat.");
  EXPECT_EQ(w.findChild<QLabel*>("Label13")->text(), "Ref.");
  EXPECT_EQ(button(2)->accessibleName(), "Increase year by 1");
  EXPECT_EQ(w.findChild<QWidget*>("Text14")->accessibleName(), "Age (days)");
  test::expectNoJapanese(w);
  // The Latin texts are set in a Latin face; the numbers keep theirs.
  EXPECT_EQ(w.font().families().first(), ui::languageFont(QFont()).families().first());
}

TEST(EnglishWindow, BehavioursTextsAreEnglishButTheFilesStayJapanese) {
  WindowInLanguage english(Language::English);
  core::App& app = *english.app;
  app.Form_Load();
  app.form3.load();
  EXPECT_EQ(app.form3.captions[2], "Print");
  EXPECT_NE(app.form3.Text1.text().find("Date         Time"), std::string::npos);
  // The file's heading and the number forms are the same for every user.
  EXPECT_EQ(app.fileColumnsLine("csv"),
            "算出日,時分秒,太陽黄経,太陽地心,月の黄経,月の黄緯,月の地心,月の位相,月輝面比,月齢");
  // A message with its parts filled in.
  core::OutputFile file;
  std::string reason;
  EXPECT_FALSE(file.writeLine("x", reason));
  EXPECT_EQ(reason, "The file is not open");
}

TEST(EnglishWindow, EveryCaptionFitsItsControlInBothLanguages) {
  for (Language language : {Language::Japanese, Language::English}) {
    WindowInLanguage window(language);
    ASSERT_EQ(window.shown, language);
    test::expectCaptionsFit(window.window(), language);
  }
}

TEST(EnglishWindow, MissingTranslationLeavesTheProgramJapanese) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  const QImage japanese = WindowInLanguage(Language::Japanese).grab();
  WindowInLanguage fallback(Language::English, empty.path());
  EXPECT_EQ(fallback.shown, Language::Japanese);
  EXPECT_EQ(ui::windowLanguage(), Language::Japanese);
  EXPECT_EQ(core::translate("core", "閉じる"), "閉じる");
  EXPECT_EQ(fallback.window().findChild<QPushButton*>("Command22")->text(), "閉じる");
  EXPECT_EQ(fallback.grab(), japanese);
}

TEST(EnglishWindow, JapaneseWindowIsTheSameBeforeAndAfterEnglish) {
  // The Japanese window as the program shows it at start, against the same
  // after English has been installed and taken away again: the translation
  // leaves nothing behind (fonts, locale, lookups).
  const QImage before = WindowInLanguage(Language::Japanese).grab();
  const QImage english = WindowInLanguage(Language::English).grab();
  const QImage after = WindowInLanguage(Language::Japanese).grab();
  EXPECT_NE(english, before);
  EXPECT_EQ(after, before);
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
}

}  // namespace
}  // namespace korvel
