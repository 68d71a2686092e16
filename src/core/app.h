// The program's behaviour on the headless control model: the main window's
// controls and the secondary windows, bound to the parts that do the work:
// the calculation that owns the present instant and its results
// (calculation.h), the entry rules (entry_rules.h) and the outputs
// (outputs.h). The result fields show the calculation's texts; nothing
// reads a result back from them. Windows bind to these controls and
// forward their events to the handlers below; nothing here knows of any
// toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/calculation.h"
#include "core/controls.h"
#include "core/engine.h"
#include "core/entry_rules.h"
#include "core/form.h"
#include "core/outputs.h"
#include "core/platform.h"
#include "core/result_lines.h"
#include "core/texts.h"
#include "core/windows.h"
#include "korvel/version.h"
#include "render/drawings.h"
#include "render/surface.h"
#include "sky/ephemeris.h"

namespace korvel::core {

class App {
 public:
  explicit App(Platform& platform);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  Platform& platform() { return platform_; }
  // The present instant and its results: every window and command asks it.
  Calculation& calculation() { return calculation_; }
  const Calculation& calculation() const { return calculation_; }
  AppState st;

  // ---- main window -------------------------------------------------------
  Form form1{"Form1"};
  render::Surface* mainSurface = nullptr;  // the window background, set by the window

  // Entry fields.
  TextField Text1{"Text1"}, Text2{"Text2"}, Text3{"Text3"};  // year, month, day
  TextField Text7{"Text7"}, Text8{"Text8"}, Text9{"Text9"};  // hour, minute, second
  TextField Text12{"Text12"};                                // Delta-T
  TextField Text17{"Text17"}, Text18{"Text18"};              // step size, loop count
  // Result fields: they show the calculation's texts.
  TextField Text4{"Text4"};    // Julian day
  TextField Text5{"Text5"};    // Sun's longitude
  TextField Text6{"Text6"};    // Moon's longitude
  TextField Text10{"Text10"};  // phase angle
  TextField Text11{"Text11"};  // illuminated fraction
  TextField Text13{"Text13"};  // reference Julian day
  TextField Text14{"Text14"};  // age
  TextField Text15{"Text15"};  // Sun's distance
  TextField Text16{"Text16"};  // Moon's distance
  TextField Text20{"Text20"};  // Moon's latitude

  CheckBox Check1{"Check1"};     // 朔月自動基準化
  CheckBox Check2{"Check2"};     // グラフ描画
  CheckBox Check3{"Check3", 1};  // △Ｔ自動
  CheckBox Check4{"Check4"};     // 帳票出力
  CheckBox Check5{"Check5"};     // ファイル出力
  CheckBox Check6{"Check6", 1};  // 太陽
  CheckBox Check7{"Check7", 1};  // 月
  CheckBox Check8{"Check8", 1};  // 輝面
  CheckBox Check9{"Check9", 1};  // 黄緯

  OptionGroup Frame1, Frame2, Frame3;               // speed, unit, direction
  OptionButton Option1{"Option1", Frame1, true};    // 高速
  OptionButton Option2{"Option2", Frame1};          // 通常
  OptionButton Option3{"Option3", Frame2};          // 年
  OptionButton Option4{"Option4", Frame2};          // 月
  OptionButton Option5{"Option5", Frame2, true};    // 日
  OptionButton Option6{"Option6", Frame2};          // 時
  OptionButton Option7{"Option7", Frame2};          // 分
  OptionButton Option8{"Option8", Frame2};          // 秒
  OptionButton Option9{"Option9", Frame3};          // 過去
  OptionButton Option10{"Option10", Frame3, true};  // 未来

  Label Label19;  // output file name
  Timer Timer1;

  // ---- secondary windows --------------------------------------------------
  PadForm form2;
  DataForm form3;
  GraphForm form4;
  FaceForm form5;
  OrbitForm form6;
  TimePadForm form7;

  // ---- start-up and shut-down ---------------------------------------------
  void Form_Load();
  // Every way of closing the main window (its close box, "閉じる") comes
  // here: closes the other windows and asks; `cancel` set keeps the program.
  void Form_QueryUnload(bool& cancel);
  void Form_Paint();

  // ---- recalculation: the calculation takes the fields as they stand and
  // its results show in the result fields (app_recalc.cpp) -------------------
  void recalc();
  void calcn();
  void dtread();
  void agecalc();

  // ---- field rules (EntryRules) ----------------------------------------------
  void Text1_Change() { rules_.yearChanged(); }
  void Text2_Change() { rules_.monthChanged(); }
  void Text3_Change() { rules_.dayChanged(); }
  void Text7_Change() { rules_.hourChanged(); }
  void Text8_Change() { rules_.minuteChanged(); }
  void Text9_Change() { rules_.secondChanged(); }
  void Text12_Change() { rules_.deltaTChanged(); }
  void Text17_Change() { rules_.stepSizeChanged(); }
  void Text18_Change() { rules_.loopsChanged(); }
  // Double-click on an entry field: opens the ten-key pad for it.
  void Text_DblClick(int code);

  // ---- typing ----------------------------------------------------------------
  // A keystroke left `text` in an entry field. Full-width digits, signs and
  // points become ASCII, then the field's rule runs; the lower limits of the
  // step size and the loop count wait for the end of the editing, so that
  // 10 or 100 can be typed digit by digit. True when the rule rewrote the
  // text: the window then selects it, so that the next key replaces it.
  // A lone "0" in the month or the day waits for the next key (settle).
  bool typeText(TextField& field, const std::string& text) { return rules_.typeText(field, text); }
  // Editing ends (the focus leaves the field, Enter, or a run starts): the
  // lower limits held back while typing apply now.
  void endEditing() { rules_.endEditing(); }
  // The loop count as the outputs read it, never below its lower limit.
  double loopCount() const { return rules_.loopCount(); }

  // ---- main window buttons ---------------------------------------------------
  // Arrow buttons Command2..Command15, Command25, Command26, Command30, Command31.
  void arrowClick(int command);
  void Command1_Click();   // 推　算
  void Command16_Click();  // 現在の日時
  void Command17_Click();  // クリア
  void Command18_Click();  // STOP
  void Command19_Click();  // 連続推算
  void Command20_Click();  // 基準指定
  void Command21_Click();  // 基準ｸﾘｱ
  void Command23_Click();  // ﾃﾞｰﾀﾌｫｰﾑ表示
  void Command24_Click();  // ﾃﾞｰﾀﾌｫｰﾑｸﾘｱ
  void Command27_Click();  // ｸﾞﾗﾌﾌｫｰﾑ表示
  void Command28_Click();  // ｸﾞﾗﾌﾌｫｰﾑｸﾘｱ
  void Command29_Click();  // 出力ﾌｧｲﾙ ...
  void Command32_Click();  // 月相拡大
  void Command33_Click();  // 軌道表示
  void Command35_Click();  // 新月検索 (Command34 月齢推算 is agecalc)
  void Timer1_Timer();

  // ---- continuous calculation -------------------------------------------------
  void startContinuous();  // the start rule of 連続推算
  void stopContinuous();
  void reverseOrStart();     // the ◆ buttons
  void restartContinuous();  // period = interval as it stands
  int speedInterval() const;

  // ---- outputs (Outputs) ------------------------------------------------------
  // Each writes the date and time as the fields hold it when it writes,
  // with the results of the last calculation.
  void listclear() { outputs_.listclear(); }
  void listline() {
    takeFieldTexts();
    outputs_.listline();
  }
  std::string listLineText() {
    takeFieldTexts();
    return outputs_.listLineText();
  }
  void fileline() {
    takeFieldTexts();
    outputs_.fileline();
  }
  std::string fileLineText() { return fileLineText(st.filetype); }
  // The same lines for a file type of the caller's ("csv" or "tsv"),
  // whatever file the window writes.
  std::string fileLineText(const std::string& filetype) {
    takeFieldTexts();
    return outputs_.fileLineText(filetype);
  }
  std::string fileColumnsLine(const std::string& filetype) const { return Outputs::fileColumnsLine(filetype); }
  void graphstep() {
    takeFieldTexts();
    outputs_.graphstep();
  }
  void graphclr() { outputs_.graphclr(); }
  void moondraw() {
    takeFieldTexts();
    outputs_.moondraw();
  }
  void facedraw() {
    takeFieldTexts();
    outputs_.facedraw();
  }
  void orbitdraw() {
    takeFieldTexts();
    outputs_.orbitdraw();
  }
  void unitmark();
  // Whether the output file is open. The program goes by Check5; the tests
  // ask this to see that a failed or finished file was really closed.
  bool fileOpen() const { return outputs_.fileOpen(); }
  // The fields where the last new-moon search stopped.
  std::optional<LocalTime> searchStop;

  // The instant as the last reading of the fields took it.
  LocalTime instant() const { return calculation_.instant(); }

  // ---- data window ------------------------------------------------------------
  void Form3_Command1_Click();  // データ消去
  void Form3_Command2_Click();  // データ印刷
  void Form3_Command4_Click();  // データ入力
  void Form3_Command5_Click();  // データ停止
  void Form3_Command6_Click();  // 連続推算
  void Form3_Command7_Click();  // ＳＴＯＰ
  void Form3_Command9_Click();  // 閉じる

  // ---- graph window -------------------------------------------------------------
  void Form4_Command1_Click();  // グラフ消去
  void Form4_Command3_Click();  // 消去・描画
  void Form4_Command4_Click();  // グラフ描画
  void Form4_Command5_Click();  // グラフ停止
  void Form4_Command6_Click();  // 連続推算
  void Form4_Command7_Click();  // ＳＴＯＰ
  void Form4_Command9_Click();  // 閉じる

  // ---- moon-face and orbit windows (◆ ■ T) -------------------------------------
  void remote_Command1_Click() { reverseOrStart(); }
  void remote_Command2_Click() { stopContinuous(); }
  void remote_Command3_Click() { form7.show(); }

  // ---- ten-key pad ----------------------------------------------------------------
  void Form2_Digit(char digit);
  void Form2_AC();
  void Form2_BS();
  void Form2_OK();

  // ---- time pad ---------------------------------------------------------------------
  // Command1..Command12: ▲/▼ of year, month, day, hour, minute, second.
  void Form7_Arrow(int command);
  void Form7_Now();                   // Command13
  void Form7_Label_Click(int label);  // Label1..Label6
  void Form7_Step(int amount);        // Command16 (+1), Command17 (-1)

  // The field of a code (kEntryFieldCodes), or nullptr.
  TextField* fieldOf(int code) { return rules_.fieldOf(code); }
  // The date and time fields, year to second.
  std::array<TextField*, 6> dateTimeFields() { return rules_.dateTimeFields(); }

 private:
  class FieldTrial;
  void wire();
  // The fields as they stand, into the calculation: a field whose rule
  // waits settles first (enterFields); the outputs take the texts alone.
  void enterFields();
  void takeFieldTexts();
  // The calculation's texts, into the result fields; after a reading, its
  // Delta-T into the Delta-T field too.
  void showResults();
  void showReading();
  // An instant set on the calculation from outside the fields: into the
  // date and time fields, then 推算.
  void takeInstant();
  void showAge();
  void fillFromClock();
  bool searchCanStart();
  void putInstantBack(const LocalTime& t);
  void stopAtRangeEnd(RangeEnd end);
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  void Check5_Click();
  void optionUnitClick(int code);
  void optionDirectionClick();
  void optionSpeedClick();

  Platform& platform_;
  Calculation calculation_;
  EntryRules rules_{{Text1, Text2, Text3, Text7, Text8, Text9, Text12, Text17, Text18, Option9, form7, form7.Text1},
                    st,
                    platform_,
                    [this] { recalc(); }};
  Outputs outputs_{{calculation_, Check2, Check4, Check5, Check8, Check6, Check7, Check9, Label19, Timer1, form1,
                    mainSurface, form3, form4, form5, form6},
                   st,
                   platform_,
                   rules_};
};

}  // namespace korvel::core
