// The window 日食・月食 over the model: opened from the main window's menu,
// following every calculation and the place 月の出入り remembers, the
// contacts' table, the pictures drawn through a recording surface, the
// slider, printing into a PDF file, and both languages.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>

#include "../ui_captions.h"
#include "../ui_graph/recording_surface.h"
#include "core/app.h"
#include "sky/places.h"
#include "ui/eclipses/eclipse_window.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"
#include "ui/riseset/riseset_window.h"
#include "ui/window_places.h"

namespace korvel {
namespace {

// XDG_CONFIG_HOME pointed at a folder of the test's own for its length.
class ConfigHome {
 public:
  explicit ConfigHome(const QString& path) : saved_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", path.toLocal8Bit());
  }
  ~ConfigHome() {
    if (saved_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", saved_);
  }
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;

 private:
  QByteArray saved_;
};

class EclipseWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    platform.clock = {2026, 3, 3, 12, 0, 0};
    host.start();
  }
  // The window over a settings file of the test's own, with a place in it.
  ui::EclipseWindow& open(const char* place) {
    EXPECT_TRUE(ui::savePlace(settingsFile(), *sky::findPlace(place)));
    window = std::make_unique<ui::EclipseWindow>(app.calculation(), platform, nullptr, settingsFile());
    window->show();
    QApplication::processEvents();
    return *window;
  }
  // The main window's date and time as a user types them, then 推算.
  void calculate(int y, int mo, int d, int h, int mi) {
    const int values[] = {y, mo, d, h, mi, 0};
    core::TextField* fields[] = {&app.Text1, &app.Text2, &app.Text3, &app.Text7, &app.Text8, &app.Text9};
    for (int i = 0; i < 6; ++i) fields[i]->setText(std::to_string(values[i]));
    app.Command1_Click();
  }
  QString shown(const char* name) { return window->findChild<QLabel*>(name)->text(); }
  QTableWidget& table() { return *window->findChild<QTableWidget*>(QStringLiteral("ContactTable")); }
  QString cell(int row, int column) { return table().item(row, column)->text(); }
  QString settingsFile() { return dir.filePath("korvel.conf"); }

  QTemporaryDir dir;
  core::HeadlessPlatform platform;
  core::App app{platform};
  ui::WindowHost host{app, nullptr};
  std::unique_ptr<ui::EclipseWindow> window;
};

// The menu item makes the window once, when it is first asked for, and
// brings it up; it is titled like the other windows.
TEST(EclipseWindowMenu, OpensFromTheViewMenuOnce) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const ConfigHome home(config.path());
  core::HeadlessPlatform platform;
  platform.clock = {2026, 3, 3, 12, 0, 0};
  core::App app{platform};
  ui::WindowHost host{app, nullptr};
  host.start();
  host.mainWindow().onEclipseWindow = ui::eclipseWindowOpener(app.calculation(), platform, host.mainWindow());
  const QString name = QStringLiteral("EclipseWindow");
  EXPECT_TRUE(host.mainWindow().findChildren<QWidget*>(name).isEmpty());
  ASSERT_NE(host.mainWindow().eclipseAction(), nullptr);
  host.mainWindow().eclipseAction()->trigger();
  host.mainWindow().eclipseAction()->trigger();
  const auto made = host.mainWindow().findChildren<QWidget*>(name);
  ASSERT_EQ(made.size(), 1);
  EXPECT_TRUE(made.front()->isVisible());
  EXPECT_EQ(made.front()->windowTitle(), QString::fromUtf8("Korvel - 日食・月食 -"));
  // Without a remembered place: the almanac's Tokyo.
  EXPECT_TRUE(
      made.front()->findChild<QLabel*>(QStringLiteral("PlaceCaption"))->text().endsWith(QString::fromUtf8("東京")));
  EXPECT_EQ(ui::WindowPlaces::keyOf(name), QStringLiteral("windows/eclipses"));
}

// The Moon's eclipse of the instant's date, chosen on opening: its contacts
// in the table, no zenith column, the magnitudes; then the window follows
// the main window to an eclipse of the Sun of another year and place.
TEST_F(EclipseWindowTest, FollowsTheCalculationAndThePlace) {
  open("tokyo");
  EXPECT_EQ(shown("PlaceCaption"), QString::fromUtf8("2026年～2035年の日食・月食（日本標準時）　東京"));
  EXPECT_EQ(shown("EclipseHeading"), QString::fromUtf8("2026年3月3日　皆既月食　見える"));
  ASSERT_EQ(table().rowCount(), 7);
  EXPECT_EQ(cell(2, 0), QString::fromUtf8("皆既食の始め"));
  EXPECT_TRUE(cell(2, 1).startsWith(QStringLiteral("20:04:"))) << cell(2, 1).toStdString();
  EXPECT_TRUE(table().isColumnHidden(4));
  EXPECT_EQ(shown("EclipseFigures"), QString::fromUtf8("本影食分 1.156　半影食分 2.209"));
  EXPECT_FALSE(window->findChild<QSlider*>(QStringLiteral("TimeSlider"))->isVisible());
  auto* list = window->findChild<QListWidget*>(QStringLiteral("EclipseList"));
  EXPECT_EQ(list->currentItem()->text(), QString::fromUtf8("2026年3月3日　皆既月食"));

  // 月の出入り chooses Sapporo; the window reads it again when it shows.
  ASSERT_TRUE(ui::savePlace(settingsFile(), *sky::findPlace("sapporo")));
  window->hide();
  window->show();
  calculate(2030, 6, 1, 9, 0);
  EXPECT_TRUE(shown("PlaceCaption").startsWith(QString::fromUtf8("2030年～2039年")))
      << shown("PlaceCaption").toStdString();
  EXPECT_TRUE(shown("PlaceCaption").endsWith(QString::fromUtf8("札幌"))) << shown("PlaceCaption").toStdString();
  EXPECT_EQ(shown("EclipseHeading"), QString::fromUtf8("2030年6月1日　金環日食　見える"));
  ASSERT_EQ(table().rowCount(), 5);
  EXPECT_EQ(cell(1, 0), QString::fromUtf8("金環の始め"));
  EXPECT_FALSE(table().isColumnHidden(4));
  EXPECT_TRUE(cell(1, 4).endsWith(QString::fromUtf8("°")));
  EXPECT_EQ(shown("EclipseFigures"), QString::fromUtf8("食分 0.959　面積比 0.880"));
  EXPECT_TRUE(window->findChild<QSlider*>(QStringLiteral("TimeSlider"))->isVisible());

  // A hidden window does not follow; it catches up when it shows again.
  window->hide();
  calculate(2035, 9, 2, 9, 0);
  EXPECT_EQ(shown("EclipseHeading"), QString::fromUtf8("2030年6月1日　金環日食　見える"));
  window->show();
  EXPECT_TRUE(shown("EclipseHeading").startsWith(QString::fromUtf8("2035年9月2日　皆既日食")))
      << shown("EclipseHeading").toStdString();
}

// Choosing in the list shows that eclipse; one the place does not see
// says why, listed greyed, with no picture.
TEST_F(EclipseWindowTest, ChoosingAnEclipseNotSeen) {
  open("tokyo");
  auto* list = window->findChild<QListWidget*>(QStringLiteral("EclipseList"));
  ASSERT_EQ(list->item(0)->text(), QString::fromUtf8("2026年2月17日　金環日食"));
  EXPECT_NE(list->item(0)->foreground().color(), list->item(1)->foreground().color());
  list->setCurrentRow(0);
  EXPECT_EQ(window->view().chosen(), 0);
  EXPECT_EQ(shown("EclipseHeading"),
            QString::fromUtf8("2026年2月17日　金環日食　見えない（この地点では食にならない）"));
  EXPECT_EQ(table().rowCount(), 0);
  EXPECT_TRUE(shown("EclipseFigures").isEmpty());
  test::RecordingSurface recorder(&window->surface());
  window->setDrawingSurface(&recorder);
  window->chooseEclipse(0);
  EXPECT_TRUE(recorder.ellipses.empty());
  EXPECT_EQ(recorder.clears, 1);
}

// The Sun's picture: the Sun at the centre, the Moon over it at the
// greatest eclipse and touching its limb at the first contact, the slider
// running from the first contact to the last.
TEST_F(EclipseWindowTest, SolarPictureFollowsTheSlider) {
  open("toyama");
  calculate(2035, 9, 2, 9, 0);
  test::RecordingSurface recorder(&window->surface());
  window->setDrawingSurface(&recorder);
  auto* slider = window->findChild<QSlider*>(QStringLiteral("TimeSlider"));
  const int frames = static_cast<int>(window->view().solarFrames().size());
  EXPECT_EQ(slider->maximum(), frames - 1);
  EXPECT_EQ(slider->value(), window->view().maximumFrame());
  const auto discs = [&] {
    // The sky, the corona while the Sun is covered whole, the Sun, the Moon.
    EXPECT_GE(recorder.ellipses.size(), 3U);
    const auto n = recorder.ellipses.size();
    return std::make_pair(recorder.ellipses[n - 2], recorder.ellipses[n - 1]);
  };
  window->showFrame(window->view().maximumFrame());
  auto [sun, moon] = discs();
  EXPECT_GE(moon.r, sun.r) << "total: the Moon the larger";
  EXPECT_LT(std::hypot(moon.x - sun.x, moon.y - sun.y), 0.05 * sun.r);
  EXPECT_EQ(recorder.ellipses.size(), 4U) << "the corona of the total phase";
  EXPECT_TRUE(shown("FrameText").contains(QString::fromUtf8("食分 1.003"))) << shown("FrameText").toStdString();
  recorder.forget();
  slider->setValue(0);
  std::tie(sun, moon) = discs();
  EXPECT_EQ(recorder.ellipses.size(), 3U);
  EXPECT_NEAR(std::hypot(moon.x - sun.x, moon.y - sun.y), sun.r + moon.r, 0.01 * sun.r);
  EXPECT_TRUE(shown("FrameText").startsWith(table().item(0, 1)->text()));
}

// The Moon's picture: the penumbra around the umbra, the Moon's disc at
// each of the seven contacts, the one of the greatest eclipse filled and
// inside the umbra, and its path.
TEST_F(EclipseWindowTest, LunarPictureShowsThePathThroughTheShadow) {
  open("tokyo");
  test::RecordingSurface recorder(&window->surface());
  window->setDrawingSurface(&recorder);
  window->chooseEclipse(window->view().chosen());
  ASSERT_EQ(recorder.ellipses.size(), 3U + 7U);  // the face, the penumbra, the umbra, the Moons
  const test::DrawnEllipse& penumbra = recorder.ellipses[1];
  const test::DrawnEllipse& umbra = recorder.ellipses[2];
  EXPECT_GT(penumbra.r, umbra.r);
  const test::DrawnEllipse& greatest = recorder.ellipses[3 + 3];
  EXPECT_TRUE(greatest.solid);
  EXPECT_LT(std::hypot(greatest.x - umbra.x, greatest.y - umbra.y) + greatest.r, umbra.r);
  EXPECT_FALSE(recorder.ellipses[3].solid);
  // P1 touches the penumbra from outside, U2 the umbra from inside.
  const auto apart = [&](const test::DrawnEllipse& e) { return std::hypot(e.x - umbra.x, e.y - umbra.y); };
  EXPECT_NEAR(apart(recorder.ellipses[3]), penumbra.r + greatest.r, 0.02 * greatest.r);
  EXPECT_NEAR(apart(recorder.ellipses[5]), umbra.r - greatest.r, 0.02 * greatest.r);
  EXPECT_GT(recorder.lines.size(), 40U);
}

// The pictures take the dark palette's colours under a dark palette.
TEST_F(EclipseWindowTest, DarkPaletteDrawsDarkSky) {
  open("tokyo");
  test::RecordingSurface recorder(&window->surface());
  window->setDrawingSurface(&recorder);
  window->chooseEclipse(window->view().chosen());
  const render::Rgb light = recorder.ellipses.front().fill;
  QPalette dark = window->palette();
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  recorder.forget();
  window->setPalette(dark);
  QApplication::processEvents();
  ASSERT_FALSE(recorder.ellipses.empty());
  const render::Rgb night = recorder.ellipses.front().fill;
  EXPECT_LT(night.r + night.g + night.b, light.r + light.g + light.b);
}

// The chosen eclipse printed into a PDF file; an unwritable path fails
// with a reason.
TEST_F(EclipseWindowTest, PrintsTheChosenEclipseIntoAPdf) {
  open("sapporo");
  calculate(2030, 6, 1, 9, 0);
  std::string reason;
  const QString pdf = dir.filePath("eclipse.pdf");
  ASSERT_TRUE(window->printEclipseToPdf(pdf, reason)) << reason;
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
  EXPECT_FALSE(window->printEclipseToPdf(dir.filePath("no/such/folder/eclipse.pdf"), reason));
  EXPECT_FALSE(reason.empty());
}

class EclipseWindowInLanguage : public ::testing::TestWithParam<ui::Language> {};

// Every caption fits its control in both languages; in English no Japanese
// is left in the window, its list or its table.
TEST_P(EclipseWindowInLanguage, CaptionsFitAndSpeakTheLanguage) {
  const bool english = GetParam() == ui::Language::English;
  test::WindowLanguage language(GetParam());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(ui::savePlace(dir.filePath("korvel.conf"), *sky::findPlace("sapporo")));
  core::HeadlessPlatform platform;
  platform.clock = {2030, 6, 1, 9, 0, 0};
  core::App app{platform};
  ui::WindowHost host{app, nullptr};
  host.start();
  ui::EclipseWindow window(app.calculation(), platform, nullptr, dir.filePath("korvel.conf"));
  window.show();
  QApplication::processEvents();
  test::expectCaptionsFit(window, GetParam());
  const QString heading = window.findChild<QLabel*>(QStringLiteral("EclipseHeading"))->text();
  EXPECT_EQ(heading, english ? QStringLiteral("2030-6-1  Annular solar eclipse  Seen")
                             : QString::fromUtf8("2030年6月1日　金環日食　見える"));
  if (!english) return;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvel - Eclipses -"));
  test::expectNoJapanese(window);
  auto* list = window.findChild<QListWidget*>(QStringLiteral("EclipseList"));
  for (int i = 0; i < list->count(); ++i) EXPECT_FALSE(test::hasJapanese(list->item(i)->text())) << i;
  auto* table = window.findChild<QTableWidget*>(QStringLiteral("ContactTable"));
  for (int c = 0; c < table->columnCount(); ++c) {
    EXPECT_FALSE(test::hasJapanese(table->horizontalHeaderItem(c)->text())) << c;
    for (int r = 0; r < table->rowCount(); ++r) EXPECT_FALSE(test::hasJapanese(table->item(r, c)->text()));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EclipseWindowInLanguage,
                         ::testing::Values(ui::Language::Japanese, ui::Language::English), test::languageName);

}  // namespace
}  // namespace korvel
