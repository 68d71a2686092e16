// The windows the main window opens beyond its original ones (月の出入り,
// こよみ and 日食・月食): each opens where the user last put it, while that place can still
// be reached on a screen, else beside the windows on the screen where it
// covers none of them (see core::placeBesideOpenWindows). Where the user
// puts one is remembered in the settings file, group "windows".
#pragma once

#include <optional>
#include <string>

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>

#include "core/settings_store.h"

class QWidget;

namespace korvel::ui {

// The file of the program's settings: korvel/korvel.conf in the user's
// configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
QString settingsFilePath();

class WindowPlaces : public QObject {
 public:
  // Watches the windows `mainWindow` opens; `settingsFile` is where their
  // places are kept (empty: settingsFilePath()).
  explicit WindowPlaces(QWidget& mainWindow, const QString& settingsFile = QString());
  WindowPlaces(const WindowPlaces&) = delete;
  WindowPlaces& operator=(const WindowPlaces&) = delete;
  // Writes the places not yet written.
  ~WindowPlaces() override;

  // The settings key of a window by its object name ("windows/riseset"),
  // empty for a window whose place is not kept.
  static QString keyOf(const QString& objectName);

  // Writes the places moved to since the last save; false when the file
  // could not be written.
  bool save();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place(QWidget& window, const QString& key);
  core::SettingsStore& settings();

  QWidget& mainWindow_;
  std::string settingsFile_;
  std::optional<core::SettingsStore> settings_;
  QHash<QString, QPoint> moved_;     // key -> where the user put it (logical pixels), not yet saved
  QHash<QString, QPoint> placedAt_;  // key -> where it was put when it first showed this run
};

}  // namespace korvel::ui
