// The window 日食・月食: the eclipses of the Sun and the Moon from the year
// of the main window's date through the next years, as they look from the
// place chosen in 月の出入り. For the eclipse chosen in the list: its
// contacts (Japan Standard Time, the body's altitude and azimuth, for the
// Sun the point of contact from the zenith), its 食分 and 面積比, whether it
// is seen, and a picture: for the Sun's, the two discs as seen from the
// place with the zenith up, at any instant from the first contact to the
// last along a slider; for the Moon's, its path through the Earth's shadow
// with its disc at each contact. It follows every calculation of the main
// window while it is open, and prints the chosen eclipse.
#pragma once

#include <functional>
#include <string>

#include <QString>
#include <QWidget>

#include "core/eclipse_view.h"
#include "ui/qt_surface.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTableWidget;

namespace korvel::core {
class Calculation;
class Platform;
}  // namespace korvel::core

namespace korvel::ui {

class EclipsePicture;

class EclipseWindow : public QWidget {
 public:
  // Client area in twips.
  static constexpr int kClientWidthTwips = 9720;
  static constexpr int kClientHeightTwips = 7680;
  // The picture, in twips within the client area.
  static constexpr int kPictureLeft = 3900, kPictureTop = 3480, kPictureWidth = 5700, kPictureHeight = 2880;

  // `settingsFile`: where 月の出入り remembers the place (empty: the
  // user's configuration). The window follows the calculation's instant;
  // the platform asks the questions of printing.
  EclipseWindow(core::Calculation& calculation, core::Platform& platform, QWidget* parent = nullptr,
                const QString& settingsFile = QString());
  EclipseWindow(const EclipseWindow&) = delete;
  EclipseWindow& operator=(const EclipseWindow&) = delete;
  ~EclipseWindow() override;

  // Shows the eclipses from the calculation's instant. The remembered place
  // is read again when the window is shown or comes back to the front, not
  // on every calculation.
  void refresh();

  const core::EclipseView& view() const { return view_; }
  // Chooses an eclipse of the list (an index into view().entries()).
  void chooseEclipse(int index);
  // Moves the Sun's picture to a frame of view().solarFrames().
  void showFrame(int index);

  // Draws through `target` instead of the window's own picture (a test's
  // recorder).
  void setDrawingSurface(render::Surface* target) { target_ = target; }
  QtSurface& surface() { return surface_; }

  // Prints the chosen eclipse: on the default printer, or (when there is
  // none and the user agrees) into a PDF file the user names.
  void printEclipse();
  // Prints it into a PDF file; false with the reason on failure.
  bool printEclipseToPdf(const QString& path, std::string& reason);

 protected:
  void showEvent(QShowEvent* event) override;
  void takePlace();
  void changeEvent(QEvent* event) override;

 private:
  friend class EclipsePicture;
  void buildControls();
  void buildDetail();
  void showList();
  void showChosen();
  void redraw();
  bool dark() const;
  void paintPicture(QPainter& p, const QRect& area);
  void paintDirections(QPainter& p, const QRectF& area, bool dark) const;
  bool printOn(const QString& pdfPath, std::string& reason);
  QString placeText() const;

  core::Calculation& calculation_;
  core::Platform& platform_;
  QString settingsFile_;
  core::EclipseView view_;
  QtSurface surface_;
  render::Surface* target_ = nullptr;
  int frame_ = 0;
  int shownList_ = -1;  // the view's list version the list shows
  int listener_ = 0;
  QLabel* caption_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* heading_ = nullptr;
  QTableWidget* contacts_ = nullptr;
  QLabel* figures_ = nullptr;
  EclipsePicture* picture_ = nullptr;
  QSlider* slider_ = nullptr;
  QLabel* frameText_ = nullptr;
  QPushButton* print_ = nullptr;
};

// What the main window's "日食・月食" does: brings the window up, made over
// `mainWindow` when it is first asked for.
std::function<void()> eclipseWindowOpener(core::Calculation& calculation, core::Platform& platform,
                                          QWidget& mainWindow);

}  // namespace korvel::ui
