// The main window over the model: start-up, the buttons and options as a
// user presses them, the timer, the quit question and the Moon picture.
// Sizes and places are the layout's twips at 15 to a pixel; the start-up
// Julian day is that of the fixed clock (checked in engine_test.cpp).
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "../shown_results.h"
#include "../ui_captions.h"
#include "core/app.h"
#include "ui/accessibility.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"
#include "ui/qt_platform.h"

namespace korvel {
namespace {

using ui::contrast;

// A desktop with a fixed clock and a user who answers from a script.
class FakePlatform : public core::Platform {
 public:
  core::LocalTime clock{2024, 7, 5, 8, 9, 3};
  std::deque<bool> answers;                                    // Yes = true; No once the script runs out
  std::vector<std::pair<std::string, std::string>> questions;  // text, title
  int beeps = 0;
  int busy = 0;

  core::LocalTime now() override { return clock; }
  void beep() override { ++beeps; }
  void setBusy(bool on) override { busy += on ? 1 : -1; }
  bool askYesNo(const std::string& text, const std::string& title) override {
    questions.emplace_back(text, title);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  std::optional<std::string> chooseSaveFile(const core::SaveFileRequest&) override { return std::nullopt; }
  bool printText(const std::string&, const std::string&, std::string& reason) override {
    reason = "none";
    return false;
  }
  void showError(const std::string& text, const std::string&) override { messages.push_back(text); }
  std::pair<int, int> screenSize() override { return {19200, 14400}; }
  void repaintField(const core::TextField&) override {}
  std::vector<std::string> messages;
};

// Passes every operation on and counts the Moon pictures begun: each one
// starts with the yellow disc.
class CountingSurface : public render::Surface {
 public:
  explicit CountingSurface(render::Surface& inner) : inner_(inner) {}
  int pictures = 0;

  void setFillSolid(bool solid) override { inner_.setFillSolid(solid); }
  void setFillColor(render::Rgb c) override { inner_.setFillColor(c); }
  void setLineWidth(int w) override { inner_.setLineWidth(w); }
  void ellipse(double x, double y, double r, render::Rgb outline, double aspect) override {
    if (outline == render::kYellow && aspect == 1) ++pictures;
    inner_.ellipse(x, y, r, outline, aspect);
  }
  void halfDisc(double x, double y, double r, render::Rgb outline, double s, double e) override {
    inner_.halfDisc(x, y, r, outline, s, e);
  }
  void line(double x1, double y1, double x2, double y2, render::Rgb c) override { inner_.line(x1, y1, x2, y2, c); }
  void clear() override { inner_.clear(); }
  double scaleWidth() const override { return inner_.scaleWidth(); }
  double scaleHeight() const override { return inner_.scaleHeight(); }

 private:
  render::Surface& inner_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.onQuit = [this] { ++quits; };
    host.start();
  }

  ui::Form1& window() { return host.mainWindow(); }
  QLineEdit* field(const char* name) { return window().findChild<QLineEdit*>(name); }
  QString text(const char* name) { return field(name)->text(); }
  QPushButton* button(int n) { return window().findChild<QPushButton*>(QStringLiteral("Command%1").arg(n)); }
  QRadioButton* option(int n) { return window().findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n)); }

  FakePlatform platform;
  core::App app{platform};
  ui::WindowHost host{app, nullptr};
  int quits = 0;
};

const char* const kResultFields[] = {"Text4",  "Text5",  "Text6",  "Text10", "Text11",
                                     "Text13", "Text14", "Text15", "Text16", "Text20"};
const char* const kEntryFields[] = {"Text1", "Text2", "Text3", "Text7", "Text8", "Text9", "Text12", "Text17", "Text18"};

TEST_F(MainWindowTest, OpensShowingTheClockMomentWithFocusOnTheYear) {
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().windowTitle(), "Korvel");
  const std::pair<const char*, const char*> expected[] = {
      {"Text1", "2024"}, {"Text2", "7"},   {"Text3", "5"},   {"Text7", "8"},
      {"Text8", "9"},    {"Text9", "3"},   {"Text12", "90"}, {"Text4", " 2460496.46565972"},
      {"Text17", "1"},   {"Text18", "31"}, {"Text13", ""},   {"Text14", ""},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
  for (const char* name : {"Text5", "Text6", "Text10", "Text11", "Text15", "Text16", "Text20"})
    EXPECT_FALSE(text(name).isEmpty()) << name;
  EXPECT_EQ(window().findChild<QLabel*>("Label19")->text(), "Moondata.csv");
  EXPECT_EQ(window().focusWidget(), field("Text1"));
  EXPECT_FALSE(window().timer()->isActive());
}

// Tab goes through the window as it reads, block by block; the arrows are
// left out, Up and Down in a field are their keys.
TEST_F(MainWindowTest, TabFollowsTheLayoutAndUpDownStepTheField) {
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  field("Text1")->setFocus();
  // A group of options is one stop, at its selected option.
  const std::vector<std::string> expected = {
      "Text1",     "Text2",     "Text3",     "Text7",     "Text8",   "Text9",  "Text12",    "Check3",
      "Command16", "Command1",  "Command17", "Text5",     "Text15",  "Text10", "Text4",     "Text6",
      "Text16",    "Text13",    "Check1",    "Text20",    "Text11",  "Text14", "Command32", "Command33",
      "Command20", "Command21", "Command34", "Command35", "Option5", "Text17", "Option1",   "Option10",
      "Command19", "Command18", "Check4",    "Check2",    "Text18",  "Check5", "Command29", "Command23",
      "Command27", "Command24", "Command28", "Check6",    "Check7",  "Check8", "Check9",    "Command22",
  };
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "Text1") << "round to the start";

  QTest::keyClick(field("Text3"), Qt::Key_Up);
  EXPECT_EQ(text("Text3"), "6");
  QTest::keyClick(field("Text3"), Qt::Key_Down);
  QTest::keyClick(field("Text3"), Qt::Key_Down);
  EXPECT_EQ(text("Text3"), "4");
  QTest::keyClick(field("Text18"), Qt::Key_Up);
  EXPECT_EQ(text("Text18"), "32");
}

// Screen readers are told the window is a window, named by its caption.
TEST_F(MainWindowTest, TheWindowIsAWindowToScreenReaders) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window());
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Window);
  EXPECT_EQ(iface->text(QAccessible::Name), "Korvel");
  // Its controls keep their own roles.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(button(1))->role(), QAccessible::Button);
}

TEST_F(MainWindowTest, WindowHasAFixedSizeAndNoMaximiseButton) {
  // The client area keeps the layout's size; the menu bar comes on top.
  EXPECT_EQ(window().clientArea()->geometry(), QRect(0, window().menuBar()->height(), 546, 433));
  EXPECT_EQ(window().size(), QSize(546, 433 + window().menuBar()->height()));
  EXPECT_GT(window().menuBar()->height(), 0);
  EXPECT_EQ(window().minimumSize(), window().maximumSize());
  const Qt::WindowFlags flags = window().windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

// The menu bar sits over the layout, not on it: what the window shows below
// the bar is the client area as it draws itself alone, and every control
// keeps its place within the client area.
TEST_F(MainWindowTest, MenuBarLeavesTheClientAreaAsItIs) {
  QCoreApplication::processEvents();
  const QImage whole = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage client = window().clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal dpr = whole.devicePixelRatio();
  const QRect below(QPoint(0, int(window().clientArea()->y() * dpr)), client.size());
  EXPECT_EQ(whole.copy(below), client);
  EXPECT_EQ(button(1)->parentWidget(), window().clientArea());
  EXPECT_EQ(button(1)->geometry(), QRect(448, 16, 89, 29));  // 推　算 at 6720, 240, 1332 x 432 twips
  EXPECT_EQ(field("Text5")->geometry(), QRect(8, 112, 113, 19));
}

QAction* menuItem(QWidget& window, const char* name) { return window.findChild<QAction*>(QString::fromUtf8(name)); }

TEST_F(MainWindowTest, MenusNameEveryWindowAndCommand) {
  const std::pair<const char*, const char*> menus[] = {
      {"FileMenu", "ファイル(&F)"}, {"ViewMenu", "表示(&V)"}, {"HelpMenu", "ヘルプ(&H)"}};
  const QList<QAction*> bar = window().menuBar()->actions();
  ASSERT_EQ(bar.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bar[i]->menu()->objectName(), menus[i].first);
    EXPECT_EQ(bar[i]->text(), QString::fromUtf8(menus[i].second));
  }
  const std::pair<const char*, const char*> items[] = {
      {"OutputFileItem", "出力ファイル(&O)…"},
      {"PrintDataItem", "データ印刷(&P)…"},
      {"QuitItem", "終了(&X)"},
      {"DataWindowItem", "データフォーム(&D)"},
      {"GraphWindowItem", "グラフフォーム(&G)"},
      {"MoonFaceWindowItem", "月相拡大(&M)"},
      {"OrbitWindowItem", "軌道表示(&O)"},
      {"RiseSetWindowItem", "月の出入り(&R)"},
      {"AboutItem", "バージョン情報(&A)"},
  };
  for (const auto& [name, text] : items) {
    QAction* item = menuItem(window(), name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->text(), QString::fromUtf8(text)) << name;
  }
  EXPECT_EQ(menuItem(window(), "RiseSetWindowItem"), window().riseSetAction());
}

// Each item does what its button does, through the same model call.
TEST_F(MainWindowTest, MenuItemsDoWhatTheButtonsDo) {
  EXPECT_FALSE(app.form3.visible());
  menuItem(window(), "DataWindowItem")->trigger();
  EXPECT_TRUE(app.form3.visible());
  menuItem(window(), "GraphWindowItem")->trigger();
  EXPECT_TRUE(app.form4.visible());
  menuItem(window(), "MoonFaceWindowItem")->trigger();
  EXPECT_TRUE(app.form5.visible());
  menuItem(window(), "OrbitWindowItem")->trigger();
  EXPECT_TRUE(app.form6.visible());

  menuItem(window(), "PrintDataItem")->trigger();
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].first, "Korvel Data を印刷しますか ?");

  int opened = 0;
  window().onRiseSetWindow = [&] { ++opened; };
  menuItem(window(), "RiseSetWindowItem")->trigger();
  EXPECT_EQ(opened, 1);

  // 終了 asks as 閉じる does; "No" keeps the window.
  menuItem(window(), "QuitItem")->trigger();
  EXPECT_EQ(platform.questions.size(), 2u);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(quits, 0);
}

TEST_F(MainWindowTest, AboutBoxGivesTheVersionAndTheLicenceWithoutHoldingTheLoop) {
  menuItem(window(), "AboutItem")->trigger();
  auto* box = window().findChild<QMessageBox*>("AboutBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->text().startsWith("Korvel "));
  EXPECT_TRUE(box->informativeText().contains("MIT"));
  EXPECT_TRUE(box->detailedText().contains("Permission is hereby granted"));
  // A second time raises the same box.
  menuItem(window(), "AboutItem")->trigger();
  EXPECT_EQ(window().findChildren<QMessageBox*>("AboutBox").size(), 1);
  box->close();
}

TEST_F(MainWindowTest, ResultFieldsAreReadOnlyBlueWithTheArrowPointer) {
  for (const char* name : kResultFields) {
    QLineEdit* f = field(name);
    EXPECT_TRUE(f->isReadOnly()) << name;
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor) << name;
    const QColor expected = QString(name) == "Text13" ? QColor(255, 0, 0) : QColor(0, 0, 255);
    EXPECT_EQ(f->palette().color(QPalette::Text), expected) << name;
  }
  for (const char* name : kEntryFields) EXPECT_FALSE(field(name)->isReadOnly()) << name;
}

TEST_F(MainWindowTest, DayArrowRecalculatesOnce) {
  CountingSurface counter(*app.mainSurface);
  app.mainSurface = &counter;
  button(6)->click();
  app.mainSurface = &window().surface();
  EXPECT_EQ(counter.pictures, 1);
  EXPECT_EQ(text("Text3"), "6");
  EXPECT_EQ(text("Text4"), " 2460497.46565972");
}

TEST_F(MainWindowTest, TypingRunsTheFieldRuleWithoutRecalculating) {
  QLineEdit* day = field("Text3");
  day->setFocus();
  day->selectAll();
  QTest::keyClicks(day, "32");
  EXPECT_EQ(text("Text3"), "1");
  EXPECT_EQ(text("Text2"), "8");
  EXPECT_EQ(app.Text3.text(), "1");
  EXPECT_EQ(text("Text4"), " 2460496.46565972");

  // A double-click names the field for the ten-key pad.
  QTest::mouseDClick(field("Text8"), Qt::LeftButton);
  EXPECT_EQ(app.st.fieldcode, 8);
}

// Deleting a field's text to retype it: the rule rewrites the empty month
// at once, and the rewritten text is selected, so the "5" typed next
// replaces it instead of making "512".
TEST_F(MainWindowTest, ARewrittenTextIsReplacedByTheNextKey) {
  app.Text2.setText("12");
  QLineEdit* month = field("Text2");
  month->setFocus();
  QTest::keyClick(month, Qt::Key_End);
  QTest::keyClick(month, Qt::Key_Backspace);
  QTest::keyClick(month, Qt::Key_Backspace);
  EXPECT_EQ(month->selectedText(), "12");
  QTest::keyClicks(month, "5");
  EXPECT_EQ(text("Text2"), "5");
  EXPECT_EQ(text("Text1"), "2023") << "the empty month counted as December of the year before";
}

// The loop count takes 10 and 100 typed digit by digit; its lower limit
// applies when the focus leaves the field. Full-width digits are digits.
TEST_F(MainWindowTest, CountsAndFullWidthDigitsCanBeTyped) {
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  QLineEdit* loops = field("Text18");
  for (const char* typed : {"10", "100", "1"}) {
    loops->setFocus();
    loops->selectAll();
    QTest::keyClicks(loops, typed);
    EXPECT_EQ(text("Text18"), typed);
  }
  field("Text1")->setFocus();  // the editing of the loop count ends
  EXPECT_EQ(text("Text18"), "2");
  EXPECT_EQ(app.Text18.text(), "2");

  QLineEdit* year = field("Text1");
  year->selectAll();
  // As a Japanese input method commits it.
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("２０２５"));
  QCoreApplication::sendEvent(year, &commit);
  EXPECT_EQ(text("Text1"), "2025");
  EXPECT_EQ(app.Text1.text(), "2025");
}

// Enter in a date, time or Delta-T field calculates; in the loop count it
// only ends the editing.
TEST_F(MainWindowTest, EnterInAnInstantFieldCalculates) {
  QLineEdit* day = field("Text3");
  day->setFocus();
  day->selectAll();
  QTest::keyClicks(day, "6");
  EXPECT_EQ(text("Text4"), " 2460496.46565972");
  QTest::keyClick(day, Qt::Key_Return);
  EXPECT_EQ(text("Text4"), " 2460497.46565972");

  QLineEdit* loops = field("Text18");
  loops->setFocus();
  loops->selectAll();
  QTest::keyClicks(loops, "1");
  QTest::keyClick(loops, Qt::Key_Enter);
  EXPECT_EQ(text("Text18"), "2");
  EXPECT_EQ(text("Text3"), "6");
}

// A screen reader says what an arrow does and which value a field holds.
TEST_F(MainWindowTest, ArrowsAndFieldsHaveAccessibleNames) {
  const std::pair<int, const char*> arrows[] = {
      {2, "年を1増やす"},      {3, "年を1減らす"},      {5, "月を1減らす"},      {6, "日を1増やす"},
      {9, "時を1減らす"},      {10, "分を1増やす"},     {13, "秒を1減らす"},     {14, "ΔTを1増やす"},
      {26, "変化分を1減らす"}, {30, "ループを1増やす"}, {31, "ループを1減らす"},
  };
  for (const auto& [n, name] : arrows) EXPECT_EQ(button(n)->accessibleName(), QString::fromUtf8(name)) << n;
  for (const char* name : kEntryFields) EXPECT_FALSE(field(name)->accessibleName().isEmpty()) << name;
  for (const char* name : kResultFields) EXPECT_FALSE(field(name)->accessibleName().isEmpty()) << name;
  EXPECT_EQ(field("Text1")->accessibleName(), "年");
  EXPECT_EQ(field("Text17")->accessibleName(), "変化分");
  EXPECT_EQ(field("Text15")->accessibleName(), "太陽の地心距離（ａｕ）");
  EXPECT_EQ(window().findChild<QLabel*>("Label18")->buddy(), field("Text17"));
}

TEST_F(MainWindowTest, ReferenceShowsThirteenDecimalsUntilTheNextCalculation) {
  button(20)->click();
  EXPECT_EQ(text("Text13"), text("Text4"));
  EXPECT_EQ(text("Text14"), " 0.0000000000000");
  button(1)->click();
  EXPECT_EQ(text("Text14"), " 0.000000000000");
}

TEST_F(MainWindowTest, ClearEmptiesTheResultsAndKeepsReferenceAndAge) {
  button(20)->click();
  const QString reference = text("Text13");
  button(17)->click();
  for (const char* name : {"Text4", "Text5", "Text6", "Text10", "Text11", "Text15", "Text16", "Text20"})
    EXPECT_TRUE(text(name).isEmpty()) << name;
  EXPECT_EQ(text("Text13"), reference);
  EXPECT_EQ(text("Text14"), " 0.0000000000000");
}

// After "クリア" the picture on the screen follows the emptied fields: the
// dark disc of e = 0 and k = 0, not the full Moon calculated before.
TEST_F(MainWindowTest, ClearRepaintsTheMoonFromTheEmptiedFields) {
  const char* fullMoon[] = {"2024", "7", "21", "19", "17", "0"};
  core::TextField* fields[] = {&app.Text1, &app.Text2, &app.Text3, &app.Text7, &app.Text8, &app.Text9};
  for (int i = 0; i < 6; ++i) fields[i]->setText(fullMoon[i]);
  button(1)->click();
  QCoreApplication::processEvents();
  // The screen's picture of the window (its backing store), at the disc's centre.
  auto centre = [&] {
    const QImage shown = window().screen()->grabWindow(window().winId()).toImage();
    const double dpr = shown.devicePixelRatio();
    const double top = window().clientArea()->y();
    return QColor(shown.pixel(int((8184 / 2 + 2100) / 15.0 * dpr), int(((6492 / 2 - 200) / 15.0 + top) * dpr)));
  };
  ASSERT_EQ(centre(), QColor(255, 255, 0));
  button(17)->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(centre(), QColor(0, 0, 0));
}

TEST_F(MainWindowTest, TheThreeOptionGroupsAreIndependent) {
  option(6)->click();  // 時
  EXPECT_TRUE(option(6)->isChecked());
  EXPECT_FALSE(option(5)->isChecked());
  EXPECT_TRUE(option(1)->isChecked());
  EXPECT_TRUE(option(10)->isChecked());
  EXPECT_EQ(app.st.stepunit, 7);

  option(2)->click();  // 通常
  // The keyboard selects too: an arrow key moves within a frame.
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  option(10)->setFocus();
  QTest::keyClick(option(10), Qt::Key_Down);  // 過去
  EXPECT_FALSE(option(1)->isChecked());
  EXPECT_FALSE(option(10)->isChecked());
  EXPECT_TRUE(option(6)->isChecked());
  EXPECT_EQ(app.st.stepval, -1);
  for (int n = 1; n <= 10; ++n) {
    const core::OptionButton* model[] = {nullptr,      &app.Option1, &app.Option2, &app.Option3,
                                         &app.Option4, &app.Option5, &app.Option6, &app.Option7,
                                         &app.Option8, &app.Option9, &app.Option10};
    EXPECT_EQ(option(n)->isChecked(), model[n]->selected()) << "Option" << n;
  }
}

TEST_F(MainWindowTest, ContinuousCalculationTicksAtTheChosenSpeed) {
  QTimer* timer = window().timer();
  button(19)->click();  // 連続推算 with 日, 未来, 高速
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 100);

  QSignalSpy ticks(timer, &QTimer::timeout);
  ASSERT_TRUE(ticks.wait(2000));
  EXPECT_EQ(text("Text3"), "6");

  option(2)->click();  // 通常, while running: at once
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);

  button(18)->click();  // STOP
  EXPECT_FALSE(timer->isActive());
  option(1)->click();  // a speed while stopped starts nothing
  EXPECT_FALSE(timer->isActive());
}

// A run stops before its step would pass the last instant the program
// computes: the fields keep that instant, and the user is told why.
TEST_F(MainWindowTest, ARunStopsAtTheEndOfTheRange) {
  const std::pair<const char*, const char*> start[] = {{"Text1", "32767"}, {"Text2", "12"}, {"Text3", "31"},
                                                       {"Text7", "23"},    {"Text8", "59"}, {"Text9", "58"}};
  for (const auto& [name, value] : start) {
    field(name)->setText(QString::fromUtf8(value));
    emit field(name)->textEdited(field(name)->text());
  }
  option(8)->click();  // 秒
  button(19)->click();
  QTRY_VERIFY_WITH_TIMEOUT(!window().timer()->isActive(), 3000);
  const char* const expected[] = {"32767", "12", "31", "23", "59", "59"};
  for (std::size_t i = 0; i < std::size(start); ++i) EXPECT_EQ(text(start[i].first), expected[i]) << start[i].first;
  EXPECT_EQ(platform.beeps, 1);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("32767年12月31日"), std::string::npos);
  // The arrow beside the second refuses the step too.
  button(12)->click();
  EXPECT_EQ(text("Text9"), "59");
  EXPECT_EQ(platform.beeps, 2);
}

TEST_F(MainWindowTest, QuitQuestionNoKeepsRunningYesEnds) {
  button(19)->click();
  platform.answers = {false};
  EXPECT_FALSE(window().close());
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].first, "Ｋｏｒｖｅｌ を終了しますか ?");
  EXPECT_EQ(platform.questions[0].second, "Korvel  Ver 1.96");
  EXPECT_TRUE(window().isVisible());
  EXPECT_TRUE(window().timer()->isActive());
  EXPECT_EQ(quits, 0);

  // "閉じる", here through Escape, asks the same question.
  platform.answers = {true};
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  QTest::keyClick(&window(), Qt::Key_Escape);
  EXPECT_EQ(platform.questions.size(), 2u);
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(window().timer()->isActive());
  EXPECT_EQ(quits, 1);
}

// The program's own end: a Yes ends the event loop at once, with one
// question, while a calculation runs; it does not wait for the window
// system to find the last window closed, nor ask the windows again.
TEST(ProgramEndTest, YesEndsTheEventLoopAfterOneQuestion) {
  FakePlatform platform;
  core::App app(platform);
  ui::WindowHost host(app, nullptr);  // its own way of ending the program
  host.start();
  host.mainWindow().findChild<QPushButton*>("Command19")->click();
  platform.answers = {true};

  const bool lastWindowQuits = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  QTimer::singleShot(0, &host.mainWindow(), [&] { host.mainWindow().close(); });
  // Only a guard against hanging the test run: an end that did not come.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
  guard.start(20000);
  const int code = QApplication::exec();
  QGuiApplication::setQuitOnLastWindowClosed(lastWindowQuits);

  EXPECT_EQ(code, 0);
  EXPECT_EQ(platform.questions.size(), 1u);
  EXPECT_FALSE(host.mainWindow().isVisible());
}

// The Moon picture, judged by the colours where the lit part must or must
// not be: at the centre and at 0.85 of the radius left and right of it.
TEST_F(MainWindowTest, DrawsTheLitPartOfTheMoon) {
  enum Colour { kYellow, kBlack };
  struct Case {
    const char* phase;
    const char* fraction;
    Colour left, centre, right;
  };
  const Case cases[] = {
      {"", "", kBlack, kBlack, kBlack},                                     // before any result: new moon
      {" 45.000000000000", " 0.146446609407", kBlack, kBlack, kYellow},     // waxing crescent
      {" 135.000000000000", " 0.853553390593", kBlack, kYellow, kYellow},   // waxing gibbous
      {" 180.000000000000", " 1.000000000000", kYellow, kYellow, kYellow},  // full
      {" 315.000000000000", " 0.146446609407", kYellow, kBlack, kBlack},    // waning crescent
      {" 360.000000000000", " 0.000000000000", kBlack, kBlack, kBlack},     // new moon
  };
  // Centre and radius in pixels: (W/2 + 2100, H/2 - 200) and H/6 - 700 twips.
  const double cx = (8184 / 2 + 2100) / 15.0;
  const double cy = (6492 / 2 - 200) / 15.0;
  const double r = (1082 - 700) / 15.0;
  for (const Case& c : cases) {
    test::showResult(app, app.Text10, c.phase);
    test::showResult(app, app.Text11, c.fraction);
    const QImage image = window().clientArea()->grab().toImage();
    const double dpr = image.devicePixelRatio();
    auto at = [&](double x) { return QColor(image.pixel(int(x * dpr), int(cy * dpr))); };
    auto name = [](Colour k) { return k == kYellow ? QColor(255, 255, 0) : QColor(0, 0, 0); };
    SCOPED_TRACE(std::string("phase ") + c.phase);
    EXPECT_EQ(at(cx - 0.85 * r), name(c.left));
    EXPECT_EQ(at(cx), name(c.centre));
    EXPECT_EQ(at(cx + 0.85 * r), name(c.right));
    const QColor outside = at(cx + 1.3 * r);
    EXPECT_NE(outside, QColor(255, 255, 0));
    EXPECT_NE(outside, QColor(0, 0, 0));
  }
}

// The real desktop services: the busy pointer and the live repaints while
// "新月検索" holds the event loop.
class PaintWatch : public QObject {
 public:
  int fieldPaints = 0;
  int moonPaints = 0;
  bool busyWhilePainting = true;
  QWidget* field = nullptr;
  QRect moon;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const QCursor* pointer = QApplication::overrideCursor();
      busyWhilePainting = busyWhilePainting && pointer && pointer->shape() == Qt::WaitCursor;
      if (watched == field)
        ++fieldPaints;
      else if (static_cast<QPaintEvent*>(event)->rect().intersects(moon))
        ++moonPaints;
    }
    return false;
  }
};

TEST(QtPlatformTest, NewMoonSearchRepaintsFieldsAndMoonWhileItRuns) {
  ui::QtPlatform platform;
  core::App app(platform);
  ui::WindowHost host(app, &platform);
  host.start();
  ui::Form1& window = host.mainWindow();
  const char* entered[] = {"2000", "1", "1", "12", "0", "0"};
  core::TextField* fields[] = {&app.Text1, &app.Text2, &app.Text3, &app.Text7, &app.Text8, &app.Text9};
  for (int i = 0; i < 6; ++i) fields[i]->setText(entered[i]);
  window.findChild<QPushButton*>("Command1")->click();
  QCoreApplication::processEvents();

  PaintWatch watch;
  watch.field = window.findChild<QLineEdit*>("Text3");
  watch.moon = QRect(387, 177, 52, 52);
  watch.field->installEventFilter(&watch);
  window.installEventFilter(&watch);
  window.findChild<QPushButton*>("Command35")->click();
  window.removeEventFilter(&watch);
  watch.field->removeEventFilter(&watch);

  EXPECT_GT(watch.fieldPaints, 0);
  EXPECT_GT(watch.moonPaints, 0);
  EXPECT_TRUE(watch.busyWhilePainting);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The window shows where the search stopped: the new moon of 1999-12-08.
  EXPECT_EQ(window.findChild<QLineEdit*>("Text11")->text(), " 0.000000000000");
  EXPECT_EQ(window.findChild<QLineEdit*>("Text1")->text(), "1999");
  for (core::TextField* f : fields)
    EXPECT_EQ(window.findChild<QLineEdit*>(QString::fromStdString(f->name()))->text().toStdString(), f->text());
}

// The pads and the moon-face and orbit windows stay above all others; a
// question, message or save dialog that the user must answer stays above
// them, not hidden under them.
TEST(QtPlatformTest, DialogsStayAboveTheOnTopWindows) {
  ui::QtPlatform platform;
  bool onTop = false;
  bool seen = false;
  // Notes the dialog on the screen and dismisses it.
  auto dismissNext = [&] {
    seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen = true;
      onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      dialog->reject();
    });
  };

  dismissNext();
  EXPECT_FALSE(platform.askYesNo("Ｋｏｒｖｅｌ を終了しますか ?", "Korvel  Ver 1.96"));
  EXPECT_TRUE(seen && onTop) << "question";

  dismissNext();
  platform.showError("印刷できませんでした。", "Korvel - Data -");
  EXPECT_TRUE(seen && onTop) << "message";

  dismissNext();
  core::SaveFileRequest request;
  request.title = "Korvel - File Output -";
  request.initialName = "Moondata";
  request.filters = {{"Csv ﾌｧｲﾙ (*.csv)", "*.csv"}};
  EXPECT_EQ(platform.chooseSaveFile(request), std::nullopt);
  EXPECT_TRUE(seen && onTop) << "save dialog";
}

TEST(QtPlatformTest, BusyPointerNestsAndScreenSizeIsInTwips) {
  ui::QtPlatform platform;
  platform.setBusy(true);
  platform.setBusy(true);
  platform.setBusy(false);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  platform.setBusy(false);
  platform.setBusy(false);  // one too many changes nothing
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(platform.screenSize(), std::make_pair(screen.width() * 15, screen.height() * 15));
}

// ---- legibility ---------------------------------------------------------------------

// The rows of a field's picture that hold ink: pixels that stand out from
// the field's background, or (with `without`) that differ from another
// picture of the same field.
int lowestInkRow(const QImage& image, const QImage* without = nullptr) {
  const QRgb background = image.pixel(image.width() - 4, image.height() / 2);
  int lowest = -1;
  // The frame of the field is left out.
  for (int y = 2; y < image.height() - 2; ++y)
    for (int x = 2; x < image.width() - 2; ++x) {
      const QRgb reference = without ? without->pixel(x, y) : background;
      if (std::abs(qGray(image.pixel(x, y)) - qGray(reference)) > 32) lowest = y;
    }
  return lowest;
}

// A decimal point that reads as a comma (ink below the digits, where a
// comma's tail goes) turns " 260.117618415252" into "260,117618415252".
TEST_F(MainWindowTest, TheDecimalPointStaysOnTheDigitsBaseline) {
  // Two result fields and an entry field; the data list is tried with its window.
  const std::pair<const char*, core::TextField*> fields[] = {
      {"Text5", &app.Text5}, {"Text4", &app.Text4}, {"Text12", &app.Text12}};
  for (const auto& [name, model] : fields) {
    SCOPED_TRACE(name);
    model->setText(" 260");
    const QImage digits = field(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    model->setText(" 260.");
    const QImage point = field(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int baseline = lowestInkRow(digits);
    const int pointBottom = lowestInkRow(point, &digits);
    ASSERT_GT(baseline, 0);
    ASSERT_GT(pointBottom, 0) << "the point is drawn";
    EXPECT_LE(pointBottom, baseline);
  }
}

// The text of a control against its background: the background is taken at
// the right end of `area`, the text is its pixel that stands out most.
double textContrast(QWidget* window, QWidget* control, QRect area) {
  const QImage image = window->grab().toImage();
  const qreal dpr = image.devicePixelRatio();
  const QRect box(control->mapTo(window, area.topLeft()) * dpr, area.size() * dpr);
  const QColor background = image.pixelColor(box.right() - 2, box.center().y());
  double best = 1;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) best = std::max(best, contrast(image.pixelColor(x, y), background));
  return best;
}

// Under a dark desktop theme the texts whose colour the program fixes stay
// readable: blue results on white, the latitude box's near-black caption on
// a light face.
TEST(DarkThemeTest, FixedTextColoursKeepTheirContrast) {
  const QPalette before = QApplication::palette();
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(42, 42, 42));
  dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, Qt::white);
  QApplication::setPalette(dark);
  {
    FakePlatform platform;
    core::App app(platform);
    ui::WindowHost host(app, nullptr);
    host.start();
    ui::Form1& window = host.mainWindow();
    auto* sun = window.findChild<QLineEdit*>("Text5");
    ASSERT_FALSE(sun->text().isEmpty());
    EXPECT_GE(textContrast(&window, sun, sun->rect().adjusted(3, 3, -3, -3)), 4.5) << "result field";
    auto* latitude = window.findChild<QCheckBox*>("Check9");
    // The caption, right of the box, and a little of the face beyond it.
    const QRect caption = latitude->rect().adjusted(latitude->height() + 2, 0, 6, 0);
    EXPECT_GE(textContrast(&window, latitude, caption), 4.5) << "caption";

    const QImage image = window.grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    // No patch of another face: the latitude box sits on what its neighbour does.
    auto* fraction = window.findChild<QCheckBox*>("Check8");
    const QPoint latitudeFace = latitude->mapTo(&window, QPoint(latitude->width() - 1, 1)) * dpr;
    const QPoint fractionFace = fraction->mapTo(&window, QPoint(fraction->width() - 1, 1)) * dpr;
    EXPECT_EQ(image.pixelColor(latitudeFace), image.pixelColor(fractionFace));

    // The Moon (a thin waning crescent at start-up: its centre is dark) on
    // the light face it is drawn for.
    const render::MoonPlace moon = render::mainMoonPlace(render::kMainClientWidth, render::kMainClientHeight);
    const QPoint centre(static_cast<int>(moon.cx / 15 * dpr), static_cast<int>(moon.cy / 15 * dpr));
    const QPoint beside(static_cast<int>((moon.cx - moon.r - 60) / 15 * dpr), centre.y());
    EXPECT_EQ(image.pixelColor(centre), QColor(Qt::black));
    EXPECT_GE(contrast(image.pixelColor(centre), image.pixelColor(beside)), 3.0) << "the Moon's dark part";
  }
  QApplication::setPalette(before);
}

// The Moon's curve box: "月" in Japanese; in English its one-symbol caption
// is a crescent as plain to see as its neighbour "Sun" is, under a light
// and a dark palette, and named in words for a screen reader. Counted: the
// pixels of each caption that stand out from the face (contrast 3 or more).
TEST(MoonBoxCaption, ReadsAsPlainlyAsItsNeighbourInBothLanguagesAndPalettes) {
  const QPalette before = QApplication::palette();
  const auto ink = [](QWidget* window, QCheckBox* box) {
    const QImage image = window->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QRect caption = box->rect().adjusted(box->height() + 2, 0, 0, 0);
    const QRect area(box->mapTo(window, caption.topLeft()) * dpr, caption.size() * dpr);
    const QColor face = image.pixelColor(area.right() - 1, area.top() + 1);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += contrast(image.pixelColor(x, y), face) >= 3.0;
    return count;
  };
  for (const ui::Language language : {ui::Language::Japanese, ui::Language::English})
    for (const bool dark : {false, true}) {
      const test::WindowLanguage shown(language);
      QPalette palette;
      palette.setColor(QPalette::Window, dark ? QColor(53, 53, 53) : QColor(240, 240, 240));
      palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
      palette.setColor(QPalette::Button, dark ? QColor(53, 53, 53) : QColor(240, 240, 240));
      palette.setColor(QPalette::ButtonText, dark ? Qt::white : Qt::black);
      QApplication::setPalette(palette);
      FakePlatform platform;
      core::App app(platform);
      ui::WindowHost host(app, nullptr);
      host.start();
      ui::Form1& window = host.mainWindow();
      auto* moon = window.findChild<QCheckBox*>("Check7");
      auto* sun = window.findChild<QCheckBox*>("Check6");
      const std::string what = std::string(language == ui::Language::English ? "English" : "Japanese") +
                               (dark ? ", dark" : ", light");
      if (language == ui::Language::Japanese) {
        EXPECT_EQ(moon->text(), QStringLiteral("月")) << what;
        continue;
      }
      EXPECT_TRUE(moon->text().isEmpty()) << what;
      EXPECT_EQ(moon->accessibleName(), QStringLiteral("Moon curve")) << what;
      EXPECT_GE(2 * ink(&window, moon), ink(&window, sun)) << what;
    }
  QApplication::setPalette(before);
}

}  // namespace
}  // namespace korvel
