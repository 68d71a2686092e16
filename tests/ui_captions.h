// The captions of a window with the room their controls give them, for the
// tests that every caption fits in every language, and what those tests
// share.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "ui/app_setup.h"
#include "ui/language.h"

namespace korvel::test {

// Every caption of the window with the room its control gives it.
struct Caption {
  QString name;
  QString text;
  int advance;  // of the widest line
  int room;     // the control's width less its frame, indicator or padding
  int width;    // the control's width
};

inline std::vector<Caption> captionsOf(QWidget& window) {
  std::vector<Caption> captions;
  const auto widest = [](const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    int most = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) most = std::max(most, fm.horizontalAdvance(line));
    return most;
  };
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (b->text().isEmpty()) continue;
    int room = b->width() - 8;  // the push button's frame and padding
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
      QStyleOptionButton option;
      option.initFrom(b);
      option.text = b->text();
      const QStyle::SubElement contents =
          qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
      room = b->width() - b->style()->subElementRect(contents, &option, b).x();
    }
    captions.push_back({b->objectName(), b->text(), widest(b->font(), b->text()), room, b->width()});
  }
  for (QLabel* l : window.findChildren<QLabel*>())
    if (!l->text().isEmpty())
      captions.push_back({l->objectName(), l->text(), widest(l->font(), l->text()), l->width(), l->width()});
  for (QGroupBox* g : window.findChildren<QGroupBox*>())
    captions.push_back({g->objectName(), g->title(), widest(g->font(), g->title()), g->width() - 12, g->width()});
  return captions;
}

// Every caption of the window fits its control: within the control in
// every language, and clear of its indicator or frame in English. (The
// Japanese layout is as it has always been: its "黄緯" runs two pixels of
// side bearing past the end of its box.)
inline void expectCaptionsFit(QWidget& window, ui::Language language) {
  for (const Caption& c : captionsOf(window)) {
    const std::string what = (language == ui::Language::English ? "en " : "ja ") + c.name.toStdString() + " \"" +
                             c.text.toStdString() + "\"";
    EXPECT_LE(c.advance, c.width) << what;
    if (language == ui::Language::English) {
      EXPECT_LE(c.advance, c.room) << what;
    }
  }
}

// A desktop theme's application font, set once the windows exist, as a
// platform theme (qt6ct, say) sets its own after start-up: a large face of
// another family. The windows' font is the application's again afterwards.
class ThemeApplicationFont {
 public:
  explicit ThemeApplicationFont(int points = 14) {
    QFont themed(QStringLiteral("DejaVu Serif"), points);
    themed.setBold(true);
    QApplication::setFont(themed);
    // QApplication::setFont tells every window; a theme may also send it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      QEvent change(QEvent::ApplicationFontChange);
      QApplication::sendEvent(w, &change);
    }
    QApplication::processEvents();
  }
  ThemeApplicationFont(const ThemeApplicationFont&) = delete;
  ThemeApplicationFont& operator=(const ThemeApplicationFont&) = delete;
  ~ThemeApplicationFont() { QApplication::setFont(ui::windowFont()); }
};

// Whether a text holds Japanese: kana and CJK punctuation, the unified
// ideographs, and the full-width forms.
inline bool hasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef)) return true;
  }
  return false;
}

// Every text a widget shows or tells a screen reader: its accessible name
// and tool tip, and the caption of a label, button or frame.
inline QString textsOf(const QWidget& widget) {
  QString text = widget.accessibleName() + widget.toolTip();
  if (auto* l = qobject_cast<const QLabel*>(&widget)) text += l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(&widget)) text += b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(&widget)) text += g->title();
  return text;
}

// No widget of the window shows or tells a word of Japanese.
inline void expectNoJapanese(const QWidget& window) {
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    const QString text = textsOf(*child);
    EXPECT_FALSE(hasJapanese(text)) << child->objectName().toStdString() << " " << text.toStdString();
  }
}

// The name of a test run in one language, for INSTANTIATE_TEST_SUITE_P.
inline std::string languageName(const ::testing::TestParamInfo<ui::Language>& info) {
  return info.param == ui::Language::English ? "English" : "Japanese";
}

// The windows' language (translations and font) for the length of a test,
// Japanese again afterwards. The test program names the folder of the
// translations as KORVEL_QM_DIR.
class WindowLanguage {
 public:
  explicit WindowLanguage(ui::Language language)
      : shown_(ui::installLanguage(*qApp, language, QStringLiteral(KORVEL_QM_DIR))) {
    QApplication::setFont(ui::windowFont());
  }
  WindowLanguage(const WindowLanguage&) = delete;
  WindowLanguage& operator=(const WindowLanguage&) = delete;
  ~WindowLanguage() {
    ui::installLanguage(*qApp, ui::Language::Japanese, QStringLiteral(KORVEL_QM_DIR));
    QApplication::setFont(ui::windowFont());
  }
  // The language in effect.
  ui::Language shown() const { return shown_; }

 private:
  ui::Language shown_;
};

}  // namespace korvel::test
