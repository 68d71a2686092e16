#include "ui/window_places.h"

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include "core/window_placement.h"
#include "ui/twips.h"

namespace korvel::ui {

namespace {

// How much of a window's caption must show on a screen for its remembered
// place to be used (logical pixels).
constexpr int kGrip = 24;

core::PlaceRect placeRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

QString settingsFilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("korvel/korvel.conf"));
}

WindowPlaces::WindowPlaces(QWidget& mainWindow, const QString& settingsFile)
    : mainWindow_(mainWindow),
      settingsFile_(QFile::encodeName(settingsFile.isEmpty() ? settingsFilePath() : settingsFile).toStdString()) {
  // The windows are the main window's children: each is watched from its
  // making on, so that it is placed before it first shows.
  mainWindow.installEventFilter(this);
  for (QObject* child : mainWindow.children())
    if (child->isWidgetType()) child->installEventFilter(this);
}

WindowPlaces::~WindowPlaces() { save(); }

core::SettingsStore& WindowPlaces::settings() {
  // Read when a window first needs it, not while the program starts.
  if (!settings_) settings_.emplace(settingsFile_);
  return *settings_;
}

QString WindowPlaces::keyOf(const QString& objectName) {
  if (objectName == QLatin1String("RiseSetWindow")) return QStringLiteral("windows/riseset");
  if (objectName == QLatin1String("KoyomiWindow")) return QStringLiteral("windows/koyomi");
  if (objectName == QLatin1String("EclipseWindow")) return QStringLiteral("windows/eclipses");
  return QString();
}

bool WindowPlaces::save() {
  if (moved_.isEmpty()) return true;
  for (auto it = moved_.constBegin(); it != moved_.constEnd(); ++it)
    settings().setValue(it.key().toStdString(),
                        core::pointSetting({it.value().x() * kTwipsPerPixel, it.value().y() * kTwipsPerPixel}));
  if (!settings().save()) return false;
  moved_.clear();
  return true;
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ChildAdded && watched == &mainWindow_) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (child->isWidgetType()) child->installEventFilter(this);
    return false;
  }
  if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide) return false;
  auto* window = qobject_cast<QWidget*>(watched);
  if (!window || window == &mainWindow_ || !window->isWindow()) return false;
  const QString key = keyOf(window->objectName());
  if (key.isEmpty()) return false;
  if (type == QEvent::Show && !placedAt_.contains(key)) {
    // The first showing of the run: the Show event comes before the window
    // reaches the screen, so it appears where it is put here.
    place(*window, key);
  } else if (type == QEvent::Move && window->isVisible() && placedAt_.contains(key)) {
    if (window->pos() != placedAt_.value(key) || moved_.contains(key)) moved_.insert(key, window->pos());
  } else if (type == QEvent::Hide && moved_.contains(key)) {
    save();
  }
  return false;
}

void WindowPlaces::place(QWidget& window, const QString& key) {
  // The outer size, with the frame the main window has: the new window's
  // own is not known before the window manager has framed it.
  const QSize frame = mainWindow_.frameGeometry().size() - mainWindow_.size();
  const QSize outer = window.size() + frame;
  std::vector<core::PlaceRect> screens;
  for (QScreen* screen : QGuiApplication::screens()) screens.push_back(placeRect(screen->availableGeometry()));

  std::optional<QPoint> at;
  if (const std::optional<std::string> kept = settings().value(key.toStdString()))
    if (const std::optional<core::PlacePoint> p = core::pointFromSetting(*kept)) {
      const QPoint remembered(px(p->x), px(p->y));
      if (core::reachableOnScreens(placeRect(QRect(remembered, outer)), screens, kGrip)) at = remembered;
    }
  if (!at) {
    // Beside the windows on the screen, the main window first, on the main
    // window's screen.
    std::vector<core::PlaceRect> open;
    if (mainWindow_.isVisible()) open.push_back(placeRect(mainWindow_.frameGeometry()));
    for (QWidget* other : QApplication::topLevelWidgets()) {
      if (other == &mainWindow_ || other == &window || !other->isVisible() || other->isMinimized()) continue;
      const Qt::WindowType kind = other->windowType();
      if (kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::Desktop) continue;
      open.push_back(placeRect(other->frameGeometry()));
    }
    QScreen* screen = mainWindow_.screen() ? mainWindow_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const core::PlacePoint p =
        core::placeBesideOpenWindows(placeRect(screen->availableGeometry()), outer.width(), outer.height(), open);
    at = QPoint(p.x, p.y);
  }
  placedAt_.insert(key, *at);
  window.move(*at);
}

}  // namespace korvel::ui
