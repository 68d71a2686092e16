// こよみ in both languages: the buttons and labels fit, and the texts drawn
// in a day's box (the old calendar's date beside 六曜, the noon age, the
// principal phase with its time) keep inside the box in either language.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>

#include "../ui_captions.h"
#include "core/app.h"
#include "ui/app_setup.h"
#include "ui/koyomi/koyomi_window.h"
#include "ui/language.h"
#include "ui/main/main_window.h"
#include "ui/window_host.h"

namespace korvel {
namespace {

using test::hasJapanese;
using test::WindowLanguage;

// The grid's face at a size in twips, as the grid draws its texts.
QFont gridFont(int twips, bool bold) {
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPixelSize(twips);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

class KoyomiInLanguage : public ::testing::TestWithParam<ui::Language> {
 protected:
  void SetUp() override {
    language.emplace(GetParam());
    ASSERT_EQ(language->shown(), GetParam());
    platform.clock = {2025, 8, 20, 21, 30, 15};
    app = std::make_unique<core::App>(platform);
    host = std::make_unique<ui::WindowHost>(*app, nullptr);
    host->start();
  }
  void TearDown() override {
    host.reset();
    app.reset();
    language.reset();
  }

  std::optional<WindowLanguage> language;
  core::HeadlessPlatform platform;
  std::unique_ptr<core::App> app;
  std::unique_ptr<ui::WindowHost> host;
};

TEST_P(KoyomiInLanguage, CaptionsAndDayTextsFit) {
  const bool english = GetParam() == ui::Language::English;
  ui::KoyomiWindow& w = ui::openKoyomiWindow(*app, host->mainWindow());
  QApplication::processEvents();
  using Grid = ui::KoyomiGrid;
  const QFontMetricsF plain(gridFont(180, false)), bold(gridFont(180, true));
  // 2025 has a leap sixth month, 2023 a leap second one; 1844 starts the
  // old calendar part of the way through a page.
  for (const auto& [year, from, to] : {std::tuple{2025, 1, 12}, std::tuple{2023, 3, 4}, std::tuple{1844, 1, 3}}) {
    for (int month = from; month <= to; ++month) {
      w.showMonth(year, month);
      for (const test::Caption& c : test::captionsOf(w)) {
        const std::string what = std::to_string(year) + "-" + std::to_string(month) + " " + c.name.toStdString() +
                                 " \"" + c.text.toStdString() + "\"";
        EXPECT_LE(c.advance, english ? c.room : c.width) << what;
      }
      for (const ui::KoyomiCell& cell : w.cells()) {
        const sky::KoyomiDay& d = cell.day;
        const std::string day =
            std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.dayOfMonth);
        // The old calendar's date on the left, 六曜 on the right, a space between.
        QString rokuyo;
        if (d.rokuyo) rokuyo = QCoreApplication::translate("Koyomi", sky::rokuyoName(*d.rokuyo));
        const double line2 = plain.horizontalAdvance(ui::lunarDateLabel(d)) +
                             (rokuyo.isEmpty() ? 0 : plain.horizontalAdvance(QLatin1Char(' ') + rokuyo));
        EXPECT_LE(line2, Grid::kCellWidth - 150)
            << day << " " << ui::lunarDateLabel(d).toStdString() << " " << rokuyo.toStdString();
        if (d.phase) {
          const QString phase = QStringLiteral("%1 %2").arg(
              QCoreApplication::translate("Koyomi", sky::moonPhaseName(d.phase->quarter), "in a day's box"),
              QStringLiteral("00:00"));
          EXPECT_LE(bold.horizontalAdvance(phase), Grid::kCellWidth - 375) << day << " " << phase.toStdString();
        }
        if (english) {
          EXPECT_FALSE(hasJapanese(ui::lunarDateLabel(d) + rokuyo + ui::dayDescription(d))) << day;
          EXPECT_FALSE(hasJapanese(ui::dayNotes(d))) << day;
        }
      }
    }
  }
  // Each name of a term, 雑節 or 行事 on its own fits the line of names
  // (more than one to a day are cut short with an ellipsis).
  for (const sky::KoyomiDay& d :
       sky::koyomiBetween(sky::daysFromCivil(2024, 1, 1), sky::daysFromCivil(2027, 1, 1), false)) {
    QStringList names;
    for (const sky::SolarTerm& t : d.terms) names << QCoreApplication::translate("Koyomi", sky::solarTermName(t.index));
    for (const std::string& z : d.zassetsu) names << QCoreApplication::translate("Koyomi", z.c_str());
    for (const std::string& e : d.events) names << QCoreApplication::translate("Koyomi", e.c_str());
    for (const QString& n : names)
      EXPECT_LE(bold.horizontalAdvance(n), Grid::kCellWidth - 150)
          << d.year << "-" << d.month << " " << n.toStdString();
  }
  if (!english) return;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Koyomi"));
  test::expectNoJapanese(w);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, KoyomiInLanguage,
                         ::testing::Values(ui::Language::Japanese, ui::Language::English), test::languageName);

}  // namespace
}  // namespace korvel
