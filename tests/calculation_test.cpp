#include <optional>
#include <string>

#include "app_fixture.h"
#include "core/calendar.h"
#include "core/calculation.h"

namespace korvel::test {

namespace {

struct Start {
  LocalTime at;
  std::optional<std::string> deltaT;     // typed into the Delta-T field, the automatic box cleared
  std::optional<std::string> reference;  // typed into the reference field
};

// The window started at the instant with the options, then 月齢推算 (or 基準指定
// where the fraction already reads zero) when `age`. The new moon, when found.
std::optional<LocalTime> windowAt(App& a, HeadlessPlatform& platform, const Start& s, bool age) {
  platform.clock = s.at;
  a.Form_Load();
  if (s.deltaT) {
    a.Check3.setValue(0);
    a.Text12.setText(*s.deltaT);
  }
  if (s.reference) a.Text13.setText(*s.reference);
  a.recalc();
  if (!age) return std::nullopt;
  if (a.Text11.value() == 0) {
    a.Command20_Click();
    a.recalc();
    return a.instant();
  }
  a.agecalc();
  return a.searchStop;
}

core::ResultTexts textsOf(const App& a) {
  return {a.Text12.text(), a.Text4.text(),  a.Text5.text(),  a.Text15.text(), a.Text6.text(), a.Text20.text(),
          a.Text16.text(), a.Text10.text(), a.Text11.text(), a.Text13.text(), a.Text14.text()};
}

void expectSame(const core::ResultTexts& a, const core::ResultTexts& b, const std::string& where) {
  EXPECT_EQ(a.deltaT, b.deltaT) << where;
  EXPECT_EQ(a.julianDay, b.julianDay) << where;
  EXPECT_EQ(a.sunLongitude, b.sunLongitude) << where;
  EXPECT_EQ(a.sunDistance, b.sunDistance) << where;
  EXPECT_EQ(a.moonLongitude, b.moonLongitude) << where;
  EXPECT_EQ(a.moonLatitude, b.moonLatitude) << where;
  EXPECT_EQ(a.moonDistance, b.moonDistance) << where;
  EXPECT_EQ(a.phaseAngle, b.phaseAngle) << where;
  EXPECT_EQ(a.fraction, b.fraction) << where;
  EXPECT_EQ(a.reference, b.reference) << where;
  EXPECT_EQ(a.age, b.age) << where;
}

std::string text(const std::optional<LocalTime>& t) { return t ? core::instantText(*t) : "none"; }

}  // namespace

// The computation of one instant on numbers (what korvel-cli calc prints)
// shows what the window shows started at that instant, and its new-moon
// search on numbers stops where the window's search on its fields stops.
TEST(Calculation, ShowsWhatTheWindowShows) {
  const Start starts[] = {
      {{2024, 7, 5, 8, 9, 3}, std::nullopt, std::nullopt},
      {{2000, 1, 1, 12, 0, 0}, std::nullopt, std::nullopt},
      {{2000, 1, 1, 12, 0, 0}, "-5", "2451520.5"},
      {{2024, 3, 1, 0, 0, 30}, "69.25", "1e7"},
      {{1900, 3, 1, 0, 0, 0}, std::nullopt, std::nullopt},
      // The search crosses into 1934, where the automatic Delta-T keeps the
      // text the field has.
      {{1935, 1, 3, 0, 0, 0}, std::nullopt, std::nullopt},
      // The search crosses a year, the automatic Delta-T following it.
      {{2001, 1, 2, 0, 0, 0}, std::nullopt, std::nullopt},
      // No new moon within the years computed: the search gives up.
      {{1583, 1, 10, 0, 0, 0}, std::nullopt, std::nullopt},
      {{32767, 12, 31, 23, 59, 59}, "1000000000", std::nullopt},
      // A Delta-T beyond any number is refused: the field keeps its text.
      {{2024, 7, 5, 8, 9, 3}, "1e999", std::nullopt},
  };
  for (const Start& s : starts) {
    for (const bool age : {false, true}) {
      HeadlessPlatform platform;
      App app(platform);
      const std::optional<LocalTime> windowNewMoon = windowAt(app, platform, s, age);
      core::Calculation calculation;
      calculation.startAt(s.at, s.deltaT, s.reference);
      const std::optional<LocalTime> newMoon = age ? calculation.referToLastNewMoon() : std::nullopt;
      const std::string where = core::instantText(s.at) + (age ? " --age" : "");
      EXPECT_EQ(text(newMoon), text(windowNewMoon)) << where;
      expectSame(calculation.texts(), textsOf(app), where);
      EXPECT_EQ(calculation.state().jd, app.calculation().state().jd) << where;
      EXPECT_EQ(calculation.state().deltat, app.calculation().state().deltat) << where;
      EXPECT_EQ(core::instantText(calculation.instant()), core::instantText(app.instant())) << where;
    }
  }
}

// At the new moon itself the fraction already reads zero: the instant
// becomes the reference without a search, in both.
TEST(Calculation, AtTheNewMoonTheInstantIsTheReference) {
  core::Calculation before;
  before.startAt({2000, 1, 10, 0, 0, 0}, std::nullopt, std::nullopt);
  const std::optional<LocalTime> newMoon = before.referToLastNewMoon();
  ASSERT_TRUE(newMoon);
  HeadlessPlatform platform;
  App app(platform);
  const Start at{*newMoon, std::nullopt, std::nullopt};
  ASSERT_EQ(windowAt(app, platform, at, true).has_value(), true);
  ASSERT_EQ(app.Text11.value(), 0);
  core::Calculation calculation;
  calculation.startAt(*newMoon, std::nullopt, std::nullopt);
  EXPECT_EQ(text(calculation.referToLastNewMoon()), text(newMoon));
  expectSame(calculation.texts(), textsOf(app), core::instantText(*newMoon));
  EXPECT_EQ(calculation.texts().reference, calculation.texts().julianDay);
}

}  // namespace korvel::test
