// The main window under a desktop theme that sets the application font once
// the program runs (qt6ct does): the window, its controls and its menus keep
// the fonts the layout is made for, so every caption still fits and every
// menu shows on the menu bar.
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "../ui_captions.h"
#include "core/app.h"
#include "core/platform.h"
#include "ui/app_setup.h"
#include "ui/language.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"

namespace korvel {
namespace {

using ui::Language;

class ThemeFontTest : public ::testing::TestWithParam<Language> {
 protected:
  ThemeFontTest() : language_(GetParam()) {
    platform_.clock = {2024, 7, 5, 8, 9, 3};
    host_ = std::make_unique<ui::WindowHost>(app_, nullptr);
    host_->start();
    QApplication::processEvents();
  }
  ui::Form1& window() { return host_->mainWindow(); }

  test::WindowLanguage language_;
  core::HeadlessPlatform platform_;
  core::App app_{platform_};
  std::unique_ptr<ui::WindowHost> host_;
};

TEST_P(ThemeFontTest, CaptionsKeepTheirFontAndFit) {
  ASSERT_EQ(language_.shown(), GetParam());
  const QFont before = window().findChild<QWidget*>(QStringLiteral("Label5"))->font();
  const test::ThemeApplicationFont themed;
  ASSERT_EQ(QApplication::font().pointSize(), 14);
  for (QWidget* control : window().clientArea()->findChildren<QWidget*>()) {
    // The fields and arrows name fonts of their own; the rest is the window's.
    if (control->font().pointSize() == 14 || control->font().bold())
      ADD_FAILURE() << control->objectName().toStdString() << " took the theme's font";
  }
  EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("Label5"))->font(), before);
  test::expectCaptionsFit(*window().clientArea(), GetParam());
}

TEST_P(ThemeFontTest, EveryMenuShowsOnTheMenuBarInTheWindowFont) {
  const test::ThemeApplicationFont themed;
  QMenuBar* bar = window().menuBar();
  // The bar was made as high as its font needs, and keeps that font.
  EXPECT_LE(bar->sizeHint().height(), bar->height());
  auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  EXPECT_TRUE(!extension || !extension->isVisible()) << "menus hidden behind the extension button";
  const QList<QAction*> menus = bar->actions();
  ASSERT_EQ(menus.size(), 3);
  for (QAction* menu : menus) {
    const QRect at = bar->actionGeometry(menu);
    EXPECT_FALSE(at.isEmpty()) << menu->text().toStdString();
    EXPECT_TRUE(bar->rect().contains(at)) << menu->text().toStdString();
    ASSERT_TRUE(menu->menu());
    EXPECT_EQ(menu->menu()->font(), window().font()) << menu->text().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ThemeFontTest, ::testing::Values(Language::Japanese, Language::English),
                         test::languageName);

}  // namespace
}  // namespace korvel
