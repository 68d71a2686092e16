// Start-up, shut-down, the main window's buttons, check boxes and options,
// the recalculation and the new-moon search on the fields, the continuous
// calculation and the pads.
#include "core/app.h"

#include "astro/textform.h"
#include "core/calendar.h"

namespace korvel::core {

using astro::plainText;

namespace {

// A window's saved place and size in the state.
struct Place {
  std::int32_t& top;
  std::int32_t& left;
  std::int32_t& height;
  std::int32_t& width;
};

Place place(std::int32_t& top, std::int32_t& left, std::int32_t& height, std::int32_t& width) {
  return {top, left, height, width};
}

void restorePlace(Form& form, const Place& p) { form.setGeometry({p.left, p.top, p.width, p.height}); }

void savePlace(const Form& form, const Place& p) {
  const Geometry& g = form.geometry();
  p.top = g.top;
  p.left = g.left;
  p.height = g.height;
  p.width = g.width;
}

}  // namespace

App::App(Platform& platform) : platform_(platform) { wire(); }

App::~App() = default;

void App::wire() {
  Text1.onChange = [this] { Text1_Change(); };
  Text2.onChange = [this] { Text2_Change(); };
  Text3.onChange = [this] { Text3_Change(); };
  Text7.onChange = [this] { Text7_Change(); };
  Text8.onChange = [this] { Text8_Change(); };
  Text9.onChange = [this] { Text9_Change(); };
  Text12.onChange = [this] { Text12_Change(); };
  Text17.onChange = [this] { Text17_Change(); };
  Text18.onChange = [this] { Text18_Change(); };
  // A reference typed into its field is the calculation's.
  Text13.onChange = [this] {
    if (Text13.text() != calculation_.texts().reference) calculation_.setReference(Text13.text());
  };
  // An instant set from outside (こよみ): into the fields, then 推算.
  calculation_.onInstantChanged([this] { takeInstant(); });

  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  Check3.onClick = [this] { Check3_Click(); };
  Check4.onClick = [this] { Check4_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  // The graph's series boxes mirror each other; a copy that changes nothing
  // raises nothing.
  Check6.onClick = [this] { form4.Check1.setValue(Check6.value()); };
  Check7.onClick = [this] { form4.Check2.setValue(Check7.value()); };
  Check8.onClick = [this] { form4.Check3.setValue(Check8.value()); };
  Check9.onClick = [this] { form4.Check4.setValue(Check9.value()); };
  form4.Check1.onClick = [this] { Check6.setValue(form4.Check1.value()); };
  form4.Check2.onClick = [this] { Check7.setValue(form4.Check2.value()); };
  form4.Check3.onClick = [this] { Check8.setValue(form4.Check3.value()); };
  form4.Check4.onClick = [this] { Check9.setValue(form4.Check4.value()); };

  Option1.onClick = [this] { optionSpeedClick(); };
  Option2.onClick = [this] { optionSpeedClick(); };
  Option3.onClick = [this] { optionUnitClick(1); };
  Option4.onClick = [this] { optionUnitClick(2); };
  Option5.onClick = [this] { optionUnitClick(3); };
  Option6.onClick = [this] { optionUnitClick(7); };
  Option7.onClick = [this] { optionUnitClick(8); };
  Option8.onClick = [this] { optionUnitClick(9); };
  Option9.onClick = [this] { optionDirectionClick(); };
  Option10.onClick = [this] { optionDirectionClick(); };

  Timer1.onTimer = [this] { Timer1_Timer(); };

  form1.setCaption("Korvel");

  // Data window.
  form3.onLoad = [this] {
    restorePlace(form3, place(st.datatop, st.dataleft, st.dataheight, st.datawidth));
    form3.setCaption(translate("core", "Korvel - Data -"));
    form3.captions = {"",
                      translate("core", "データ消去"),
                      translate("core", "データ印刷"),
                      "",
                      translate("core", "データ入力"),
                      translate("core", "データ停止"),
                      translate("core", "連続推算"),
                      translate("core", "ＳＴＯＰ"),
                      "",
                      translate("core", "閉じる")};
    listclear();
  };
  form3.onUnload = [this] {
    Check4.setValue(0);
    savePlace(form3, place(st.datatop, st.dataleft, st.dataheight, st.datawidth));
  };

  // Graph window.
  form4.onLoad = [this] {
    restorePlace(form4, place(st.graphtop, st.graphleft, st.graphheight, st.graphwidth));
    form4.setCaption("Korvel - Graph -");
    form4.captions = {"",
                      translate("core", "グラフ消去"),
                      "",
                      translate("core", "消去・描画"),
                      translate("core", "グラフ描画"),
                      translate("core", "グラフ停止"),
                      translate("core", "連続推算"),
                      translate("core", "ＳＴＯＰ"),
                      "",
                      translate("core", "閉じる")};
    if (form4.picture) render::drawGraphBackground(*form4.picture);
  };
  form4.onUnload = [this] {
    Check2.setValue(0);
    st.gpoint = 0;
    st.ggrid = 0;
    savePlace(form4, place(st.graphtop, st.graphleft, st.graphheight, st.graphwidth));
  };

  // Moon-face window.
  form5.onLoad = [this] {
    form5.setCaption(translate("core", "MoonFace"));
    restorePlace(form5, place(st.facetop, st.faceleft, st.faceheight, st.facewidth));
  };
  form5.onUnload = [this] { savePlace(form5, place(st.facetop, st.faceleft, st.faceheight, st.facewidth)); };
  form5.onDestroyed = [this] { st.faceopen = 0; };

  // Orbit window.
  form6.onLoad = [this] {
    form6.setCaption(translate("core", "Moon Phase"));
    restorePlace(form6, place(st.orbittop, st.orbitleft, st.orbitheight, st.orbitwidth));
    orbitdraw();
  };
  form6.onUnload = [this] { savePlace(form6, place(st.orbittop, st.orbitleft, st.orbitheight, st.orbitwidth)); };
  form6.onDestroyed = [this] { st.orbitopen = 0; };
  form6.Check1.onClick = [this] { orbitdraw(); };

  // Time pad.
  form7.onLoad = [this] {
    form7.setCaption("TimePad");
    restorePlace(form7, place(st.padtop, st.padleft, st.padheight, st.padwidth));
    const std::string units[7] = {"",
                                  translate("core", "年"),
                                  translate("core", "月"),
                                  translate("core", "日"),
                                  translate("core", "時"),
                                  translate("core", "分"),
                                  translate("core", "秒")};
    for (int i = 1; i <= 6; ++i) form7.labels[i].setCaption(units[i]);
    unitmark();
    // The step size shown needs no copy here: Text17's rule writes every
    // change into form7.Text1, whether the pad exists or not.
  };
  form7.onUnload = [this] { savePlace(form7, place(st.padtop, st.padleft, st.padheight, st.padwidth)); };

  // Ten-key pad.
  form2.onLoad = [this] {
    form2.setCaption("Tenkey");
    form2.Text1.setText("");
    form2.Text2.setText("");
  };
}

// ---- start-up and shut-down ---------------------------------------------------

void App::Form_Load() {
  const auto [screenW, screenH] = platform_.screenSize();
  const Geometry main = form1.geometry();
  form1.setLeft((screenW - main.width) / 2);
  form1.setTop((screenH - main.height) / 2);

  struct Placement {
    Form* form;
    int width;
    int height;
  };
  const Placement placements[] = {
      {&form3, 8736, 5388}, {&form4, 8736, 5388}, {&form5, 2800, 2800}, {&form6, 2500, 2500}, {&form7, 1908, 1968}};
  for (const Placement& p : placements) {
    p.form->setTop((screenH - p.height) / 2);
    p.form->setLeft((screenW - p.width) / 2);
    p.form->setHeight(p.height);
    p.form->setWidth(p.width);
  }

  st.apptitle = kAppTitle;
  calculation_.clearResults();
  calculation_.clearReference();
  showResults();
  Text17.setText("1");
  Text18.setText("31");
  st.stepsize = 1;
  st.gpoint = 0;
  st.ggrid = 0;
  st.stepunit = 3;
  st.interval = 100;
  Label19.setCaption(std::string(kFileInitialName) + ".csv");
  fillFromClock();
  Text12.setText(startingDeltaTText(Text1.value()));
  st.filetype = "csv";
  recalc();
}

void App::Form_QueryUnload(bool& cancel) {
  for (Form* f : std::initializer_list<Form*>{&form2, &form3, &form4, &form5, &form6, &form7}) f->unload();
  if (!platform_.askYesNo(translate("core", "Ｋｏｒｖｅｌ を終了しますか ?"), st.apptitle)) {
    cancel = true;
    return;
  }
  cancel = false;
  if (Check5.checked()) {
    outputs_.closeFileOnQuit();
  }
}

void App::Form_Paint() { moondraw(); }

// ---- buttons -------------------------------------------------------------------

void App::Command1_Click() { recalc(); }

void App::Command17_Click() {
  calculation_.clearResults();
  showResults();
}

void App::Command18_Click() { stopContinuous(); }

void App::Command19_Click() { startContinuous(); }

void App::Command20_Click() {
  calculation_.referToShownJulianDay();
  showResults();
  Check1.setValue(0);
}

void App::Command21_Click() {
  calculation_.clearReference();
  showResults();
  Check1.setValue(0);
}

void App::Command23_Click() { form3.show(); }

void App::Command24_Click() {
  listclear();
  st.listcount = 0;
  listline();
}

void App::Command27_Click() { form4.show(); }

void App::Command28_Click() { Form4_Command1_Click(); }

void App::Command32_Click() {
  form5.show();
  st.faceopen = 1;
}

void App::Command33_Click() {
  form6.show();
  st.orbitopen = 1;
}

// ---- check boxes -------------------------------------------------------------------

void App::Check1_Click() {
  if (Check1.checked()) agecalc();
}

void App::Check2_Click() {
  if (!Check2.checked()) return;
  st.gpoint = 0;
  st.ggrid = 0;
  graphstep();
}

void App::Check3_Click() { dtread(); }

void App::Check4_Click() {
  if (!Check4.checked()) return;
  listclear();
  st.listcount = 0;
  listline();
}

void App::Check5_Click() { outputs_.fileBoxChanged(); }

// ---- options and the continuous calculation ------------------------------------------

int App::speedInterval() const { return Option2.selected() ? 1000 : 100; }

void App::optionUnitClick(int code) {
  st.stepunit = static_cast<std::int16_t>(code);
  unitmark();
}

void App::optionDirectionClick() {
  st.stepval = Option9.selected() ? static_cast<std::int16_t>(-st.stepsize) : st.stepsize;
}

void App::optionSpeedClick() {
  st.interval = static_cast<std::int16_t>(speedInterval());
  if (Timer1.running()) Timer1.setInterval(st.interval);
}

void App::startContinuous() {
  endEditing();
  const OptionButton* units[6] = {&Option3, &Option4, &Option5, &Option6, &Option7, &Option8};
  for (int i = 0; i < 6; ++i)
    if (units[i]->selected()) st.stepunit = static_cast<std::int16_t>(kDateTimeFieldCodes[i]);
  if (Option9.selected()) st.stepval = static_cast<std::int16_t>(-st.stepsize);
  if (Option10.selected()) st.stepval = st.stepsize;
  st.interval = static_cast<std::int16_t>(speedInterval());
  Timer1.setInterval(st.interval);
}

void App::stopContinuous() { Timer1.setInterval(0); }

void App::restartContinuous() {
  endEditing();
  Timer1.setInterval(st.interval);
}

void App::reverseOrStart() {
  if (Timer1.running() && Option9.selected()) {
    Option10.select();
    return;
  }
  if (Timer1.running() && Option10.selected()) {
    Option9.select();
    return;
  }
  endEditing();
  st.interval = static_cast<std::int16_t>(speedInterval());
  Timer1.setInterval(st.interval);
}

void App::Timer1_Timer() {
  rules_.settle();
  // The unit is a date or time field (codes up to 9).
  if (TextField* field = st.stepunit <= 9 ? fieldOf(st.stepunit) : nullptr) {
    if (const std::optional<RangeEnd> end = rules_.endPassedBy(*field, field->value() + st.stepval)) {
      // The fields keep the last instant inside the range.
      stopAtRangeEnd(*end);
      return;
    }
    EntryRules::add(*field, st.stepval);
  }
  recalc();
}

void App::stopAtRangeEnd(RangeEnd end) {
  stopContinuous();
  platform_.beep();
  const LocalTime t = end == RangeEnd::First ? firstComputableInstant() : lastComputableInstant();
  const std::string instant = fillText(translate("core", "%1年%2月%3日 %4時%5分%6秒"),
                                       {std::to_string(t.year), std::to_string(t.month), std::to_string(t.day),
                                        std::to_string(t.hour), std::to_string(t.minute), std::to_string(t.second)});
  const char* message =
      end == RangeEnd::First
          ? KORVEL_TEXT_NOOP("core", "推算できる期間の始め（%1）に達したため、連続推算を停止しました。")
          : KORVEL_TEXT_NOOP("core", "推算できる期間の終わり（%1）に達したため、連続推算を停止しました。");
  platform_.showInformation(fillText(translate("core", message), {instant}), st.apptitle);
}

// ---- ten-key pad -----------------------------------------------------------------------

void App::Text_DblClick(int code) {
  static const std::pair<int, const char*> prompts[] = {
      {1, KORVEL_TEXT_NOOP("core", "年を入力")},     {2, KORVEL_TEXT_NOOP("core", "月を入力")},
      {3, KORVEL_TEXT_NOOP("core", "日を入力")},     {7, KORVEL_TEXT_NOOP("core", "時を入力")},
      {8, KORVEL_TEXT_NOOP("core", "分を入力")},     {9, KORVEL_TEXT_NOOP("core", "秒を入力")},
      {12, KORVEL_TEXT_NOOP("core", "△Ｔを入力")},   {17, KORVEL_TEXT_NOOP("core", "変化分を入力")},
      {18, KORVEL_TEXT_NOOP("core", "ループを入力")}};
  rules_.settle();
  TextField* field = fieldOf(code);
  if (!field) return;
  st.fieldcode = static_cast<std::int16_t>(code);
  form2.load();
  form2.Text1.setText(field->text());
  for (const auto& [c, prompt] : prompts)
    if (c == code) form2.setCaption(translate("core", prompt));
  form2.Text2.setText("");
  // The window places the pad by the field and shows it.
}

void App::Form2_Digit(char digit) { form2.Text2.setText(form2.Text2.text() + digit); }

void App::Form2_AC() { form2.Text2.setText(""); }

void App::Form2_BS() {
  const std::string& t = form2.Text2.text();
  if (t.empty()) return;
  // Remove one whole character, also a multi-byte one typed on the keyboard.
  std::size_t cut = t.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
  form2.Text2.setText(t.substr(0, cut));
}

void App::Form2_OK() {
  rules_.settle();
  const std::string entry = form2.Text2.text();
  if (TextField* field = fieldOf(st.fieldcode); field && !rules_.entryRefused(*field, entry)) field->setText(entry);
  form2.hide();
}

// ---- time pad -----------------------------------------------------------------------------

void App::unitmark() {
  const OptionButton* options[7] = {nullptr, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8};
  form7.load();
  for (int i = 1; i <= 6; ++i) form7.labels[i].setOpaque(options[i]->selected());
}

void App::Form7_Arrow(int command) {
  rules_.settle();
  if (command < 1 || command > 12) return;
  const int code = kDateTimeFieldCodes[(command - 1) / 2];
  const int amount = command % 2 == 1 ? 1 : -1;
  if (rules_.stepRefused(*fieldOf(code), amount)) return;
  st.fieldcode = static_cast<std::int16_t>(code);
  EntryRules::add(*fieldOf(code), amount);
}

void App::Form7_Now() {
  rules_.settle();
  st.fieldcode = 9;
  fillFromClock();
}

void App::Form7_Label_Click(int label) {
  OptionButton* options[7] = {nullptr, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8};
  if (label >= 1 && label <= 6) options[label]->select();
}

void App::Form7_Step(int amount) { EntryRules::add(Text17, amount); }

// ---- entry buttons and the clock ---------------------------------------------------------

void App::arrowClick(int command) {
  struct Arrow {
    int command;
    TextField* field;
    int amount;
    bool recalculates;
  };
  rules_.settle();
  const Arrow arrows[] = {
      {2, &Text1, 1, true},   {3, &Text1, -1, true},   {4, &Text2, 1, true},    {5, &Text2, -1, true},
      {6, &Text3, 1, true},   {7, &Text3, -1, true},   {8, &Text7, 1, true},    {9, &Text7, -1, true},
      {10, &Text8, 1, true},  {11, &Text8, -1, true},  {12, &Text9, 1, true},   {13, &Text9, -1, true},
      {14, &Text12, 1, true}, {15, &Text12, -1, true}, {30, &Text18, 1, false}, {31, &Text18, -1, false},
  };
  if (command == 25 || command == 26) {
    // The step-size buttons work on the state; the field's rule clamps it.
    const int next = st.stepsize + (command == 25 ? 1 : -1);
    Text17.setText(plainText(next));
    return;
  }
  for (const Arrow& a : arrows) {
    if (a.command != command) continue;
    if (a.recalculates && a.field != &Text12 && rules_.stepRefused(*a.field, a.amount)) return;
    EntryRules::add(*a.field, a.amount);
    if (a.recalculates) recalc();
    return;
  }
}

void App::fillFromClock() {
  const LocalTime t = platform_.now();
  Text1.setText(std::to_string(t.year));
  // One reading of the clock for every field: at a change of second, day
  // or year the fields still show one moment.
  Text2.setText(std::to_string(t.month));
  Text3.setText(std::to_string(t.day));
  Text7.setText(std::to_string(t.hour));
  Text8.setText(std::to_string(t.minute));
  Text9.setText(std::to_string(t.second));
}

void App::Command16_Click() {
  fillFromClock();
  dtread();
  recalc();
}

// ---- data window ---------------------------------------------------------------------------

void App::Form3_Command1_Click() {
  listclear();
  st.listcount = 0;
  if (Check4.checked()) listline();
}

void App::Form3_Command2_Click() {
  if (!platform_.askYesNo(translate("core", "Korvel Data を印刷しますか ?"), form3.caption())) return;
  std::string reason;
  if (platform_.printText(form3.caption(), form3.Text1.text(), reason)) return;
  // Without a printer the list can still be kept: as a PDF file.
  if (!platform_.askYesNo(
          fillText(translate("core", "印刷できませんでした。\n%1\n\nかわりに PDF ファイルとして保存しますか ?"),
                   {reason}),
          form3.caption()))
    return;
  SaveFileRequest request;
  request.title = translate("core", "Korvel - PDF 保存 -");
  request.initialName = std::string(kFileInitialName) + ".pdf";
  request.filters = {{translate("core", "PDF ﾌｧｲﾙ (*.pdf)"), "*.pdf"}};
  std::optional<std::string> path = platform_.chooseSaveFile(request);
  if (!path) return;
  // A name given without a type gets the PDF one.
  const std::size_t slash = path->find_last_of('/');
  if (path->find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) *path += ".pdf";
  if (!platform_.printTextToPdf(form3.caption(), form3.Text1.text(), *path, reason))
    platform_.showError(fillText(translate("core", "PDF ファイル「%1」に保存できませんでした。\n%2"), {*path, reason}),
                        form3.caption());
}

void App::Command29_Click() {
  if (outputs_.chooseFile()) startContinuous();
}

void App::Form3_Command4_Click() {
  Check4.setValue(1);
  restartContinuous();
}

void App::Form3_Command5_Click() { Check4.setValue(0); }
void App::Form3_Command6_Click() { restartContinuous(); }
void App::Form3_Command7_Click() { stopContinuous(); }
void App::Form3_Command9_Click() { form3.hide(); }

// ---- graph window ---------------------------------------------------------------------------

void App::Form4_Command1_Click() {
  graphclr();
  st.gpoint = 0;
  st.ggrid = 0;
  if (Check2.checked()) graphstep();
}

void App::Form4_Command3_Click() {
  Form4_Command1_Click();
  Check2.setValue(1);
  restartContinuous();
}

void App::Form4_Command4_Click() {
  Check2.setValue(1);
  restartContinuous();
}

void App::Form4_Command5_Click() { Check2.setValue(0); }
void App::Form4_Command6_Click() { restartContinuous(); }
void App::Form4_Command7_Click() { stopContinuous(); }
void App::Form4_Command9_Click() { form4.hide(); }

}  // namespace korvel::core
