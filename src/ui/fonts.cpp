#include "ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

#include <QFontDatabase>
#include <QHash>
#include <QSet>

namespace korvel::ui {

namespace {

// Every name of every installed family, in lower case, to the name the font
// database lists that family by. Read once from fontconfig's list of the
// installed fonts with all their family names: asking the font database
// about each name instead costs a full font match for every name that is
// not installed, and the windows ask for a dozen such names at start-up.
QHash<QString, QString> readFamilyNames() {
  QHash<QString, QString> names;
  const QStringList listedFamilies = QFontDatabase::families();
  QHash<QString, QString> listed;  // lower case -> as listed
  for (const QString& f : listedFamilies) listed.insert(f.toLower(), f);

  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    QStringList all;
    FcChar8* value = nullptr;
    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &value) == FcResultMatch; ++n)
      all << QString::fromUtf8(reinterpret_cast<const char*>(value));
    QString listedName;
    for (const QString& name : all)
      if (const auto it = listed.constFind(name.toLower()); it != listed.constEnd()) {
        listedName = *it;
        break;
      }
    if (listedName.isEmpty()) continue;
    for (const QString& name : all)
      if (!names.contains(name.toLower())) names.insert(name.toLower(), listedName);
  }
  if (fonts) FcFontSetDestroy(fonts);
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  // A listed family is found by its own name even where fontconfig's list
  // does not give it (an application font, say).
  for (auto it = listed.constBegin(); it != listed.constEnd(); ++it)
    if (!names.contains(it.key())) names.insert(it.key(), it.value());
  return names;
}

}  // namespace

QStringList installedFamilies(const QStringList& wanted) {
  static const QHash<QString, QString> names = readFamilyNames();
  QStringList found;
  for (const QString& name : wanted) {
    const QString family = names.value(name.toLower());
    if (!family.isEmpty() && !found.contains(family)) found << family;
  }
  return found;
}

FontConfigurationReader::FontConfigurationReader() {
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: the font database reads it when first asked.
  }
}

void FontConfigurationReader::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace korvel::ui
