#include "app_fixture.h"

#include "astro/textform.h"
#include "core/calendar.h"
#include "shown_results.h"
#include "sky/ephemeris.h"

namespace korvel::test {

// The shown results are those of the series at the instants given (checked
// against a separate double-precision evaluation of the term tables, see
// astro_test.cpp), in their text forms; the Julian days are the instants'
// Gregorian day numbers plus the time of day in universal time and Delta-T.

TEST_F(AppTest, StartUpFillsTheFieldsFromTheClockAndCalculates) {
  EXPECT_EQ(fields(), (Fields{"2024", "7", "5", "8", "9", "3"}));
  EXPECT_EQ(app->Text12.text(), "90");
  // 2024-07-04 23:09:03 UT plus 90 seconds.
  EXPECT_EQ(app->Text4.text(), " 2460496.46565972");
  for (const core::TextField* f :
       {&app->Text5, &app->Text6, &app->Text10, &app->Text11, &app->Text15, &app->Text16, &app->Text20})
    EXPECT_FALSE(f->text().empty()) << f->name();
  EXPECT_EQ(app->Text13.text(), "");
  EXPECT_EQ(app->Text14.text(), "");
  EXPECT_EQ(app->Text17.text(), "1");
  EXPECT_EQ(app->Text18.text(), "31");
  EXPECT_EQ(app->Label19.caption(), "Moondata.csv");
  EXPECT_EQ(app->st.apptitle, "Korvel  Ver 1.96");
  EXPECT_EQ(app->st.filetype, "csv");
  EXPECT_EQ(app->st.stepunit, 3);
  EXPECT_EQ(app->st.stepsize, 1);
  EXPECT_EQ(app->st.stepval, 1);
  EXPECT_EQ(app->st.interval, 100);
  EXPECT_FALSE(app->Timer1.running());
  EXPECT_TRUE(app->Check3.checked());
  EXPECT_TRUE(app->Option5.selected() && app->Option1.selected() && app->Option10.selected());
}

TEST_F(AppTest, JulianDayFollowsDeltaT) {
  app->Check3.setValue(0);
  app->Text12.setText("0");
  type(2000, 1, 1, 21, 0, 0);
  app->recalc();
  EXPECT_EQ(app->Text4.text(), " 2451545");
  EXPECT_EQ(app->calculation().state().T0, -0.000013689253935660506);
  EXPECT_EQ(app->calculation().state().T, 0.0);
  EXPECT_EQ(app->Text5.text(), " 280.377362498762");
  EXPECT_EQ(app->Text15.text(), " 0.98330973485562");

  app->Text12.setText("64");
  app->recalc();
  EXPECT_EQ(app->Text4.text(), " 2451545.00074074");

  app->Check3.setValue(1);  // its click reads the fields at once
  EXPECT_EQ(app->Text12.text(), "66");
  EXPECT_EQ(app->Text4.text(), " 2451545.00076389");
}

TEST_F(AppTest, AutomaticDeltaTFollowsTheYear) {
  app->Text1.setText("1996");
  app->recalc();
  EXPECT_EQ(app->Text12.text(), "62");
  EXPECT_EQ(app->calculation().state().deltat, 62);
  app->Text12.setText("70");  // lasts only until the fields are read again
  app->recalc();
  EXPECT_EQ(app->Text12.text(), "62");

  app->Check3.setValue(0);
  app->Text12.setText("70");
  app->recalc();
  EXPECT_EQ(app->Text12.text(), "70");
  EXPECT_EQ(app->calculation().state().deltat, 70);
}

TEST_F(AppTest, YearsTheFormulaRefusesKeepThePreviousJulianDay) {
  const std::string before = app->Text4.text();
  app->Text1.setText("1582");
  app->recalc();
  EXPECT_EQ(app->Text4.text(), before);
  app->Text1.setText("1583");
  app->recalc();
  EXPECT_NE(app->Text4.text(), before);
}

TEST_F(AppTest, MorningClockTimesBelongToThePreviousUniversalDay) {
  app->Check3.setValue(0);
  app->Text12.setText("0");
  type(2000, 1, 2, 8, 0, 0);
  app->recalc();
  EXPECT_EQ(app->Text4.text(), " 2451545.45833333");
}

TEST_F(AppTest, CalcnWritesOnlyThePhaseFields) {
  for (core::TextField* f : {&app->Text15, &app->Text16, &app->Text20, &app->Text14})
    test::showResult(*app, *f, "kept");
  app->Text3.setText("20");
  const std::string sun = app->Text5.text();
  app->calcn();
  EXPECT_NE(app->Text5.text(), sun);
  for (core::TextField* f : {&app->Text15, &app->Text16, &app->Text20, &app->Text14}) EXPECT_EQ(f->text(), "kept");
}

TEST_F(AppTest, AgeIsTheDifferenceOfTheShownJulianDays) {
  test::showResult(*app, app->Text14, " 5.000000000000");
  app->recalc();
  EXPECT_EQ(app->Text14.text(), " 5.000000000000");  // no reference: kept
  app->Text13.setText(" 2460490");
  app->recalc();
  // The difference of the two 15-digit texts, to twelve decimals.
  EXPECT_EQ(app->Text14.text(), " 6.465659719892");
}

}  // namespace korvel::test

namespace korvel::test {

// The sky library's program values are the window's numbers bit for bit: the
// same texts for a spread of instants and Delta-T values.
TEST_F(AppTest, ProgramValuesOfTheSkyLibraryAreTheWindowsNumbers) {
  app->Check3.setValue(0);
  struct Case {
    LocalTime t;
    int deltaT;
  };
  const Case cases[] = {{{2000, 1, 1, 21, 0, 0}, 0},     {{2024, 7, 5, 8, 9, 3}, 90},
                        {{1583, 1, 1, 0, 0, 0}, 0},      {{1999, 12, 31, 23, 59, 59}, 64},
                        {{2100, 2, 28, 12, 30, 1}, 166}, {{9999, 12, 31, 23, 59, 59}, 0},
                        {{2024, 1, 11, 20, 57, 25}, 90}};
  for (const Case& c : cases) {
    type(c.t.year, c.t.month, c.t.day, c.t.hour, c.t.minute, c.t.second);
    app->Text12.setText(std::to_string(c.deltaT));
    app->recalc();
    const sky::ProgramValues v = sky::evaluate(c.t, c.deltaT);
    const std::string at = core::instantText(c.t);
    EXPECT_EQ(app->Text4.text(), astro::jdText(v.julianDay)) << at;
    EXPECT_EQ(app->Text5.text(), astro::text12(v.sunLongitudeDeg)) << at;
    EXPECT_EQ(app->Text6.text(), astro::text12(v.moonLongitudeDeg)) << at;
    EXPECT_EQ(app->Text20.text(), astro::text12(v.moonLatitudeDeg)) << at;
    EXPECT_EQ(app->Text15.text(), astro::text14(v.sunDistanceAu)) << at;
    EXPECT_EQ(app->Text16.text(), astro::textKm(v.moonDistanceKm)) << at;
    EXPECT_EQ(app->Text10.text(), astro::text12(v.phaseAngleDeg)) << at;
    EXPECT_EQ(app->Text11.text(), astro::text12(v.illuminatedFraction)) << at;
    EXPECT_EQ(app->calculation().state().T, v.T) << at;
    EXPECT_EQ(app->calculation().state().slong, v.sunLongitudeDeg) << at;
    EXPECT_EQ(app->calculation().state().mlong, v.moonLongitudeDeg) << at;
  }
}

}  // namespace korvel::test
