// The fonts of the windows, run once under each desktop language (see
// CMakeLists.txt): fontconfig names a family in the desktop's language when
// the font has a name in it (IPA P Gothic is "IPA Pゴシック" under Japanese),
// and the windows must find the same faces under either name.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

#include "core/app.h"
#include "ui/app_setup.h"
#include "ui/data/data_window.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"

namespace korvel {
namespace {

// Both names of each IPA family: fontconfig's English name and the Japanese
// one it gives first under a Japanese locale.
const QStringList kIpaPGothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
const QStringList kIpaGothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};

// Families the windows would take before IPA's, where they are installed.
bool preferredFamilyInstalled() {
  for (const char* name : {"Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP"})
    if (QFontDatabase::hasFamily(QString::fromUtf8(name))) return true;
  return false;
}

std::string desktopLanguage() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "C";
}

TEST(FontsTest, EveryFontIsTheIpaFaceUnderAnyLocale) {
  SCOPED_TRACE(desktopLanguage());
  if (!QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")) || !QFontDatabase::hasFamily(QStringLiteral("IPAGothic")))
    GTEST_SKIP() << "the IPA Gothic fonts (Debian fonts-ipafont-gothic) are not installed";
  if (preferredFamilyInstalled()) GTEST_SKIP() << "a Japanese family the windows prefer to IPA's is installed";

  const struct {
    const char* what;
    QFont font;
    const QStringList& family;
  } cases[] = {
      {"window font", ui::windowFont(), kIpaPGothic},
      {"arrow buttons' \"ＭＳ Ｐゴシック\"", ui::arrowFont(), kIpaPGothic},
      {"number fields", ui::fieldFont(), kIpaGothic},
      {"data list", ui::listFont(), kIpaGothic},
  };
  for (const auto& c : cases) {
    const QString resolved = QFontInfo(c.font).family();
    EXPECT_TRUE(c.family.contains(resolved)) << c.what << ": " << resolved.toStdString();
  }
}

// Room for the text of a check box or option button: its width less the
// indicator and the gap the style puts before the text.
int textRoom(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  const QRect contents =
      button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                                      button);
  return contents.width();
}

TEST(FontsTest, EveryCaptionOfTheMainWindowFitsItsControl) {
  SCOPED_TRACE(desktopLanguage());
  core::HeadlessPlatform platform;
  platform.clock = {2024, 7, 5, 8, 9, 3};
  core::App app(platform);
  ui::WindowHost host(app, nullptr);
  host.start();
  // The captions of the window's own controls, below the menu bar.
  QWidget& window = *host.mainWindow().clientArea();

  int checked = 0;
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    ++checked;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
        << label->objectName().toStdString() << " " << label->text().toStdString();
  }
  for (QAbstractButton* box : window.findChildren<QAbstractButton*>()) {
    if (qobject_cast<QPushButton*>(box)) continue;
    ++checked;
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), textRoom(box))
        << box->objectName().toStdString() << " " << box->text().toStdString();
  }
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    ++checked;
    // A long caption is put on two lines; each must fit.
    for (const QString& line : button->text().split(QLatin1Char('\n')))
      EXPECT_LE(button->fontMetrics().horizontalAdvance(line), button->width())
          << button->objectName().toStdString() << " " << line.toStdString();
  }
  EXPECT_GT(checked, 60);
}

}  // namespace
}  // namespace korvel
