// The こよみ window over the main window: the month it shows and follows,
// its navigation, a double-click that sets the main window's date, the
// accessible names, the dark palette and the printed month.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QToolTip>

#include "core/app.h"
#include "ui/accessibility.h"
#include "ui/koyomi/koyomi_window.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"
#include "ui/twips.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

class KoyomiWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock = {2027, 8, 20, 21, 30, 15};
    host.start();
  }
  ui::Form1& main() { return host.mainWindow(); }
  ui::KoyomiWindow& open() { return ui::openKoyomiWindow(app.calculation(), app.platform(), main()); }
  QPushButton* button(ui::KoyomiWindow& w, const char* name) { return w.findChild<QPushButton*>(name); }
  // The centre of a cell of the grid, in the grid's pixels.
  QPoint cellCentre(int index) {
    return QPoint(ui::px((index % 7 + 0.5) * ui::KoyomiGrid::kCellWidth),
                  ui::px(ui::KoyomiGrid::kHeadingHeight + (index / 7 + 0.5) * ui::KoyomiGrid::kCellHeight));
  }

  void doubleClick(QWidget* w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &twice);
  }
  void key(QWidget* w, int code) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }

  core::HeadlessPlatform platform;
  core::App app{platform};
  ui::WindowHost host{app, nullptr};
};

TEST_F(KoyomiWindowTest, OpensFromTheViewMenuOnTheMainWindowsMonth) {
  ASSERT_NE(main().koyomiAction(), nullptr);
  EXPECT_EQ(main().koyomiAction()->text(), QStringLiteral("こよみ(&K)"));
  main().onKoyomiWindow = [this] { open(); };
  main().koyomiAction()->trigger();
  auto* w = main().findChild<ui::KoyomiWindow*>(QStringLiteral("KoyomiWindow"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("こよみ"));
  EXPECT_EQ(w->year(), 2027);
  EXPECT_EQ(w->month(), 8);
  EXPECT_EQ(w->size(), QSize(ui::px(ui::KoyomiWindow::kWidthTwips), ui::px(ui::KoyomiWindow::kHeightTwips)));
  EXPECT_EQ(w->findChild<QLabel*>("MonthTitle")->text(), QStringLiteral("2027年8月"));
  // Six weeks from the Sunday on or before the 1st (2027-08-01 is a Sunday).
  ASSERT_EQ(w->cells().size(), 42u);
  EXPECT_EQ(w->cells()[0].day.dayOfMonth, 1);
  EXPECT_TRUE(w->cells()[0].inMonth);
  EXPECT_FALSE(w->cells()[31].inMonth);
  // 伝統的七夕 2027-08-08: its cell names it, and the 旧暦 date.
  const sky::KoyomiDay& tanabata = w->cells()[7].day;
  EXPECT_EQ(ui::lunarDateLabel(tanabata), QStringLiteral("旧7/7"));
  EXPECT_TRUE(ui::dayNotes(tanabata).contains(QStringLiteral("伝統的七夕")));
  EXPECT_TRUE(ui::dayNotes(tanabata).contains(QStringLiteral("立秋")));
  // The full moon of 2027-08-17 16:28:46, to the nearest minute as korvel-cli gives it.
  EXPECT_TRUE(ui::dayDescription(w->cells()[16].day).contains(QStringLiteral("満月 16:29")));
  // Opening again raises the same window.
  EXPECT_EQ(&open(), w);
}

TEST_F(KoyomiWindowTest, NavigatesAndComesBackToToday) {
  ui::KoyomiWindow& w = open();
  const std::pair<const char*, std::pair<int, int>> steps[] = {
      {"NextMonthButton", {2027, 9}},    {"NextYearButton", {2028, 9}},      {"PreviousMonthButton", {2028, 8}},
      {"PreviousYearButton", {2027, 8}}, {"PreviousMonthButton", {2027, 7}}, {"TodayButton", {2027, 8}},
  };
  for (const auto& [name, expected] : steps) {
    button(w, name)->click();
    EXPECT_EQ(std::make_pair(w.year(), w.month()), expected) << name;
  }
  // The leap month of 2025 starts on 2025-07-25 (a Friday: the 26th cell).
  w.showMonth(2025, 7);
  EXPECT_EQ(ui::lunarDateLabel(w.cells()[26].day), QStringLiteral("閏6月1日"));
  // The limits of the years the program computes.
  w.showMonth(1583, 0);
  EXPECT_EQ(std::make_pair(w.year(), w.month()), std::make_pair(1583, 1));
  EXPECT_FALSE(w.cells()[10].day.lunar);
  EXPECT_FALSE(w.findChild<QLabel*>("MonthNote")->text().isEmpty());
}

// The page follows the instants the program calculates (推算, a tick of
// the continuous calculation), not each keystroke in the fields.
TEST_F(KoyomiWindowTest, FollowsTheCalculatedDate) {
  ui::KoyomiWindow& w = open();
  const int month = w.month();
  app.Text2.setText(month == 3 ? "4" : "3");
  QApplication::processEvents();
  EXPECT_EQ(w.month(), month);  // typed, not yet calculated
  app.Command1_Click();
  EXPECT_EQ(w.month(), month == 3 ? 4 : 3);
  app.Text1.setText("2033");
  app.Command1_Click();
  EXPECT_EQ(w.year(), 2033);
  // A tick of the continuous calculation a year on.
  app.Option3.select();
  app.startContinuous();
  app.Timer1_Timer();
  app.stopContinuous();
  EXPECT_EQ(w.year(), 2034);
  // A year the fields cannot hold leaves the page as it is.
  app.Text1.setText("abc");
  app.Command1_Click();
  EXPECT_EQ(w.year(), 2034);
}

TEST_F(KoyomiWindowTest, DoubleClickSetsTheDateKeepingTheTimeAndCalculates) {
  ui::KoyomiWindow& w = open();
  w.showMonth(2025, 7);
  const std::string before = app.Text4.text();
  // 2025-07-25 is the 26th cell.
  doubleClick(w.grid(), cellCentre(26));
  EXPECT_EQ(app.Text1.text(), "2025");
  EXPECT_EQ(app.Text2.text(), "7");
  EXPECT_EQ(app.Text3.text(), "25");
  EXPECT_EQ(app.Text7.text(), "21");
  EXPECT_EQ(app.Text8.text(), "30");
  EXPECT_EQ(app.Text9.text(), "15");
  EXPECT_NE(app.Text4.text(), before);  // calculated
  // A day of the next month in the grid (2025-08-04), from the keyboard: Enter.
  w.grid()->setFocus();
  w.grid()->choose(36);
  key(w.grid(), Qt::Key_Return);
  EXPECT_EQ(app.Text2.text(), "8");
  EXPECT_EQ(app.Text3.text(), "4");
}

TEST_F(KoyomiWindowTest, AccessibleNamesAndADarkPaletteThatReads) {
  ui::KoyomiWindow& w = open();
  for (QPushButton* b : w.findChildren<QPushButton*>())
    EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
  EXPECT_EQ(w.grid()->accessibleName(), QStringLiteral("2027年8月のこよみ"));
  w.grid()->choose(7);
  EXPECT_TRUE(w.grid()->accessibleDescription().contains(QStringLiteral("旧暦 7月7日")));

  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::WindowText, Qt::white);
  w.setPalette(dark);
  const QImage image = w.grid()->grab().toImage();
  // The background of a cell is dark and its date number light.
  const QColor background = image.pixelColor(cellCentre(9) + QPoint(0, ui::px(600)));
  EXPECT_LT(background.lightness(), 80);
  int light = 0;
  for (int x = 0; x < ui::px(600); ++x)
    for (int y = ui::px(ui::KoyomiGrid::kHeadingHeight + ui::KoyomiGrid::kCellHeight + 60);
         y < ui::px(ui::KoyomiGrid::kHeadingHeight + ui::KoyomiGrid::kCellHeight + 360); ++y)
      light += image.pixelColor(ui::px(ui::KoyomiGrid::kCellWidth * 2) + x, y).lightness() > 180;
  EXPECT_GT(light, 10);
}

// The tooltip tells of the day under the pointer, whichever day is chosen.
TEST_F(KoyomiWindowTest, TheTooltipNamesTheDayUnderThePointer) {
  ui::KoyomiWindow& w = open();
  w.showMonth(2032, 9);  // 2032-09-01 is a Wednesday: the 4th cell
  ASSERT_EQ(w.grid()->chosen(), 3);
  const std::pair<int, const char*> days[] = {
      {1, "2032年9月1日 水曜日"},
      {19, "2032年9月19日 日曜日"},
      {22, "2032年9月22日 水曜日"},
      {30, "2032年9月30日 木曜日"},
  };
  for (const auto& [day, expected] : days) {
    const QPoint at = cellCentre(day + 2);
    EXPECT_TRUE(w.grid()->toolTipAt(at).startsWith(QString::fromUtf8(expected))) << day;
    QHelpEvent help(QEvent::ToolTip, at, w.grid()->mapToGlobal(at));
    QApplication::sendEvent(w.grid(), &help);
    EXPECT_TRUE(QToolTip::text().startsWith(QString::fromUtf8(expected)))
        << day << ": " << QToolTip::text().toStdString();
  }
  EXPECT_TRUE(w.grid()->toolTipAt(cellCentre(21)).contains(QStringLiteral("中秋の名月")));
  // The chosen day stays the 1st, for screen readers.
  EXPECT_TRUE(w.grid()->accessibleDescription().startsWith(QStringLiteral("2032年9月1日")));
  // The row of the weekdays' names is no day.
  EXPECT_TRUE(w.grid()->toolTipAt(QPoint(ui::px(900), ui::px(100))).isEmpty());
}

// Under a dark palette the drawn Moons keep the light ground they are drawn
// for: the dark part of a new moon stands out from what is around it.
TEST_F(KoyomiWindowTest, DrawnMoonsKeepTheirFaceUnderADarkPalette) {
  ui::KoyomiWindow& w = open();
  w.showMonth(2032, 9);
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, Qt::white);
  w.setPalette(dark);
  const QImage image = w.grid()->grab().toImage();
  // The day nearest to new moon, and the day of the new moon's phase.
  int newest = 0, phaseDay = -1;
  for (int i = 0; i < 42; ++i) {
    const ui::KoyomiCell& c = w.cells()[static_cast<std::size_t>(i)];
    if (c.illuminatedFraction < w.cells()[static_cast<std::size_t>(newest)].illuminatedFraction) newest = i;
    if (c.inMonth && c.day.phase && c.day.phase->quarter == 0) phaseDay = i;
  }
  ASSERT_GE(phaseDay, 0);
  using Grid = ui::KoyomiGrid;
  const auto sample = [&](double x, double y) { return image.pixelColor(ui::px(x), ui::px(y)); };
  {
    const double cx = (newest % 7) * Grid::kCellWidth + Grid::kCellWidth - 270;
    const double cy = Grid::kHeadingHeight + (newest / 7) * Grid::kCellHeight + 240;
    const QColor darkPart = sample(cx, cy), ground = sample(cx - 210, cy), page = sample(cx - 600, cy + 450);
    EXPECT_LT(page.lightness(), 80) << "the page is dark";
    EXPECT_GE(ui::contrast(darkPart, ground), 3.0)
        << darkPart.name().toStdString() << " on " << ground.name().toStdString();
  }
  {
    // The phase's own small Moon, where the day's lines put it.
    const QRectF area(Grid::kTextMargin, Grid::kTextTop, Grid::kCellWidth - 2 * Grid::kTextMargin,
                      Grid::kCellHeight - Grid::kTextTop - Grid::kTextBottom);
    const sky::KoyomiDay& d = w.cells()[static_cast<std::size_t>(phaseDay)].day;
    for (const ui::BoxLine& line : ui::layOutDay(d, area)) {
      if (line.kind != ui::BoxLine::Phase) continue;
      const double r = 0.3 * line.rect.height();
      const double cx = (phaseDay % 7) * Grid::kCellWidth + line.rect.left() + r;
      const double cy = Grid::kHeadingHeight + (phaseDay / 7) * Grid::kCellHeight + line.rect.center().y();
      const QColor darkPart = sample(cx, cy), ground = sample(cx, cy - r - 30);
      EXPECT_GE(ui::contrast(darkPart, ground), 3.0)
          << darkPart.name().toStdString() << " on " << ground.name().toStdString();
    }
  }
}

TEST_F(KoyomiWindowTest, PrintsTheMonthAsAPdf) {
  std::string pattern = (fs::temp_directory_path() / "korvel-koyomi-XXXXXX").string();
  const char* folder = mkdtemp(pattern.data());
  ASSERT_NE(folder, nullptr);
  const fs::path pdf = fs::path(folder) / "month.pdf";
  ui::KoyomiWindow& w = open();
  std::string reason;
  ASSERT_TRUE(w.printMonthToPdf(QString::fromStdString(pdf.string()), reason)) << reason;
  std::ifstream in(pdf, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_GT(fs::file_size(pdf), 10000u);
  // A folder that is not there: a reason, no file.
  EXPECT_FALSE(w.printMonthToPdf(QString::fromStdString((fs::path(folder) / "none" / "x.pdf").string()), reason));
  EXPECT_FALSE(reason.empty());
  fs::remove_all(folder);
}

TEST_F(KoyomiWindowTest, WithoutAPrinterOffersAPdf) {
  std::string pattern = (fs::temp_directory_path() / "korvel-koyomi-XXXXXX").string();
  const char* folder = mkdtemp(pattern.data());
  ASSERT_NE(folder, nullptr);
  ui::KoyomiWindow& w = open();
  platform.yesAnswer = true;
  platform.saveAnswer = (fs::path(folder) / "august").string();
  w.printMonth();
  // The offscreen platform has no printer: the month went into the file,
  // with the PDF type added to the name.
  EXPECT_TRUE(fs::exists(fs::path(folder) / "august.pdf"));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace korvel
