// The window 月の出入り over the model: the almanac's minutes for the main
// window's date, following every calculation, the place picker and the
// remembered place, and the picture drawn through a recording surface.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "../ui_graph/recording_surface.h"
#include "core/app.h"
#include "core/settings_store.h"
#include "render/sky_path.h"
#include "ui/accessibility.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"
#include "ui/riseset/riseset_window.h"
#include "ui/window_places.h"

namespace korvel {
namespace {

using ui::contrast;

class RiseSetWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    platform.clock = {2006, 10, 15, 12, 0, 0};
    host.start();
    window = new ui::RiseSetWindow(app.calculation(), &host.mainWindow());
    host.mainWindow().onRiseSetWindow = ui::riseSetWindowOpener(window);
  }

  // The main window's date and time as a user types them, then 推算.
  void calculate(int y, int mo, int d, int h, int mi) {
    const int values[] = {y, mo, d, h, mi, 0};
    core::TextField* fields[] = {&app.Text1, &app.Text2, &app.Text3, &app.Text7, &app.Text8, &app.Text9};
    for (int i = 0; i < 6; ++i) fields[i]->setText(std::to_string(values[i]));
    app.Command1_Click();
  }
  QString shown(const char* name) { return window->findChild<QLabel*>(name)->text(); }
  QString settingsFile() { return dir.filePath("korvel.conf"); }

  QTemporaryDir dir;
  core::HeadlessPlatform platform;
  core::App app{platform};
  ui::WindowHost host{app, nullptr};
  ui::RiseSetWindow* window = nullptr;
};

// The program makes the window only when it is first asked for: nothing of
// it at start-up, one window however often it is opened.
TEST(RiseSetWindowWhenAsked, IsMadeOnTheFirstRequestOnly) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  {
    core::HeadlessPlatform platform;
    platform.clock = {2006, 10, 15, 12, 0, 0};
    core::App app{platform};
    ui::WindowHost host{app, nullptr};
    host.start();
    host.mainWindow().onRiseSetWindow = ui::riseSetWindowOpener(app.calculation(), host.mainWindow());
    const QString name = QStringLiteral("RiseSetWindow");
    EXPECT_TRUE(host.mainWindow().findChildren<QWidget*>(name).isEmpty());
    host.mainWindow().riseSetAction()->trigger();
    host.mainWindow().riseSetAction()->trigger();
    const auto made = host.mainWindow().findChildren<QWidget*>(name);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made.front()->isVisible());
  }
  if (saved.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved);
}

// Where the user puts the window is remembered for the next run, in the
// settings file beside the place; a place no screen shows any more is not
// used.
TEST(RiseSetWindowPlace, OpensWhereTheUserLeftItLastRun) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QString file = config.filePath("korvel.conf");
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  const auto run = [&](const std::function<void(QWidget&)>& use) {
    core::HeadlessPlatform platform;
    platform.clock = {2006, 10, 15, 12, 0, 0};
    core::App app{platform};
    ui::WindowHost host{app, nullptr};
    ui::WindowPlaces places(host.mainWindow(), file);
    host.start();
    host.mainWindow().onRiseSetWindow = ui::riseSetWindowOpener(app.calculation(), host.mainWindow());
    host.mainWindow().riseSetAction()->trigger();
    auto* window = host.mainWindow().findChild<QWidget*>(QStringLiteral("RiseSetWindow"));
    ASSERT_NE(window, nullptr);
    use(*window);
  };
  QPoint placed;
  run([&](QWidget& window) {
    placed = window.pos();
    window.move(placed + QPoint(37, 23));
    window.close();
  });
  const auto kept = [&file] {
    return core::SettingsStore(QFile::encodeName(file).toStdString()).value("windows/riseset").value_or("");
  };
  EXPECT_EQ(kept(), std::to_string((placed.x() + 37) * 15) + "," + std::to_string((placed.y() + 23) * 15));
  // Moved, and left open when the program ends.
  run([&](QWidget& window) {
    EXPECT_EQ(window.pos(), placed + QPoint(37, 23));
    window.move(placed + QPoint(11, 7));
  });
  run([&](QWidget& window) { EXPECT_EQ(window.pos(), placed + QPoint(11, 7)); });
  {
    core::SettingsStore settings(QFile::encodeName(file).toStdString());
    settings.setValue("windows/riseset", "-90000,-90000");
    ASSERT_TRUE(settings.save());
  }
  run([&](QWidget& window) { EXPECT_EQ(window.pos(), placed); });
  if (saved.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(RiseSetWindowTest, OpensFromTheMenuWithAFixedTwipsLayout) {
  EXPECT_FALSE(window->isVisible());
  host.mainWindow().riseSetAction()->trigger();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Korvel - 月の出入り -"));
  EXPECT_EQ(window->size(), QSize(420, 416));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) EXPECT_FALSE(field->accessibleName().isEmpty());
  for (const char* name : {"MoonriseTime", "MoonriseAzimuth", "MoonTransitAltitude", "SunsetTime", "MoonAltitudeNow"})
    EXPECT_FALSE(window->findChild<QLabel*>(name)->accessibleName().isEmpty()) << name;
}

// The best contrast of any pixel of a widget, as its window shows it,
// against its commonest colour (the ground the text is drawn on).
double inkContrast(QWidget& widget) {
  QWidget* top = widget.window();
  const QImage image = top->grab(QRect(widget.mapTo(top, QPoint(0, 0)), widget.size())).toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  const QColor ground(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first);
  double best = 1;
  for (const auto& [rgb, n] : counts) best = std::max(best, contrast(QColor(rgb), ground));
  return best;
}

// Under a dark desktop palette the results and the place message keep a
// light ground of their own and read at 4.5:1 or better.
TEST_F(RiseSetWindowTest, ResultsAndMessagesReadUnderADarkPalette) {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(49, 54, 59));
  dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
  dark.setColor(QPalette::Base, QColor(35, 38, 41));
  dark.setColor(QPalette::Text, QColor(239, 240, 241));
  window->setPalette(dark);
  window->show();
  calculate(2006, 10, 15, 12, 0);
  for (const char* name : {"MoonriseTime", "MoonsetAzimuth", "MoonTransitAltitude"})
    EXPECT_GE(inkContrast(*window->findChild<QLabel*>(name)), 4.5) << name;
  window->findChild<QLineEdit*>(QStringLiteral("Latitude"))->setText(QStringLiteral("95"));
  window->findChild<QPushButton*>(QStringLiteral("ApplyPlace"))->click();
  auto* message = window->findChild<QLabel*>(QStringLiteral("PlaceMessage"));
  ASSERT_FALSE(message->text().isEmpty());
  EXPECT_GE(inkContrast(*message), 4.5);
}

// The almanac's minutes for Tokyo (2006-10-15 and 16: rise 23:58 at 63.8°,
// set 13:50 at 298.3°; no rise, set 14:21 at 292.9°), with the program's
// modern Delta-T of 2006.
TEST_F(RiseSetWindowTest, ShowsTheAlmanacMinutesOfTheMainWindowsDate) {
  window->show();
  calculate(2006, 10, 15, 12, 0);
  EXPECT_EQ(shown("MoonriseTime"), "23:58");
  EXPECT_EQ(shown("MoonriseAzimuth"), QString::fromUtf8("63.8°"));
  EXPECT_EQ(shown("MoonsetTime"), "13:50");
  EXPECT_EQ(shown("MoonsetAzimuth"), QString::fromUtf8("298.3°"));
  EXPECT_EQ(shown("SunriseTime"), "05:47");
  EXPECT_EQ(shown("SunsetTime"), "17:06");
  EXPECT_TRUE(shown("MoonTransitAltitude").startsWith("+"));
  EXPECT_TRUE(window->findChild<QLabel*>("DayCaption")->text().startsWith(QString::fromUtf8("2006年10月15日")));
  calculate(2006, 10, 16, 14, 21);
  EXPECT_EQ(shown("MoonriseTime"), "--:--");
  EXPECT_EQ(shown("MoonriseAzimuth"), "");
  EXPECT_EQ(shown("MoonsetTime"), "14:21");
  // At its set the Moon stands at the threshold, about half a degree down.
  const double altitude = shown("MoonAltitudeNow").chopped(1).toDouble();
  EXPECT_NEAR(altitude, -0.6, 0.3);
}

TEST_F(RiseSetWindowTest, FollowsEveryStepOfTheContinuousCalculation) {
  window->show();
  calculate(2006, 10, 14, 0, 0);
  app.Option5.select();  // 日
  app.Command19_Click();
  const QString days[] = {"2006年10月15日", "2006年10月16日", "2006年10月17日"};
  for (const QString& day : days) {
    app.Timer1_Timer();
    EXPECT_TRUE(window->findChild<QLabel*>("DayCaption")->text().startsWith(day));
  }
  EXPECT_EQ(shown("MoonriseTime"), "00:58");  // 10-17 of the almanac
  app.Command18_Click();
}

// A result is selectable while the pointer is over it, or while it holds
// a selection and the focus, and looks the same whether it is or not.
TEST_F(RiseSetWindowTest, ResultsAreSelectableUnderThePointerAndDrawnAlike) {
  window->show();
  QApplication::setActiveWindow(window);
  calculate(2006, 10, 15, 12, 0);
  QApplication::processEvents();
  auto enter = [](QLabel* box) {
    QEnterEvent event(QPointF(4, 4), box->mapToGlobal(QPointF(4, 4)), box->mapToGlobal(QPointF(4, 4)));
    QApplication::sendEvent(box, &event);
  };
  auto leave = [](QLabel* box) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(box, &event);
  };
  for (const char* name : {"MoonriseTime", "MoonriseAzimuth", "MoonTransitAltitude", "SunsetAzimuth", "MoonAltitudeNow",
                           "MoonAzimuthNow"}) {
    SCOPED_TRACE(name);
    auto* box = window->findChild<QLabel*>(name);
    ASSERT_FALSE(box->text().isEmpty());
    EXPECT_EQ(box->textInteractionFlags(), Qt::NoTextInteraction);
    const QImage plain = box->grab().toImage();
    enter(box);
    EXPECT_EQ(box->textInteractionFlags(), Qt::TextSelectableByMouse);
    EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(box->grab().toImage(), plain);
    leave(box);
    EXPECT_EQ(box->textInteractionFlags(), Qt::NoTextInteraction);
  }
  // A selection made with the focus outlasts the pointer's leaving, and
  // goes when a click takes the focus elsewhere.
  auto* box = window->findChild<QLabel*>("MoonsetTime");
  enter(box);
  box->setFocus(Qt::MouseFocusReason);
  box->setSelection(0, 2);
  ASSERT_TRUE(box->hasFocus());
  ASSERT_TRUE(box->hasSelectedText());
  leave(box);
  EXPECT_EQ(box->selectedText(), "13");
  window->findChild<QLineEdit*>(QStringLiteral("Latitude"))->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(box->textInteractionFlags(), Qt::NoTextInteraction);
  EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(RiseSetWindowTest, AClosedWindowCostsNothing) {
  calculate(2006, 10, 15, 12, 0);
  EXPECT_EQ(shown("MoonriseTime"), "");
}

TEST_F(RiseSetWindowTest, PickerAndTypedPlacesAreRememberedInTheSettingsFile) {
  ui::RiseSetWindow own(app.calculation(), nullptr, settingsFile());
  own.show();
  auto* places = own.findChild<QComboBox*>("PlaceList");
  ASSERT_EQ(places->count(), 49);
  EXPECT_EQ(places->currentIndex(), 0);  // Tokyo without a file
  places->setCurrentIndex(1);
  emit places->activated(1);  // 北海道（札幌市）
  EXPECT_EQ(own.view().place().name, "北海道");
  EXPECT_EQ(own.findChild<QLineEdit*>("Latitude")->text(), "43.0640");
  {
    ui::RiseSetWindow again(app.calculation(), nullptr, settingsFile());
    EXPECT_EQ(again.view().place().name, "北海道");
    EXPECT_EQ(again.findChild<QComboBox*>("PlaceList")->currentIndex(), 1);
  }
  // Typed with the main window's rules: full-width digits count.
  own.findChild<QLineEdit*>("Latitude")->setText(QString::fromUtf8("３４．５"));
  own.findChild<QLineEdit*>("Longitude")->setText("133.25");
  own.findChild<QPushButton*>("ApplyPlace")->click();
  EXPECT_DOUBLE_EQ(own.view().place().latitudeDeg, 34.5);
  EXPECT_EQ(places->currentIndex(), 48);  // 緯度・経度で指定
  EXPECT_DOUBLE_EQ(ui::loadPlace(settingsFile()).longitudeDeg, 133.25);
  // A latitude beyond 90: a message, the place stays.
  own.findChild<QLineEdit*>("Latitude")->setText("95");
  QTest::keyClick(own.findChild<QLineEdit*>("Latitude"), Qt::Key_Return);
  EXPECT_TRUE(own.findChild<QLabel*>("PlaceMessage")->text().contains(QString::fromUtf8("緯度")));
  EXPECT_DOUBLE_EQ(own.view().place().latitudeDeg, 34.5);
}

// A damaged or foreign settings file: Tokyo, and the file is not lost.
TEST_F(RiseSetWindowTest, ABadSettingsFileFallsBackToTokyoAndIsKept) {
  struct Case {
    const char* name;
    QByteArray content;
  };
  const Case cases[] = {
      {"value", "[riseset]\nplace=\"north pole,somewhere\"\nother=1\n"},
      {"range", "[riseset]\nplace=\"95,10,x\"\n"},
      {"name only", "[riseset]\nplace=tokyo\n"},
      {"binary", QByteArray("\0\1\2\3[riseset\n\xff\xfe", 13)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.content);
    file.close();
    const sky::Place place = ui::loadPlace(settingsFile());
    EXPECT_EQ(place.name, "東京");
    EXPECT_DOUBLE_EQ(place.latitudeDeg, sky::almanacTokyo().latitudeDeg);
  }
  // The last, a file that is not settings at all, is not written over:
  // neither by the window choosing a place nor by a save of its own.
  const Case& binary = cases[std::size(cases) - 1];
  {
    ui::RiseSetWindow own(app.calculation(), nullptr, settingsFile());
    own.choosePlace(*sky::findPlace("naha"));
  }
  EXPECT_FALSE(ui::savePlace(settingsFile(), sky::almanacTokyo()));
  QFile after(settingsFile());
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), binary.content);
  after.close();
  EXPECT_EQ(ui::loadPlace(dir.filePath("missing/korvel.conf")).name, "東京");
  // Other entries of a good file survive a save.
  QFile good(settingsFile());
  ASSERT_TRUE(good.open(QIODevice::WriteOnly | QIODevice::Truncate));
  good.write("[other]\nkept=yes\n");
  good.close();
  ASSERT_TRUE(ui::savePlace(settingsFile(), *sky::findPlace("naha")));
  EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value("other/kept").toString(), "yes");
  EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value("riseset/place").toString(),
            QString::fromStdString(core::placeSetting(*sky::findPlace("naha"))));
  EXPECT_EQ(ui::loadPlace(settingsFile()).name, "那覇");  // asked for by its city
  EXPECT_NEAR(ui::loadPlace(settingsFile()).latitudeDeg, 26.212401, 1e-6);
}

// Trouble with the settings is said once in the line under the place: a
// file that cannot be read when the window opens (it is left as it is), a
// save that fails at the first place chosen. The window never waits on the
// file.
TEST_F(RiseSetWindowTest, TroubleWithTheSettingsIsSaidOnce) {
  const QByteArray corrupt("\0\1\2\3[riseset\n\xff\xfe", 13);
  const struct {
    const char* name;
    QString file;
    bool unreadable;  // said at once; else at the first save
  } cases[] = {
      {"corrupt bytes", dir.filePath("corrupt.conf"), true},
      {"a FIFO", dir.filePath("fifo.conf"), true},
      // Longer than a name may be once made the new file's name beside it.
      {"a name too long", dir.filePath(QString(250, QLatin1Char('k'))), false},
  };
  QFile file(cases[0].file);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(corrupt);
  file.close();
  ASSERT_EQ(::mkfifo(QFile::encodeName(cases[1].file).constData(), 0600), 0);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::RiseSetWindow own(app.calculation(), nullptr, c.file);
    own.show();
    auto* message = own.findChild<QLabel*>("PlaceMessage");
    auto* places = own.findChild<QComboBox*>("PlaceList");
    const QString unreadable = QString::fromUtf8("設定ファイルを読めないため");
    const QString notSaved = QString::fromUtf8("設定を保存できませんでした");
    EXPECT_EQ(message->text().startsWith(unreadable), c.unreadable) << message->text().toStdString();
    EXPECT_EQ(message->toolTip().isEmpty(), !c.unreadable);  // why, in detail
    std::vector<QString> said{message->text()};
    for (int index : {1, 2, 3}) {
      places->setCurrentIndex(index);
      emit places->activated(index);
      said.push_back(message->text());
    }
    EXPECT_EQ(own.view().place().name, "岩手県");
    for (const QString& text : said)
      EXPECT_LE(QFontMetrics(message->font()).horizontalAdvance(text), message->width()) << text.toStdString();
    if (c.unreadable) {
      EXPECT_TRUE(said[1].isEmpty() && said[2].isEmpty() && said[3].isEmpty());
    } else {
      EXPECT_TRUE(said[0].isEmpty());
      EXPECT_TRUE(said[1].startsWith(notSaved)) << said[1].toStdString();
      EXPECT_TRUE(said[2].isEmpty() && said[3].isEmpty());
    }
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), corrupt);
  struct stat st {};
  EXPECT_TRUE(::lstat(QFile::encodeName(cases[1].file).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
  EXPECT_FALSE(QFile::exists(cases[2].file));
}

// The picture through a recording surface: the path, the horizon, and the
// Moon lit on the side its bright limb faces.
TEST_F(RiseSetWindowTest, ThePictureIsDrawnThroughTheSurface) {
  test::RecordingSurface recorder(nullptr, ui::RiseSetWindow::kPictureWidth, ui::RiseSetWindow::kPictureHeight);
  window->setDrawingSurface(&recorder);
  window->show();
  calculate(2006, 10, 14, 21, 0);  // another day first: the path is drawn anew below
  recorder.forget();
  calculate(2006, 10, 15, 21, 0);  // a waning Moon, low in the east
  const render::SkyPathPicture& picture = window->view().picture();
  ASSERT_TRUE(picture.showMoon);
  int horizon = 0, lit = 0;
  std::size_t firstHorizon = 0;
  double sx = 0, sy = 0;
  const double moonX = picture.moon.minutes / 1440 * ui::RiseSetWindow::kPictureWidth;
  const double moonY = ui::RiseSetWindow::kPictureHeight / 2.0 * (1 - picture.moon.altitudeDeg / 90);
  for (const test::DrawnLine& l : recorder.lines) {
    const std::size_t at = static_cast<std::size_t>(&l - recorder.lines.data());
    if (l.colour == render::kSkyHorizon && horizon++ == 0) firstHorizon = at;
    if (l.colour == render::kMoonLit) {
      ++lit;
      sx += l.x2 - moonX;
      sy += l.y2 - moonY;
    }
  }
  EXPECT_EQ(recorder.clears, 1);
  EXPECT_EQ(horizon, 1);
  // The sky behind the rest: the night over the whole picture, then the
  // day and the twilight (three depths, morning and evening), all drawn
  // before the horizon.
  const render::SkyColours& sky = render::skyColours(false);
  ASSERT_EQ(recorder.rects.size(), 1 + picture.twilight.size());
  EXPECT_EQ(recorder.rects[0].colour, sky.night);
  EXPECT_EQ(recorder.rects[0].w, ui::RiseSetWindow::kPictureWidth);
  EXPECT_EQ(recorder.rects[0].h, ui::RiseSetWindow::kPictureHeight);
  EXPECT_EQ(picture.twilight.size(), 7u);
  for (const test::FilledRect& r : recorder.rects) EXPECT_LE(r.linesBefore, firstHorizon);
  EXPECT_GT(lit, 10);
  // The lit ends lie towards the bright limb, turned from the zenith.
  const double t = picture.brightLimbFromZenithDeg * M_PI / 180;
  const double cosine = (sx * -std::sin(t) + sy * -std::cos(t)) / std::hypot(sx, sy);
  EXPECT_GT(cosine, 0.99);
  EXPECT_GT(picture.illuminatedFraction, 0.3);
  EXPECT_LT(picture.illuminatedFraction, 0.5);
  // A new instant on the same day draws the Moon again, not the path.
  recorder.forget();
  calculate(2006, 10, 15, 22, 0);
  EXPECT_EQ(recorder.clears, 0);
  EXPECT_GT(recorder.lines.size(), 10u);
}

// The sky reads as a sky under a light and a dark palette: lightest by day,
// darker through the civil, nautical and astronomical twilight, darkest at
// night, in the colours of the palette's kind; a new palette draws it
// again. Sampled in the picture's pixels near its top, at the middle of
// each band of the morning of the equinox at Tokyo, and at 00:30.
TEST_F(RiseSetWindowTest, TheSkyIsLightestByDayAndDarkestAtNight) {
  window->show();
  calculate(2027, 3, 21, 12, 0);
  const auto& bands = window->view().picture().twilight;
  ASSERT_EQ(bands.size(), 7u);
  const double minutes[] = {(bands[3].fromMinutes + bands[3].toMinutes) / 2,  // day
                            (bands[2].fromMinutes + bands[2].toMinutes) / 2,  // civil
                            (bands[1].fromMinutes + bands[1].toMinutes) / 2,  // nautical
                            (bands[0].fromMinutes + bands[0].toMinutes) / 2,  // astronomical
                            30};                                              // night
  for (const bool dark : {false, true}) {
    QPalette palette;
    palette.setColor(QPalette::Window, dark ? QColor(0x30, 0x30, 0x30) : QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    window->setPalette(palette);
    QApplication::processEvents();
    const QImage image = window->pathSurface().image();
    const render::SkyColours& sky = render::skyColours(dark);
    const render::Rgb expected[] = {sky.day, sky.civil, sky.nautical, sky.astronomical, sky.night};
    int lastLightness = 256;
    for (std::size_t i = 0; i < 5; ++i) {
      const int x = static_cast<int>(minutes[i] / 1440 * image.width());
      const QColor pixel = image.pixelColor(x, 3);
      EXPECT_EQ(pixel, QColor(expected[i].r, expected[i].g, expected[i].b)) << dark << " " << i;
      EXPECT_LT(pixel.lightness(), lastLightness) << dark << " " << i;
      lastLightness = pixel.lightness();
    }
  }
  // The dark palette's day is dimmer than the light one's.
  const auto lightness = [](render::Rgb c) { return QColor(c.r, c.g, c.b).lightness(); };
  EXPECT_LT(lightness(render::skyColours(true).day), lightness(render::skyColours(false).day));
}

}  // namespace
}  // namespace korvel
