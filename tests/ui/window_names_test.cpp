// In English, each item of the View menu and the title of the window it
// opens call that window by the same name.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../ui_captions.h"
#include "core/app.h"
#include "core/platform.h"
#include "ui/data/data_window.h"
#include "ui/eclipses/eclipse_window.h"
#include "ui/graph/graph_windows.h"
#include "ui/koyomi/koyomi_window.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"
#include "ui/riseset/riseset_window.h"

namespace korvel {
namespace {

QSet<QWidget*> visibleWindows() {
  QSet<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.insert(w);
  return shown;
}

TEST(EnglishWindowNames, EachViewItemNamesTheWindowItOpensAsItsTitleDoes) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  {
    const test::WindowLanguage english(ui::Language::English);
    ASSERT_EQ(english.shown(), ui::Language::English);
    core::HeadlessPlatform platform;
    platform.clock = {2024, 7, 5, 8, 9, 3};
    core::App app(platform);
    ui::attachDataWindow(app);
    ui::attachGraphWindow(app);
    ui::attachFaceWindow(app);
    ui::attachOrbitWindow(app);
    ui::WindowHost host(app, nullptr);
    host.mainWindow().onRiseSetWindow = ui::riseSetWindowOpener(app.calculation(), host.mainWindow());
    host.mainWindow().onKoyomiWindow = [&] {
      ui::openKoyomiWindow(app.calculation(), app.platform(), host.mainWindow());
    };
    host.mainWindow().onEclipseWindow = ui::eclipseWindowOpener(app.calculation(), app.platform(), host.mainWindow());
    host.start();

    int items = 0;
    for (QAction* item : host.mainWindow().viewMenu()->actions()) {
      if (item->isSeparator()) continue;
      ++items;
      QString name = item->text();
      name.remove(QLatin1Char('&')).remove(QChar(0x2026));
      const QSet<QWidget*> before = visibleWindows();
      item->trigger();
      QApplication::processEvents();
      const QSet<QWidget*> opened = visibleWindows() - before;
      ASSERT_EQ(opened.size(), 1) << name.toStdString();
      const QString title = (*opened.begin())->windowTitle();
      // The name as whole words of the title ("Korvel - Data List -",
      // "Moon Face 2024/7/5 8:09:03").
      const QRegularExpression words(QStringLiteral("(^|[ -])%1($|[ -])").arg(QRegularExpression::escape(name)));
      EXPECT_TRUE(words.match(title).hasMatch())
          << "menu \"" << name.toStdString() << "\", title \"" << title.toStdString() << "\"";
      EXPECT_FALSE(test::hasJapanese(title)) << title.toStdString();
    }
    EXPECT_EQ(items, 7);
  }
  if (saved.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace korvel
