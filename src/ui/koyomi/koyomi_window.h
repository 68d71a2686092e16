// こよみ: a month as a calendar of Moons. Each day shows its date, the lit
// Moon at noon (Japan Standard Time), the noon age, the date of the old
// calendar, 六曜, the solar term, 雑節 and 行事 of the day, and the time of a
// principal phase. The window follows the main window's date; a double-click
// on a day (or Enter on the chosen day) puts that date into the main window,
// keeping its time, and calculates. It prints the month on A4 landscape.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QRectF>
#include <QString>
#include <QWidget>

#include "sky/apsides.h"
#include "sky/eclipses.h"
#include "sky/koyomi.h"
#include "sky/places.h"

class QLabel;
class QPushButton;

namespace korvel::core {
class Calculation;
class Platform;
}  // namespace korvel::core

namespace korvel::ui {

class KoyomiGrid;

// The year's largest or smallest full moon (the nearest or farthest of
// its calendar year, see sky/apsides.h), on the day it falls.
struct FullMoonMark {
  bool largest = true;  // false: the smallest
  sky::FullMoonSize size;
};

// An eclipse seen from the page's place, on the day of its maximum there.
struct EclipseMark {
  sky::EclipseBody body = sky::EclipseBody::Sun;
  // As seen here: a solar eclipse is total or annular only where the
  // Moon's shadow passes; a lunar one is what the whole Earth sees.
  sky::EclipseType type = sky::EclipseType::Partial;
  double maximumJdUT = 0;
  double magnitude = 0;  // 食分 (the umbral one for the Moon)
};

// One day of the page, as it is drawn.
struct KoyomiCell {
  sky::KoyomiDay day;
  bool inMonth = false;
  double phaseAngleDeg = 0;        // the program's phase angle at noon
  double illuminatedFraction = 0;  // and its illuminated fraction
  std::optional<FullMoonMark> fullMoon;
  std::optional<EclipseMark> eclipse;
};

class KoyomiWindow : public QWidget {
 public:
  // The window follows the calculation's instant; the platform gives the
  // clock and the questions.
  KoyomiWindow(core::Calculation& calculation, core::Platform& platform, QWidget* parent = nullptr);
  ~KoyomiWindow() override;
  KoyomiWindow(const KoyomiWindow&) = delete;
  KoyomiWindow& operator=(const KoyomiWindow&) = delete;

  // The month shown (clamped to the years the program computes).
  void showMonth(int year, int month);
  int year() const { return year_; }
  int month() const { return month_; }
  // Today in Japan Standard Time, from the program's clock.
  void showToday();
  // The month of the calculation's instant, its day chosen.
  void followCalculation();

  // The place whose eclipses the page marks (the almanac's Tokyo until
  // one is given): asked each time a year's eclipses are worked out.
  void setPlace(std::function<sky::Place()> place);

  // Makes a date the calculation's, keeping its time: the main window
  // takes it into its fields and calculates, as "推　算" does.
  void setCalculationDate(int year, int month, int day);

  const std::vector<KoyomiCell>& cells() const { return cells_; }
  KoyomiGrid* grid() const { return grid_; }

  // Prints the month: on the default printer, or (when there is none and
  // the user agrees) into a PDF file the user names.
  void printMonth();
  // Prints the month into a PDF file; false with the reason on failure.
  bool printMonthToPdf(const QString& path, std::string& reason);

  // The window's client size in twips.
  static constexpr int kWidthTwips = 12840;
  static constexpr int kHeightTwips = 10320;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void rebuild();
  void buildControls();
  // The year's largest and smallest full moons, worked out once a year.
  const sky::YearsFullMoons& fullMoonsOf(int year);
  // The mark of a day, if the year's largest or smallest full moon falls on it.
  std::optional<FullMoonMark> fullMoonMarkOf(const sky::KoyomiDay& day);
  // Prints on the default printer (an empty path) or into a PDF file.
  bool printOn(const QString& pdfPath, std::string& reason);

  core::Calculation& calculation_;
  core::Platform& platform_;
  int listener_ = 0;
  int year_ = 2000;
  int month_ = 1;
  std::vector<KoyomiCell> cells_;
  std::map<int, sky::YearsFullMoons> fullMoonYears_;
  // The eclipses seen from the place, by year, and the place they are of.
  const std::vector<EclipseMark>& eclipsesOf(int year);
  std::optional<EclipseMark> eclipseMarkOf(const sky::KoyomiDay& day);
  // Asks the place (when it is given and when the window comes back to the
  // front, not each page); true, and the eclipses kept forgotten, when it
  // is another one.
  bool askPlace();
  std::function<sky::Place()> place_;
  sky::Place eclipsePlace_ = sky::almanacTokyo();
  std::map<int, std::vector<EclipseMark>> eclipseYears_;
  QLabel* title_ = nullptr;
  QLabel* note_ = nullptr;
  KoyomiGrid* grid_ = nullptr;
};

// The grid of six weeks, drawn in twips; on screen and on paper alike.
class KoyomiGrid : public QWidget {
 public:
  KoyomiGrid(KoyomiWindow& window, QWidget* parent);

  // Grid size in twips: seven columns, a heading row and six weeks.
  static constexpr int kCellWidth = 1800;
  static constexpr int kCellHeight = 1500;
  static constexpr int kHeadingHeight = 360;
  static constexpr int kWidth = 7 * kCellWidth;
  static constexpr int kHeight = kHeadingHeight + 6 * kCellHeight;

  // Draws the grid into `painter`, whose coordinates are twips; `dark`
  // chooses the colours of a dark palette.
  void paintGrid(QPainter& painter, bool dark) const;
  // The chosen day, index into the cells (0 ... 41).
  int chosen() const { return chosen_; }
  void choose(int index);
  // The cell under a point of the widget (logical pixels), or -1.
  int cellAt(QPoint pixel) const;
  // The tooltip at a point of the widget: the day under it, described.
  QString toolTipAt(QPoint pixel) const;

  // Where a day's texts go in its box, from the box's top left corner.
  static constexpr int kTextMargin = 75;
  static constexpr int kTextTop = 450;
  static constexpr int kTextBottom = 30;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void activate(int index);
  KoyomiWindow& window_;
  int chosen_ = -1;
};

// A line of a day's texts as the grid draws it, in twips: `left` at the
// line's start (after `indent`), `right` at its end.
struct BoxLine {
  enum Kind { Lunar, Age, Tide, Phase, FullMoon, Eclipse, Notes };
  Kind kind = Lunar;
  QRectF rect;
  QString left, right;
  int fontTwips = 180;
  bool bold = false;
  double indent = 0;  // room for the phase's small Moon or the full moon's mark
};

// The lines of a day's texts below its date and Moon, inside `area`: the
// old calendar's date and 六曜 (a gap between them, or a line each), the
// noon age and the tide name (潮名; beside it, or a line of its own), the
// principal phase, the mark of the year's largest or smallest full moon,
// and every name of a term, 雑節 or 行事
// whole, wrapped between names. When they do not fit, the face and the
// lines become smaller (to 135 twips, nine pixels); then the age and the tide
// name, which the day's tooltip also gives, make room for the names.
std::vector<BoxLine> layOutDay(const sky::KoyomiDay& day, const QRectF& area,
                               const std::optional<FullMoonMark>& fullMoon = std::nullopt,
                               const std::optional<EclipseMark>& eclipse = std::nullopt);

// Opens (or raises) the こよみ window over the main window.
KoyomiWindow& openKoyomiWindow(core::Calculation& calculation, core::Platform& platform, QWidget& mainWindow);

// The texts a day shows, in the window's words.
QString lunarDateLabel(const sky::KoyomiDay& day);  // "閏6月1日" at a month's start, else "旧6/15"
QString monthTitle(int year, int month);            // "2026年12月"
QString dayNotes(const sky::KoyomiDay& day);        // the terms, 雑節 and 行事, "・" between
QString dayDescription(const sky::KoyomiDay& day);  // every item of the day in a sentence
QString dayDescription(const KoyomiCell& cell);     // the same, with the full moon's mark
QString fullMoonLabel(const FullMoonMark& mark);    // "最大の満月"
// "最大の満月（10:28、視直径 33′29″）"
QString fullMoonDescription(const FullMoonMark& mark);
QString eclipseLabel(const EclipseMark& mark);  // "皆既月食"
// "皆既月食（食の最大 20:34、食分 1.156）"
QString eclipseDescription(const EclipseMark& mark);

}  // namespace korvel::ui
