// The language of the windows: Japanese, the program's own, or English.
// The Japanese texts are the sources in the code and need no file; English
// comes from the translation file korvel_en.qm, and the behaviour's texts
// are looked up in it too. Qt's own dialogs follow: its Japanese
// translations for Japanese, none (its English) for English.
#pragma once

#include <optional>

#include <QFont>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace korvel::ui {

enum class Language { Japanese, English };

// "ja" or "en", as --lang takes them; nothing for any other word.
std::optional<Language> languageNamed(const QString& name);

// The language to show: `requested` where given, else English when the
// first of the user's languages (QLocale::uiLanguages(), most wanted first)
// is English, else Japanese (also for C and POSIX, and for none).
Language chooseLanguage(const QStringList& uiLanguages, std::optional<Language> requested);

// The folder of the translation files: "translations" beside the program
// in the build tree, else the installed share/korvel/translations.
QString translationsDirectory();

// Makes `wanted` the language of the windows from here on: the default
// locale, the translators and the lookup of the behaviour's texts; earlier
// choices are undone. Returns the language in effect, which is Japanese
// when the English file cannot be loaded from `directory`.
Language installLanguage(QCoreApplication& app, Language wanted, const QString& directory);

// The language last installed (Japanese before any).
Language windowLanguage();

// `font` for the windows' texts in the language in effect: for English the
// Latin texts in DejaVu Sans (else the desktop's sans serif) ahead of the
// Japanese families; for Japanese `font` itself.
QFont languageFont(QFont font);

}  // namespace korvel::ui
