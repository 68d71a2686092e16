// The window 月の出入り: for the main window's date at a chosen place, the
// Moon's rise, transit and set with their azimuths and altitude, sunrise
// and sunset, the Moon's altitude and azimuth at the main window's instant,
// and a picture of the Moon's path across that day. It follows every
// calculation of the main window while it is open; the place is remembered.
#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "core/riseset_view.h"
#include "core/settings_store.h"
#include "ui/qt_surface.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvel::core {
class Calculation;
}  // namespace korvel::core

namespace korvel::ui {

class RiseSetWindow : public QWidget {
 public:
  // Client area in twips.
  static constexpr int kClientWidthTwips = 6300;
  static constexpr int kClientHeightTwips = 6240;
  // The picture, in twips within the client area.
  static constexpr int kPictureLeft = 120, kPictureTop = 3660, kPictureWidth = 6060, kPictureHeight = 2160;

  // `settingsFile`: where the place is remembered (empty: the user's
  // configuration, see placeSettingsFile()).
  // The window follows the calculation's instant.
  RiseSetWindow(core::Calculation& calculation, QWidget* parent = nullptr, const QString& settingsFile = QString());
  RiseSetWindow(const RiseSetWindow&) = delete;
  RiseSetWindow& operator=(const RiseSetWindow&) = delete;
  ~RiseSetWindow() override;

  // Works the day of the calculation's instant out again and shows it.
  void refresh();

  const core::RiseSetView& view() const { return view_; }
  // The picture's two layers: the day's path, and the Moon over it.
  QtSurface& pathSurface() { return pathSurface_; }
  QtSurface& moonSurface() { return moonSurface_; }
  // Draws through `target` instead of the window's own picture (a test's
  // recorder); nothing gives the picture back.
  void setDrawingSurface(render::Surface* target) { target_ = target; }

  // Chooses a place as the picker does, and remembers it.
  void choosePlace(const sky::Place& place);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class SkyPicture;
  void buildControls();
  void applyTypedPlace();
  // The message under the place fields, its detail as its tool tip; empty
  // hides it.
  void showPlaceMessage(const QString& text, const QString& detail = QString());
  void pickListed(int index);
  void showPlaceInFields();
  void redraw();
  bool fitSurfaceDensity();
  void paintPicture(QPainter& p, const QRect& area);
  // The sky's colours for the window's palette: light or dark.
  const render::SkyColours& skyColours() const;
  void rememberPlace();
  void tellSettingsState();

  core::Calculation& calculation_;
  QString settingsFile_;
  core::SettingsStore settings_;  // before the view, which starts at the place it remembers
  bool settingsTold_ = false;     // the trouble with the settings has been said
  core::RiseSetView view_;
  QtSurface pathSurface_;
  QtSurface moonSurface_;
  render::Surface* target_ = nullptr;
  int drawnDay_ = -1;  // the view's day version the path layer shows
  int listener_ = 0;
  QComboBox* places_ = nullptr;
  QLineEdit* latitude_ = nullptr;
  QLineEdit* longitude_ = nullptr;
  QPushButton* apply_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* fields_[12] = {};
  QWidget* picture_ = nullptr;
};

// The name of a chosen place ("東京", "北海道", "札幌") for the windows'
// language; a name the table does not hold as it was given.
QString placeName(const std::string& name);

// The file that remembers the place: Korvel's configuration file in the
// user's configuration folder ($XDG_CONFIG_HOME/korvel/korvel.conf, by
// default ~/.config/korvel/korvel.conf).
QString placeSettingsFile();

// The remembered place: the almanac's Tokyo when the file is missing,
// unreadable or holds no valid place.
sky::Place loadPlace(const QString& file);
// Remembers the place, keeping every other entry of the file; a file that
// cannot be read as settings is left alone (see core::SettingsStore).
// False when nothing was written.
bool savePlace(const QString& file, const sky::Place& place);

// What the main window's "月の出入り" does: brings `window` up.
std::function<void()> riseSetWindowOpener(RiseSetWindow* window);

// The same, with the window (and the reading of its remembered place) made
// over `mainWindow` only when it is first asked for, so that start-up does
// not wait for it.
std::function<void()> riseSetWindowOpener(core::Calculation& calculation, QWidget& mainWindow);

}  // namespace korvel::ui
