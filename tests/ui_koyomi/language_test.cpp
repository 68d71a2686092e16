// こよみ in both languages: the buttons and labels fit, and the texts drawn
// in a day's box (the old calendar's date beside 六曜, the noon age, the
// principal phase with its time) keep inside the box in either language.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QToolTip>

#include "../ui_captions.h"
#include "core/almanac_text.h"
#include "core/app.h"
#include "recording_device.h"
#include "sky/places.h"
#include "ui/app_setup.h"
#include "ui/koyomi/koyomi_window.h"
#include "ui/language.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"
#include "ui/twips.h"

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
  ui::KoyomiWindow& w = ui::openKoyomiWindow(app->calculation(), app->platform(), host->mainWindow());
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
        // The old calendar's date and 六曜 on one line with a gap of two
        // spaces at least, or each on its own line; every line in the box.
        const QRectF area(0, 0, Grid::kCellWidth - 2 * Grid::kTextMargin,
                          Grid::kCellHeight - Grid::kTextTop - Grid::kTextBottom);
        for (const ui::BoxLine& line : ui::layOutDay(d, area)) {
          const QFontMetricsF fm(gridFont(line.fontTwips, line.bold));
          const double used = line.indent + fm.horizontalAdvance(line.left) +
                              (line.left.isEmpty() || line.right.isEmpty()
                                   ? 0
                                   : 2 * fm.horizontalAdvance(QLatin1Char(' ')) + fm.horizontalAdvance(line.right)) +
                              (line.left.isEmpty() ? fm.horizontalAdvance(line.right) : 0);
          EXPECT_LE(used, area.width()) << day << " \"" << line.left.toStdString() << "\" \""
                                        << line.right.toStdString() << "\"";
          EXPECT_LE(line.rect.bottom(), area.bottom()) << day;
          EXPECT_GE(line.fontTwips, 135) << day;
        }
        QString rokuyo;
        if (d.rokuyo) rokuyo = QCoreApplication::translate("Koyomi", sky::rokuyoName(*d.rokuyo));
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
  // Each name of a term, 雑節 or 行事 on its own fits a line of names.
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

// The days of 1900-2100 with the most names (terms, 雑節, 行事), and those
// with a principal phase besides the most names such a day has.
std::vector<sky::KoyomiDay> busiestDays() {
  std::vector<sky::KoyomiDay> busiest;
  std::size_t most = 0, mostWithPhase = 0;
  const auto count = [](const sky::KoyomiDay& d) { return d.terms.size() + d.zassetsu.size() + d.events.size(); };
  std::vector<sky::KoyomiDay> all;
  for (int year = 1900; year <= 2100; ++year) {
    auto days = sky::koyomiBetween(sky::daysFromCivil(year, 1, 1), sky::daysFromCivil(year + 1, 1, 1), true);
    for (sky::KoyomiDay& d : days) {
      most = std::max(most, count(d));
      if (d.phase) mostWithPhase = std::max(mostWithPhase, count(d));
      if (count(d) >= 2) all.push_back(std::move(d));
    }
  }
  for (sky::KoyomiDay& d : all)
    if (count(d) == most || (d.phase && count(d) == mostWithPhase)) busiest.push_back(std::move(d));
  return busiest;
}

// Every name of a busy day is drawn whole in the day's box, on screen and
// on paper alike (the grid draws both): no name is cut short or wrapped
// apart, and no text runs out of its box.
TEST_P(KoyomiInLanguage, EveryNameOfTheBusiestDaysIsDrawnWhole) {
  ui::KoyomiWindow& w = ui::openKoyomiWindow(app->calculation(), app->platform(), host->mainWindow());
  using Grid = ui::KoyomiGrid;
  static const std::vector<sky::KoyomiDay> days = busiestDays();
  ASSERT_FALSE(days.empty());
  // 2032-09-19: 彼岸入り, 社日 and 中秋の名月.
  EXPECT_TRUE(std::any_of(days.begin(), days.end(), [](const sky::KoyomiDay& d) {
    return d.year == 2032 && d.month == 9 && d.dayOfMonth == 19;
  }));
  test::RecordingDevice page(Grid::kWidth, Grid::kHeight);
  for (const sky::KoyomiDay& d : days) {
    const std::string what =
        std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.dayOfMonth);
    w.showMonth(d.year, d.month);
    page.clear();
    {
      QPainter p(&page);
      w.grid()->paintGrid(p, false);
    }
    const int index = d.dayOfMonth - 1 + sky::weekday(d.year, d.month, 1);
    const QRectF box((index % 7) * Grid::kCellWidth, Grid::kHeadingHeight + (index / 7) * Grid::kCellHeight,
                     Grid::kCellWidth, Grid::kCellHeight);
    QString drawn;
    for (const test::DrawnText& t : page.texts()) {
      if (!box.contains(t.at)) continue;
      drawn += t.text;
      EXPECT_GE(t.at.x(), box.left()) << what << " \"" << t.text.toStdString() << "\"";
      EXPECT_LE(t.at.x() + t.width, box.right()) << what << " \"" << t.text.toStdString() << "\"";
      EXPECT_FALSE(t.text.contains(QChar(0x2026))) << what << " \"" << t.text.toStdString() << "\"";
    }
    QStringList names;
    for (const sky::SolarTerm& t : d.terms) names << QCoreApplication::translate("Koyomi", sky::solarTermName(t.index));
    for (const std::string& z : d.zassetsu) names << QCoreApplication::translate("Koyomi", z.c_str());
    for (const std::string& e : d.events) names << QCoreApplication::translate("Koyomi", e.c_str());
    for (const QString& n : names)
      EXPECT_TRUE(drawn.contains(n)) << what << " " << n.toStdString() << " in " << drawn.toStdString();
    if (d.phase) {
      EXPECT_TRUE(
          drawn.contains(QCoreApplication::translate("Koyomi", sky::moonPhaseName(d.phase->quarter), "in a day's box")))
          << what;
    }
    if (d.lunar) {
      EXPECT_TRUE(drawn.contains(ui::lunarDateLabel(d))) << what;
    }
  }
}

// The old calendar's dates say what they are in English; Japanese keeps
// its own short forms. The month's title is a month's name.
TEST_P(KoyomiInLanguage, OldCalendarDatesAndTitles) {
  const bool english = GetParam() == ui::Language::English;
  ui::KoyomiWindow& w = ui::openKoyomiWindow(app->calculation(), app->platform(), host->mainWindow());
  struct Case {
    int y, m, d;
    const char *japanese, *english;        // in the day's box
    const char *japaneseTip, *englishTip;  // in its description
  };
  const Case cases[] = {
      {2026, 12, 1, "旧10/23", "Lunar 10/23", "旧暦 10月23日", "lunar calendar: month 10, day 23"},
      {2027, 1, 8, "12月1日", "Lunar 12/1", "旧暦 12月1日", "lunar calendar: month 12, day 1"},
      {2033, 12, 22, "閏11月1日", "Leap 11/1", "旧暦 閏11月1日", "lunar calendar: leap month 11, day 1"},
      {2034, 1, 2, "旧閏11/12", "Leap 11/12", "旧暦 閏11月12日", "lunar calendar: leap month 11, day 12"},
  };
  for (const Case& c : cases) {
    w.showMonth(c.y, c.m);
    const ui::KoyomiCell& cell = w.cells()[static_cast<std::size_t>(c.d - 1 + sky::weekday(c.y, c.m, 1))];
    EXPECT_EQ(ui::lunarDateLabel(cell.day), QString::fromUtf8(english ? c.english : c.japanese));
    EXPECT_TRUE(ui::dayDescription(cell.day).contains(QString::fromUtf8(english ? c.englishTip : c.japaneseTip)))
        << ui::dayDescription(cell.day).toStdString();
  }
  const std::tuple<int, int, const char*, const char*> titles[] = {{2026, 12, "2026年12月", "December 2026"},
                                                                   {2027, 1, "2027年1月", "January 2027"}};
  for (const auto& [y, m, japanese, inEnglish] : titles) {
    w.showMonth(y, m);
    EXPECT_EQ(w.findChild<QLabel*>("MonthTitle")->text(), QString::fromUtf8(english ? inEnglish : japanese));
  }
  EXPECT_EQ(w.grid()->accessibleName(), QString::fromUtf8(english ? "Koyomi for January 2027" : "2027年1月のこよみ"));
}

// The tide name is drawn in a quiet day's box, and the day's description
// gives it with what it is: a name after the Moon's phase. 2027-01-22 is
// 旧12/15 (大潮), 2027-01-15 旧12/8 (小潮), 2027-01-17 旧12/10 (長潮).
TEST_P(KoyomiInLanguage, TideNamesInTheBoxAndTheDescription) {
  const bool english = GetParam() == ui::Language::English;
  ui::KoyomiWindow& w = ui::openKoyomiWindow(app->calculation(), app->platform(), host->mainWindow());
  using Grid = ui::KoyomiGrid;
  const QRectF area(0, 0, Grid::kCellWidth - 2 * Grid::kTextMargin,
                    Grid::kCellHeight - Grid::kTextTop - Grid::kTextBottom);
  const std::tuple<int, const char*, const char*> days[] = {
      {22, "大潮", "Spring tide"}, {15, "小潮", "Neap tide"}, {17, "長潮", "Long tide"}};
  w.showMonth(2027, 1);
  for (const auto& [d, japanese, inEnglish] : days) {
    const QString tide = QString::fromUtf8(english ? inEnglish : japanese);
    const sky::KoyomiDay& day = w.cells()[static_cast<std::size_t>(d - 1 + sky::weekday(2027, 1, 1))].day;
    bool drawn = false;
    for (const ui::BoxLine& line : ui::layOutDay(day, area)) drawn = drawn || line.right == tide;
    EXPECT_TRUE(drawn) << d;
    const QString tip = ui::dayDescription(day);
    EXPECT_TRUE(tip.contains(tide)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QString::fromUtf8(english ? "not a tide prediction" : "潮位の予報ではない")))
        << tip.toStdString();
  }
}

// The year's largest and smallest full moons are marked in their days'
// boxes, the label drawn whole, and the tooltip gives the time and the
// apparent diameter; no other day of the page is marked. Published for 2026
// (国立天文台 暦計算室, 暦象年表 2026 and its announcement of the year's
// largest and smallest full moons): the largest on 12-24 at 10:28, 33′29″;
// the smallest on 5-31, 29′25″.
TEST_P(KoyomiInLanguage, TheYearsLargestAndSmallestFullMoonsAreMarked) {
  const bool english = GetParam() == ui::Language::English;
  ui::KoyomiWindow& w = ui::openKoyomiWindow(app->calculation(), app->platform(), host->mainWindow());
  using Grid = ui::KoyomiGrid;
  struct Case {
    int month, day;
    bool largest;
    const char *japanese, *inEnglish;
    const char* time;  // nullptr: the page's own time of the full moon
    const char* diameter;
  };
  const Case cases[] = {
      {12, 24, true, "最大の満月", "largest full moon", "10:28", "33′29″"},
      {5, 31, false, "最小の満月", "smallest full moon", nullptr, "29′25″"},
  };
  test::RecordingDevice page(Grid::kWidth, Grid::kHeight);
  for (const Case& c : cases) {
    w.showMonth(2026, c.month);
    const int index = c.day - 1 + sky::weekday(2026, c.month, 1);
    const QString label = QString::fromUtf8(english ? c.inEnglish : c.japanese);
    for (int i = 0; i < 42; ++i) {
      const ui::KoyomiCell& cell = w.cells()[static_cast<std::size_t>(i)];
      EXPECT_EQ(cell.fullMoon.has_value(), i == index) << c.month << "/" << cell.day.dayOfMonth;
    }
    const ui::KoyomiCell& cell = w.cells()[static_cast<std::size_t>(index)];
    ASSERT_TRUE(cell.fullMoon && cell.day.phase);
    EXPECT_EQ(cell.fullMoon->largest, c.largest);
    EXPECT_EQ(ui::fullMoonLabel(*cell.fullMoon), label);

    page.clear();
    {
      QPainter p(&page);
      w.grid()->paintGrid(p, false);
    }
    const QRectF box((index % 7) * Grid::kCellWidth, Grid::kHeadingHeight + (index / 7) * Grid::kCellHeight,
                     Grid::kCellWidth, Grid::kCellHeight);
    // A text may come in pieces (a run of each script); the box's pieces
    // hold the label once, inside the box.
    QString drawn;
    for (const test::DrawnText& t : page.texts()) {
      if (!box.contains(t.at)) continue;
      drawn += t.text;
      EXPECT_LE(t.at.x() + t.width, box.right()) << c.month << " \"" << t.text.toStdString() << "\"";
    }
    EXPECT_EQ(drawn.count(label), 1) << c.month << ": " << drawn.toStdString();

    const QString time =
        c.time ? QString::fromUtf8(c.time) : QString::fromStdString(core::almanacTimeText(cell.day.phase->jdUT));
    const QString tip = w.grid()->toolTipAt(QPoint(ui::px(box.center().x()), ui::px(box.center().y())));
    const QString expected =
        english ? QStringLiteral("%1 (%2, apparent diameter %3)") : QStringLiteral("%1（%2、視直径 %3）");
    EXPECT_TRUE(tip.contains(expected.arg(label, time, QString::fromUtf8(c.diameter)))) << tip.toStdString();
  }
}

// The days of the eclipses seen from the page's place are marked, with the
// maximum there and the 食分 in the tooltip; one the place does not see is
// not (2026-08-13: the Sun below Japan's horizon).
TEST_P(KoyomiInLanguage, EclipsesSeenFromThePlaceAreMarked) {
  const bool english = GetParam() == ui::Language::English;
  ui::KoyomiWindow& w = ui::openKoyomiWindow(app->calculation(), app->platform(), host->mainWindow());
  struct Case {
    const char* place;
    int year, month, day;  // 0: no eclipse marked on the page
    const char *japanese, *inEnglish;
    int alsoMarked = 0;  // another day of the page with an eclipse seen
  };
  // Published: the total lunar eclipse of 2026-03-03 (国立天文台 暦計算室:
  // greatest 20:33–20:34 JST); the annular eclipse of 2030-06-01 over
  // Hokkaido (国立天文台 暦象年表).
  const Case cases[] = {
      {"tokyo", 2026, 3, 3, "皆既月食", "total lunar eclipse"},
      {"tokyo", 2026, 8, 0, nullptr, nullptr},
      // The partial lunar eclipse of 2030-06-15 UT is seen before dawn of the 16th.
      {"sapporo", 2030, 6, 1, "金環日食", "annular solar eclipse", 16},
      {"tokyo", 2030, 6, 1, "部分日食", "partial solar eclipse", 16},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.place) + " " + std::to_string(c.year) + "-" + std::to_string(c.month);
    w.setPlace([&c] { return *sky::parsePlace(c.place); });
    w.showMonth(c.year, c.month);
    const int first = sky::weekday(c.year, c.month, 1);
    const int index = c.day == 0 ? -1 : c.day - 1 + first;
    const int other = c.alsoMarked == 0 ? -1 : c.alsoMarked - 1 + first;
    for (int i = 0; i < 42; ++i)
      EXPECT_EQ(w.cells()[static_cast<std::size_t>(i)].eclipse.has_value(), i == index || i == other)
          << where << " cell " << i;
    if (index < 0) continue;
    const ui::KoyomiCell& cell = w.cells()[static_cast<std::size_t>(index)];
    const QString label = QString::fromUtf8(english ? c.inEnglish : c.japanese);
    EXPECT_EQ(ui::eclipseLabel(*cell.eclipse), label) << where;
    using Grid = ui::KoyomiGrid;
    const QRectF box((index % 7) * Grid::kCellWidth, Grid::kHeadingHeight + (index / 7) * Grid::kCellHeight,
                     Grid::kCellWidth, Grid::kCellHeight);
    const QString tip = w.grid()->toolTipAt(QPoint(ui::px(box.center().x()), ui::px(box.center().y())));
    EXPECT_TRUE(tip.contains(ui::eclipseDescription(*cell.eclipse))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QString::number(cell.eclipse->magnitude, 'f', 3))) << tip.toStdString();
  }
  // The lunar eclipse's maximum, to the minute the almanac prints.
  w.setPlace([] { return sky::almanacTokyo(); });
  w.showMonth(2026, 3);
  const ui::KoyomiCell& march3 = w.cells()[static_cast<std::size_t>(2 + sky::weekday(2026, 3, 1))];
  ASSERT_TRUE(march3.eclipse);
  const std::string maximum = core::almanacTimeText(march3.eclipse->maximumJdUT);
  EXPECT_TRUE(maximum == "20:33" || maximum == "20:34") << maximum;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, KoyomiInLanguage,
                         ::testing::Values(ui::Language::Japanese, ui::Language::English), test::languageName);

}  // namespace
}  // namespace korvel
