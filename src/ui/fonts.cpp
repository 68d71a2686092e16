#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace korvel::ui {

QStringList installedFamilies(const QStringList& wanted) {
  const QStringList listed = QFontDatabase::families();
  QStringList found;
  for (const QString& name : wanted) {
    QString family;
    for (const QString& f : listed)
      if (f.compare(name, Qt::CaseInsensitive) == 0) family = f;
    // Listed under another of its names: the database knows the other names
    // and matches the font asked for by one of them to the listed family.
    if (family.isEmpty() && QFontDatabase::hasFamily(name)) {
      const QString resolved = QFontInfo(QFont(name)).family();
      if (listed.contains(resolved)) family = resolved;
    }
    if (!family.isEmpty() && !found.contains(family)) found << family;
  }
  return found;
}

}  // namespace korvel::ui
