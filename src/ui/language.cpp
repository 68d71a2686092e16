#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/texts.h"

namespace korvel::ui {

namespace {

Language current = Language::Japanese;
QTranslator* programTranslator = nullptr;
QTranslator* qtTranslator = nullptr;

// The behaviour's texts, looked up in the program's translation.
std::string lookUp(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

void removeTranslator(QTranslator*& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

}  // namespace

std::optional<Language> languageNamed(const QString& name) {
  if (name == QLatin1String("ja")) return Language::Japanese;
  if (name == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

Language chooseLanguage(const QStringList& uiLanguages, std::optional<Language> requested) {
  if (requested) return *requested;
  if (uiLanguages.isEmpty()) return Language::Japanese;
  // "en", "en-US", "en_GB"; "C" and "POSIX" are no language of a user.
  const QString& first = uiLanguages.first();
  const QString language = first.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
  return language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ? Language::English : Language::Japanese;
}

QString translationsDirectory() {
  const QDir programDir(QCoreApplication::applicationDirPath());
  QString beside = programDir.filePath(QStringLiteral("translations"));
  if (QDir(beside).exists()) return beside;
  return QDir::cleanPath(programDir.filePath(QStringLiteral("../share/korvel/translations")));
}

Language installLanguage(QCoreApplication& app, Language wanted, const QString& directory) {
  removeTranslator(programTranslator);
  removeTranslator(qtTranslator);
  core::setTextLookup(nullptr);

  if (wanted == Language::English) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("korvel_en"), directory)) {
      QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
      QCoreApplication::installTranslator(translator);
      programTranslator = translator;
      core::setTextLookup(lookUp);
      current = Language::English;
      return current;
    }
    // Without the file the program stays what it always was: Japanese.
    delete translator;
  }

  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // Standard buttons ("はい", "いいえ") and dialogs in Japanese.
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
    qtTranslator = translator;
  } else {
    delete translator;
  }
  current = Language::Japanese;
  return current;
}

Language windowLanguage() { return current; }

QFont languageFont(QFont font) {
  if (current != Language::English) return font;
  QString latin = QStringLiteral("DejaVu Sans");
  if (!QFontDatabase::families().contains(latin, Qt::CaseInsensitive)) {
    latin = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (latin.isEmpty()) latin = QStringLiteral("Sans Serif");
  }
  QStringList families = font.families();
  families.removeAll(latin);
  families.prepend(latin);
  font.setFamilies(families);
  return font;
}

}  // namespace korvel::ui
