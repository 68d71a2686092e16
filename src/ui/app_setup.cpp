#include "ui/app_setup.h"

#include <cstddef>

#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <QTranslator>

#include "ui/accessibility.h"
#include "ui/first_paint.h"
#include "ui/fonts.h"

namespace korvel::ui {

namespace {

// Japanese Gothic families, most wanted first. Generic CJK fallbacks are left
// out on purpose: they draw the shared ideographs in their Chinese shapes.
const char* const kJapaneseFamilies[] = {
    "Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", "IPAPGothic",  "IPAexGothic",
    "TakaoPGothic",     "VL PGothic",   "IPAGothic",          "TakaoGothic", "VL Gothic",
};

// Japanese Gothic families with fixed-width (half-em) digits.
const char* const kJapaneseFixedFamilies[] = {
    "IPAGothic", "Noto Sans Mono CJK JP", "TakaoGothic", "VL Gothic", "IPAexGothic",
};

// The window layout (control sizes in twips) is made for a 9-point font.
constexpr int kWindowFontPoints = 9;

template <std::size_t N>
QStringList installedOf(const char* const (&wanted)[N]) {
  QStringList names;
  for (const char* name : wanted) names << QString::fromUtf8(name);
  return installedFamilies(names);
}

QStringList installedJapaneseFamilies() { return installedOf(kJapaneseFamilies); }

}  // namespace

QFont windowFont() {
  // The desktop's font as the platform gave it at start-up, not the
  // application font: that may have been set to anything since.
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  QStringList families = installedJapaneseFamilies();
  // The system's own family stays last, for whatever the Japanese fonts lack.
  const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  if (!system.isEmpty() && !families.contains(system)) families << system;
  if (!families.isEmpty()) font.setFamilies(families);
  font.setPointSize(kWindowFontPoints);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return languageFont(font);
}

void holdWindowFont(QWidget& window) { holdWindowFont(window, windowFont()); }

void holdWindowFont(QWidget& window, QFont font) {
  // A font with every attribute resolved takes nothing from the application
  // font, and its children inherit all of it: a child's natural font is the
  // application's (or its class's), resolved by what its parents set.
  font.setResolveMask(QFont::AllPropertiesResolved);
  window.setFont(font);
  // A menu is a window of its own and inherits nothing from its owner.
  for (QMenu* menu : window.findChildren<QMenu*>()) menu->setFont(font);
}

QFont fieldFont() {
  QFont font = numberFont(windowFont());
  QStringList families = installedOf(kJapaneseFixedFamilies);
  if (families.isEmpty()) return font;
  for (const QString& family : font.families())
    if (!families.contains(family)) families << family;
  font.setFamilies(families);
  return font;
}

QFont numberFont(QFont font) {
  // IPA Gothic's point sits a little lower than its digits; hinted at the
  // window's size it drops a whole pixel below them, with a pale pixel at
  // its lower left, and reads as a comma. Unhinted it stays on the digits'
  // baseline at every size the windows use.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont arrowFont() {
  QFont font(QString::fromUtf8(kArrowFontFamily), kArrowFontPoints);
  font.setWeight(QFont::Normal);
  return font;
}

Language setupApplication(QApplication& app, Language language) {
  language = installLanguage(app, language, translationsDirectory());

  // "ＭＳ Ｐゴシック" is the font the arrow buttons name; IPA P Gothic has the
  // same proportional metrics, the other Japanese families follow it.
  QStringList arrowSubstitutes = installedFamilies({QStringLiteral("IPAPGothic")});
  for (const QString& family : installedJapaneseFamilies())
    if (!arrowSubstitutes.contains(family)) arrowSubstitutes << family;
  QFont::insertSubstitutions(QString::fromUtf8(kArrowFontFamily), arrowSubstitutes);

  QApplication::setFont(windowFont());
  // The windows take the application's icon. Searching the icon themes
  // takes longer than drawing it: the drawn one comes first, the theme's
  // replaces it once the first window has been painted.
  QApplication::setWindowIcon(programIcon());
  afterFirstPaint(&app, adoptThemeIcon);
  installWindowAccessibility();
  return language;
}

namespace {

QIcon drawnProgramIcon() {
  QIcon drawn;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    // The same picture as data/korvel.svg: a night-blue tile, the dark
    // disc, and a waxing crescent bounded by the disc and the terminator.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x26, 0x4f));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setBrush(QColor(0x2e, 0x3b, 0x6e));
    p.drawEllipse(QPointF(32, 32), 22, 22);
    QPainterPath crescent(QPointF(32, 10));
    crescent.arcTo(QRectF(10, 10, 44, 44), 90, -180);
    crescent.arcTo(QRectF(20, 10, 24, 44), -90, 180);
    crescent.closeSubpath();
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(crescent);
    p.end();
    drawn.addPixmap(pixmap);
  }
  return drawn;
}

}  // namespace

QIcon programIcon() {
  // Drawn once: every window asks for it.
  static const QIcon* const icon = new QIcon(drawnProgramIcon());
  return *icon;
}

void adoptThemeIcon() {
  const QIcon themed = QIcon::fromTheme(QStringLiteral("korvel"));
  if (!themed.isNull()) QApplication::setWindowIcon(themed);
}

}  // namespace korvel::ui
