// Application-wide settings every Korvel process with windows makes once,
// right after the QApplication exists: the language (Japanese locale and
// translations, or English), the Japanese user-interface font, and the font
// names the windows ask for.
#pragma once

#include <QFont>
#include <QIcon>

#include "ui/language.h"

class QApplication;
class QWidget;

namespace korvel::ui {

// The family the small arrow buttons ask for; substituted by a Japanese
// proportional Gothic that is installed here.
inline constexpr const char* kArrowFontFamily = "ＭＳ Ｐゴシック";
inline constexpr int kArrowFontPoints = 6;

// Returns the language in effect (Japanese where English cannot be loaded).
Language setupApplication(QApplication& app, Language language = Language::Japanese);

// The window font: the system's Japanese user-interface font at the size
// the windows are laid out for, upright and of regular weight (in English
// with a Latin family first). It does not follow the application font.
QFont windowFont();

// Gives a top-level window `font` (the window font when none is named) with
// every attribute fixed, and its menus the same: the window and every
// control that does not name a font of its own keep it whatever application
// font comes later (a desktop theme sets its own once the program runs, the
// user may change it while it runs). The windows are laid out in twips for
// their own fonts; their colours still follow the desktop. Menus made later
// than the call are not reached.
void holdWindowFont(QWidget& window);
void holdWindowFont(QWidget& window, QFont font);

// The font of the text fields: a Japanese Gothic whose digits all have the
// same width, so that the long results fit their fields and line up.
QFont fieldFont();

// `font` made fit for numbers: its decimal point never reads as a comma.
QFont numberFont(QFont font);

// The font of the "▲" and "▼" buttons.
QFont arrowFont();

// The program icon as drawn here: the same picture as the installed one.
QIcon programIcon();

// The icon theme's "korvel", where the theme has one, becomes the windows'
// icon (setupApplication has this done once the first window is painted).
void adoptThemeIcon();

}  // namespace korvel::ui
