#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace korvel::ui {

namespace {

// Asked for every class of an object, most derived first, before Qt's own
// factory (the last one installed is asked first). A window made directly
// of QWidget reaches the class "QWidget"; dialogs, message boxes and the
// like are answered earlier by Qt under their own classes.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void installWindowAccessibility() { QAccessible::installFactory(windowInterface); }

}  // namespace korvel::ui
