#include <string>
#include <vector>

#include "app_fixture.h"

namespace korvel::test {

using OptionButtonOf = core::OptionButton App::*;

struct CarryCase {
  const char* what;
  int y, mo, d, h, mi, s;  // typed first
  int field;               // field code to assign, or 0 for an arrow button
  const char* text;        // text assigned to that field
  int arrow;               // arrow button number when field is 0
  Fields expected;
};

// The expected fields are the Gregorian calendar's own dates (month lengths,
// leap years), written out by hand.
TEST_F(AppTest, CarryRulesKeepTheDateValid) {
  const CarryCase cases[] = {
      {"minute up at the end of a year", 2023, 12, 31, 23, 59, 0, 0, "", 10, {"2024", "1", "1", "0", "0", "0"}},
      {"day down in March of a leap year", 2024, 3, 1, 12, 0, 0, 0, "", 7, {"2024", "2", "29", "12", "0", "0"}},
      {"day down in March of a common year", 2023, 3, 1, 12, 0, 0, 0, "", 7, {"2023", "2", "28", "12", "0", "0"}},
      {"29 February into a common year", 2024, 2, 29, 0, 0, 0, 1, "2025", 0, {"2025", "3", "1", "0", "0", "0"}},
      {"29 February into a leap year", 2024, 2, 29, 0, 0, 0, 1, "2028", 0, {"2028", "2", "29", "0", "0", "0"}},
      {"29 February into 1900, a common year", 2024, 2, 29, 0, 0, 0, 1, "1900", 0, {"1900", "3", "1", "0", "0", "0"}},
      {"29 February into 2100, a common year", 2024, 2, 29, 0, 0, 0, 1, "2100", 0, {"2100", "3", "1", "0", "0", "0"}},
      {"29 February into 1700, a common year", 2024, 2, 29, 0, 0, 0, 1, "1700", 0, {"1700", "3", "1", "0", "0", "0"}},
      {"29 February into 2000, a leap year", 2024, 2, 29, 0, 0, 0, 1, "2000", 0, {"2000", "2", "29", "0", "0", "0"}},
      {"29 February into 1600, a leap year", 2024, 2, 29, 0, 0, 0, 1, "1600", 0, {"1600", "2", "29", "0", "0", "0"}},
      {"day up from 28 February 2100", 2100, 2, 28, 0, 0, 0, 0, "", 6, {"2100", "3", "1", "0", "0", "0"}},
      {"day down from 1 March 2100", 2100, 3, 1, 0, 0, 0, 0, "", 7, {"2100", "2", "28", "0", "0", "0"}},
      {"day down from 1 March 2000", 2000, 3, 1, 0, 0, 0, 0, "", 7, {"2000", "2", "29", "0", "0", "0"}},
      {"day 29 typed in February 1900", 1900, 2, 1, 0, 0, 0, 3, "29", 0, {"1900", "3", "1", "0", "0", "0"}},
      {"month up from 31 January", 2024, 1, 31, 0, 0, 0, 0, "", 4, {"2024", "2", "31", "0", "0", "0"}},
      {"month down from January", 2024, 1, 15, 0, 0, 0, 0, "", 5, {"2023", "12", "15", "0", "0", "0"}},
      {"emptied day", 2024, 7, 5, 0, 0, 0, 3, "", 0, {"2024", "6", "30", "0", "0", "0"}},
      {"day 31 in a 30-day month", 2024, 6, 1, 0, 0, 0, 3, "31", 0, {"2024", "7", "1", "0", "0", "0"}},
      {"hour down at midnight", 2024, 3, 1, 0, 0, 0, 0, "", 9, {"2024", "2", "29", "23", "0", "0"}},
      {"second -1", 2024, 1, 1, 0, 0, 0, 9, "-1", 0, {"2023", "12", "31", "23", "59", "59"}},
      {"second 3600", 2024, 1, 1, 0, 0, 0, 9, "3600", 0, {"2024", "1", "1", "1", "0", "0"}},
      {"emptied hour", 2024, 1, 1, 5, 0, 0, 7, "", 0, {"2024", "1", "1", "0", "0", "0"}},
      {"hour 23.5 rounds to 24", 2024, 1, 31, 0, 0, 0, 7, "23.5", 0, {"2024", "2", "1", "0", "0", "0"}},
      {"minute 59.7 rounds to 60", 2024, 1, 1, 10, 0, 0, 8, "59.7", 0, {"2024", "1", "1", "11", "0", "0"}},
      {"month 2.5 rounds to 2", 2024, 5, 10, 0, 0, 0, 2, "2.5", 0, {"2024", "2", "10", "0", "0", "0"}},
      {"second 59.5 rounds to 60", 2024, 1, 1, 10, 0, 0, 9, "59.5", 0, {"2024", "1", "1", "10", "1", "0"}},
  };
  for (const CarryCase& c : cases) {
    SCOPED_TRACE(c.what);
    type(c.y, c.mo, c.d, c.h, c.mi, c.s);
    if (c.field)
      app->fieldOf(c.field)->setText(c.text);
    else
      app->arrowClick(c.arrow);
    EXPECT_EQ(fields(), c.expected);
  }
}

TEST_F(AppTest, ArrowButtonsRecalculateOnceTypingNever) {
  countRecalculations();
  app->Text3.setText("12");
  EXPECT_EQ(recalculations(), 0);
  app->arrowClick(6);
  EXPECT_EQ(recalculations(), 1);
  EXPECT_EQ(app->Text3.text(), "13");
  app->arrowClick(30);  // loop count: no recalculation
  EXPECT_EQ(recalculations(), 1);
}

TEST_F(AppTest, PadEntryRecalculatesOnceAfterEveryCarry) {
  type(2024, 7, 5, 8, 9, 3);
  countRecalculations();
  app->Text_DblClick(8);
  EXPECT_EQ(app->form2.caption(), "分を入力");
  EXPECT_EQ(app->form2.Text1.text(), "9");
  app->Form2_Digit('7');
  app->Form2_Digit('5');
  app->Form2_OK();
  EXPECT_EQ(fields(), (Fields{"2024", "7", "5", "9", "15", "3"}));
  EXPECT_EQ(recalculations(), 1);
  EXPECT_EQ(app->st.fieldcode, 0);
  // The one recalculation belongs to the instant the fields show.
  EXPECT_NE(app->form3.Text1.text().find("2024/07/05   09:15:03"), std::string::npos);
}

TEST_F(AppTest, DeltaTBelowOneBecomesZero) {
  app->Check3.setValue(0);
  app->Text12.setText("0.5");
  EXPECT_EQ(app->Text12.text(), "0");
  app->arrowClick(15);
  EXPECT_EQ(app->Text12.text(), "0");
  app->arrowClick(14);
  EXPECT_EQ(app->Text12.text(), "1");
}

TEST_F(AppTest, StepSizeAndLoopCountStayInRange) {
  app->arrowClick(26);
  EXPECT_EQ(app->Text17.text(), "1");
  app->Text17.setText("5000");
  EXPECT_EQ(app->Text17.text(), "3600");
  EXPECT_EQ(app->st.stepsize, 3600);
  app->arrowClick(25);
  EXPECT_EQ(app->Text17.text(), "3600");
  EXPECT_EQ(app->form7.Text1.text(), "3600");
  app->Option9.select();
  app->Text17.setText("12");
  EXPECT_EQ(app->st.stepval, -12);

  app->Text18.setText("600");
  app->arrowClick(30);
  EXPECT_EQ(app->Text18.text(), "600");
  app->Text18.setText("2");
  app->arrowClick(31);
  EXPECT_EQ(app->Text18.text(), "2");
  app->Text18.setText("-7");
  EXPECT_EQ(app->Text18.text(), "2");
}

// Typing key by key: every count from 2 to 600 and every size from 1 to
// 3600 can be typed, because the lower limits wait for the end of editing;
// the upper limits and the date carries still rewrite at once.
TEST_F(AppTest, TypedStepSizeAndLoopCountReachEveryValue) {
  struct Case {
    int code;
    std::vector<std::string> keystrokes;  // the field's text after each key
    std::string whileTyping;              // the text after the last key
    bool rewritten;                       // by the last key's rule
    std::string afterEditing;
  };
  const Case cases[] = {
      {18, {"", "1", "10"}, "10", false, "10"},
      {18, {"", "1", "10", "100"}, "100", false, "100"},
      {18, {"", "1"}, "1", false, "2"},
      {18, {""}, "", false, "2"},
      {18, {"7", "70", "700"}, "600", true, "600"},
      {17, {""}, "", false, "1"},
      {17, {"", "2", "25"}, "25", false, "25"},
      {17, {"0", "0."}, "0.", false, "1"},
      {17, {"9", "99", "999", "9999"}, "3600", true, "3600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keystrokes.back() + " in field " + std::to_string(c.code));
    SetUp();
    core::TextField& field = *app->fieldOf(c.code);
    bool rewritten = false;
    for (const std::string& text : c.keystrokes) rewritten = app->typeText(field, text);
    EXPECT_EQ(field.text(), c.whileTyping);
    EXPECT_EQ(rewritten, c.rewritten);
    if (c.code == 17) {
      EXPECT_GE(app->st.stepsize, 1) << "a size below 1 counts as 1";
    }
    app->endEditing();
    EXPECT_EQ(field.text(), c.afterEditing);
    EXPECT_EQ(app->st.stepsize, c.code == 17 ? std::stoi(c.afterEditing) : 1);
  }
}

// A run started while a count below the limit stands in the field uses the
// limit, whichever button starts it.
TEST_F(AppTest, ARunStartedWhileTypingTakesTheLowerLimits) {
  const std::pair<const char*, void (App::*)()> starters[] = {
      {"連続推算", &App::Command19_Click},
      {"◆", &App::remote_Command1_Click},
      {"データ入力", &App::Form3_Command4_Click},
      {"グラフ描画", &App::Form4_Command4_Click},
  };
  for (const auto& [name, start] : starters) {
    SCOPED_TRACE(name);
    SetUp();
    app->typeText(app->Text18, "1");
    app->typeText(app->Text17, "");
    (app.get()->*start)();
    EXPECT_TRUE(app->Timer1.running());
    EXPECT_EQ(app->Text18.text(), "2");
    EXPECT_EQ(app->Text17.text(), "1");
  }
  // While the user types in the loop count of a running list, a tick reads
  // the count as the limit, never as 1 or 0.
  SetUp();
  app->Check4.setValue(1);
  app->Command19_Click();
  app->typeText(app->Text18, "");
  app->Timer1_Timer();
  EXPECT_EQ(app->loopCount(), 2);
  EXPECT_FALSE(app->Check4.checked()) << "the list of two lines is complete";
}

// A "0" typed alone into the month or the day is the first digit of 06 or
// 05: its carry waits for the next key in the field, or for anything else
// that happens, which then applies the rule to the field as it stands.
TEST_F(AppTest, ALoneZeroInTheMonthOrDayWaitsForTheNextKey) {
  enum class Then { Nothing, LeaveField, Calculate, DayArrowUp, DayTick, DayPad, DaySetFromOutside };
  struct Key {
    int code;          // the field typed in
    const char* text;  // its text after the key
  };
  struct Case {
    const char* what;
    std::vector<Key> keys;
    Then then;
    Fields expected;
  };
  // Each from 2026-12-24 08:09:03.
  const Case cases[] = {
      {"month 06", {{2, "0"}, {2, "06"}}, Then::Nothing, {"2026", "06", "24", "8", "9", "3"}},
      {"day 05", {{3, "0"}, {3, "05"}}, Then::Nothing, {"2026", "12", "05", "8", "9", "3"}},
      {"full-width month ０６", {{2, "０"}, {2, "０６"}}, Then::Nothing, {"2026", "06", "24", "8", "9", "3"}},
      {"a lone 0 in the month, waiting", {{2, "0"}}, Then::Nothing, {"2026", "0", "24", "8", "9", "3"}},
      {"a lone 0 in the day, waiting", {{3, "0"}}, Then::Nothing, {"2026", "12", "0", "8", "9", "3"}},
      {"month 00 carries at once", {{2, "0"}, {2, "00"}}, Then::Nothing, {"2025", "12", "24", "8", "9", "3"}},
      {"month 0 emptied carries as an empty field does", {{2, "0"}, {2, ""}}, Then::Nothing,
       {"2025", "12", "24", "8", "9", "3"}},
      {"day 0 emptied carries as an empty field does", {{3, "0"}, {3, ""}}, Then::Nothing,
       {"2026", "11", "30", "8", "9", "3"}},
      {"month 0, leaving the field", {{2, "0"}}, Then::LeaveField, {"2025", "12", "24", "8", "9", "3"}},
      {"day 0, leaving the field", {{3, "0"}}, Then::LeaveField, {"2026", "11", "30", "8", "9", "3"}},
      {"month 0, Enter", {{2, "0"}}, Then::Calculate, {"2025", "12", "24", "8", "9", "3"}},
      {"month 0, then a key in the day", {{2, "0"}, {3, "2"}}, Then::Nothing, {"2025", "12", "2", "8", "9", "3"}},
      {"day 0, then a key in the month", {{3, "0"}, {2, "1"}}, Then::Nothing, {"2026", "1", "30", "8", "9", "3"}},
      {"day 0, then a key in the hour", {{3, "0"}, {7, "1"}}, Then::Nothing, {"2026", "11", "30", "1", "9", "3"}},
      {"month 0, then the day's arrow", {{2, "0"}}, Then::DayArrowUp, {"2025", "12", "25", "8", "9", "3"}},
      {"month 0, then a tick of the run", {{2, "0"}}, Then::DayTick, {"2025", "12", "25", "8", "9", "3"}},
      {"month 0, then the pad on the day", {{2, "0"}}, Then::DayPad, {"2025", "12", "7", "8", "9", "3"}},
      {"month 0, then the day set by another window", {{2, "0"}}, Then::DaySetFromOutside,
       {"2025", "12", "1", "8", "9", "3"}},
      {"day 0, then the day set by another window", {{3, "0"}}, Then::DaySetFromOutside,
       {"2026", "12", "1", "8", "9", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    type(2026, 12, 24, 8, 9, 3);
    if (c.then == Then::DayTick) {
      // A run by days, started before the typing.
      app->Option5.select();
      app->Command19_Click();
    }
    for (const Key& k : c.keys) app->typeText(*app->fieldOf(k.code), k.text);
    switch (c.then) {
      case Then::Nothing: break;
      case Then::LeaveField: app->endEditing(); break;
      case Then::Calculate: app->Command1_Click(); break;
      case Then::DayArrowUp: app->arrowClick(6); break;
      case Then::DayTick:
        app->Timer1_Timer();
        app->Command18_Click();
        break;
      case Then::DayPad:
        app->Text_DblClick(3);
        app->Form2_Digit('7');
        app->Form2_OK();
        break;
      case Then::DaySetFromOutside: app->Text3.setText("1"); break;
    }
    EXPECT_EQ(fields(), c.expected);
  }
}

// The ten-key pad gives a whole entry at once: a 0 from it carries at once.
TEST_F(AppTest, AZeroFromThePadCarriesAtOnce) {
  type(2026, 12, 24, 8, 9, 3);
  app->Text_DblClick(2);
  app->Form2_Digit('0');
  app->Form2_OK();
  EXPECT_EQ(fields(), (Fields{"2025", "12", "24", "8", "9", "3"}));
}

// Digits from a Japanese input method are the same digits.
TEST_F(AppTest, FullWidthNumbersAreTypedAsAscii) {
  EXPECT_EQ(core::asciiNumberText("２０２５"), "2025");
  EXPECT_EQ(core::asciiNumberText("－１．５ｅ＋３"), "-1.5e+3");
  EXPECT_EQ(core::asciiNumberText("１２年 ab"), "12年 ab");
  EXPECT_EQ(core::asciiNumberText("ＡＺ"), "ＡＺ");

  EXPECT_FALSE(app->typeText(app->Text1, "２０２５"));
  EXPECT_EQ(app->Text1.text(), "2025");
  EXPECT_EQ(app->Text1.value(), 2025);
  app->typeText(app->Text12, "６９．５");
  EXPECT_EQ(app->Text12.text(), "69.5");
  // A rule still rewrites what it must: month 13 is January of next year.
  EXPECT_TRUE(app->typeText(app->Text2, "１３"));
  EXPECT_EQ(app->Text2.text(), "1");
  EXPECT_EQ(app->Text1.text(), "2026");
}

TEST_F(AppTest, ValuesBeyondSixteenBitsAreRefused) {
  const std::string jd = app->Text4.text();
  for (const char* entry : {"99999", "-40000", "1e999"}) {
    SCOPED_TRACE(entry);
    const int beeps = platform.beeps;
    app->Text_DblClick(1);
    app->form2.Text2.setText(entry);
    app->Form2_OK();
    EXPECT_EQ(app->Text1.text(), "2024");
    EXPECT_EQ(platform.beeps, beeps + 1);
    EXPECT_EQ(app->Text4.text(), jd);
    EXPECT_EQ(app->st.fieldcode, 0);  // typing in the field later does not recalculate
  }
  app->Text3.setText("40000");
  EXPECT_EQ(app->Text3.text(), "5");
  EXPECT_EQ(fields(), (Fields{"2024", "7", "5", "8", "9", "3"}));
}

TEST_F(AppTest, YearStepFromTheTwentyNinthOfFebruary) {
  type(2000, 2, 29, 12, 0, 0);
  app->Option3.select();
  app->startContinuous();
  app->Timer1_Timer();
  EXPECT_EQ(fields(), (Fields{"2001", "3", "1", "12", "0", "0"}));
}

TEST_F(AppTest, TheClockButtonTakesThePresentMoment) {
  platform.clock = {2031, 12, 24, 23, 5, 9};
  app->Command16_Click();
  EXPECT_EQ(fields(), (Fields{"2031", "12", "24", "23", "5", "9"}));
  EXPECT_EQ(app->Text12.text(), "97");
}

TEST_F(AppTest, PadBackspaceRemovesWholeCharacters) {
  // Typed on the keyboard, the entry can hold characters of several bytes.
  app->Text_DblClick(3);
  app->form2.Text2.setText("15\uFF15\u65E5\U0001F319");  // 1, 5, full-width 5, 日, a crescent moon
  const char* after[] = {"15\uFF15\u65E5", "15\uFF15", "15", "1", "", ""};
  for (const char* expected : after) {
    app->Form2_BS();
    EXPECT_EQ(app->form2.Text2.text(), expected);
  }
}

// The present moment fills the six fields from one reading of the clock:
// a clock that turns the year between readings leaves no mixed instant.
TEST(PresentMoment, FieldsComeFromOneReadingOfTheClock) {
  struct TickingPlatform : HeadlessPlatform {
    int reads = 0;
    LocalTime now() override {
      ++reads;
      return reads == 1 ? LocalTime{2024, 12, 31, 23, 59, 59} : LocalTime{2025, 1, 1, 0, 0, 0};
    }
  };
  TickingPlatform platform;
  App app(platform);
  app.Command16_Click();
  EXPECT_EQ(fieldsOf(app), (Fields{"2024", "12", "31", "23", "59", "59"}));
}

// The continuous calculation, the arrows and the pads stop at the ends of
// the computable range (Japan Standard Time 1583-01-01 00:00:00 to
// 32767-12-31 23:59:59) instead of wrapping the year field round.
TEST_F(AppTest, SteppingStopsAtTheEndsOfTheRange) {
  struct End {
    const char* what;
    LocalTime at;
    int direction;  // +1 future, -1 past
    const char* named;
  };
  const End ends[] = {
      {"last instant", {32767, 12, 31, 23, 59, 59}, +1, "終わり（32767年12月31日 23時59分59秒）"},
      {"first instant", {1583, 1, 1, 0, 0, 0}, -1, "始め（1583年1月1日 0時0分0秒）"},
  };
  const std::pair<int, OptionButtonOf> units[] = {
      {1, &App::Option3}, {2, &App::Option4}, {3, &App::Option5},
      {7, &App::Option6}, {8, &App::Option7}, {9, &App::Option8},
  };
  for (const End& end : ends) {
    for (const auto& [code, option] : units) {
      SCOPED_TRACE(std::string(end.what) + ", field " + std::to_string(code));
      SetUp();
      platform.errors.clear();
      const LocalTime t = end.at;
      type(t.year, t.month, t.day, t.hour, t.minute, t.second);
      const Fields atEnd = fields();
      (app.get()->*option).select();
      (end.direction > 0 ? app->Option10 : app->Option9).select();
      app->Command19_Click();
      const int beeps = platform.beeps;
      app->Timer1_Timer();
      EXPECT_EQ(fields(), atEnd);
      EXPECT_FALSE(app->Timer1.running());
      EXPECT_EQ(platform.beeps, beeps + 1);
      ASSERT_EQ(platform.errors.size(), 1u);
      EXPECT_NE(platform.errors[0].find(end.named), std::string::npos) << platform.errors[0];

      // The arrows of the main window and of the time pad refuse the step.
      const int arrow = 2 * (code <= 3 ? code : code - 3) + (end.direction > 0 ? 0 : 1);
      app->arrowClick(arrow);
      app->Form7_Arrow(arrow - 1);
      EXPECT_EQ(fields(), atEnd);
      EXPECT_EQ(platform.beeps, beeps + 3);
      // The opposite way is open.
      app->arrowClick(end.direction > 0 ? arrow + 1 : arrow - 1);
      EXPECT_NE(fields(), atEnd);
    }
  }
}

TEST_F(AppTest, ARunEndsOnTheLastInstantInside) {
  type(32767, 12, 31, 23, 59, 58);
  app->Option8.select();
  app->Command19_Click();
  EXPECT_EQ(runUntilStopped(*app), 2);
  EXPECT_EQ(fields(), (Fields{"32767", "12", "31", "23", "59", "59"}));
  EXPECT_EQ(platform.errors.size(), 1u);
  // A step of a whole hour back stops where another would pass the start.
  SetUp();
  type(1583, 1, 1, 2, 30, 0);
  app->Option6.select();
  app->Option9.select();
  app->Command19_Click();
  EXPECT_EQ(runUntilStopped(*app), 3);
  EXPECT_EQ(fields(), (Fields{"1583", "1", "1", "0", "30", "0"}));
}

TEST_F(AppTest, EntriesThatWouldCarryPastTheLastInstantAreRefused) {
  type(32767, 12, 31, 23, 59, 59);
  const Fields atEnd = fields();
  app->Text_DblClick(9);
  app->form2.Text2.setText("60");
  app->Form2_OK();
  EXPECT_EQ(fields(), atEnd);
  EXPECT_EQ(app->st.fieldcode, 0);
  EXPECT_TRUE(app->typeText(app->Text8, "６０"));
  EXPECT_EQ(fields(), atEnd);
  EXPECT_EQ(platform.beeps, 2);
  // Within the range an entry carries as ever, and earlier years are typed.
  EXPECT_FALSE(app->typeText(app->Text9, "30"));
  EXPECT_FALSE(app->typeText(app->Text1, "1"));
  EXPECT_EQ(fields(), (Fields{"1", "12", "31", "23", "59", "30"}));
}

}  // namespace korvel::test
