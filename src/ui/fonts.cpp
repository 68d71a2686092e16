#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace korvel::ui {

namespace {

// The listed family of a name, or an empty one when nothing installed has it.
QString listedFamily(const QString& name) {
  const QStringList listed = QFontDatabase::families();
  for (const QString& f : listed)
    if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
  // Listed under another of its names: the database knows the other names
  // and matches the font asked for by one of them to the listed family.
  if (QFontDatabase::hasFamily(name)) {
    QString resolved = QFontInfo(QFont(name)).family();
    if (listed.contains(resolved)) return resolved;
  }
  return {};
}

}  // namespace

QStringList installedFamilies(const QStringList& wanted) {
  // Asking fontconfig for a name it lacks takes a while, and every window
  // asks for the same few names: each is looked up once.
  static QHash<QString, QString> known;
  QStringList found;
  for (const QString& name : wanted) {
    auto it = known.constFind(name);
    if (it == known.constEnd()) it = known.insert(name, listedFamily(name));
    if (!it->isEmpty() && !found.contains(*it)) found << *it;
  }
  return found;
}

}  // namespace korvel::ui
