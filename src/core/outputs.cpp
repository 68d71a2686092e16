// The three outputs of a recalculation (data list, graph, file), the
// pictures, and the buttons of the data and graph windows.
#include <string>

#include "core/app.h"
#include "render/drawings.h"

namespace korvel::core {

namespace {

constexpr const char* kCrLf = "\r\n";

}  // namespace

void App::stopWhenNoOutput() {
  if (Check4.value() + Check2.value() + Check5.value() == 0) stopContinuous();
}

// ---- data list -------------------------------------------------------------------

void App::listclear() {
  form3.load();
  form3.Text1.clear();
  form3.Text1.append(st.apptitle + kCrLf + kCrLf);
  form3.Text1.append(translate("core", kListHeading) + kCrLf);
}

std::string App::dateTitle() const { return lines_.dateTitle(); }
std::string App::listLineText() const { return lines_.listLine(); }
std::string App::fileLineText(const std::string& filetype) const { return lines_.fileLine(filetype); }
std::string App::fileColumnsLine(const std::string& filetype) const { return ResultLines::columnsLine(filetype); }

void App::listline() {
  form3.load();
  form3.Text1.append(listLineText());
  countUp(st.listcount);
  if (loopCount() == st.listcount) {
    Check4.setValue(0);
    st.listcount = 0;
  }
  stopWhenNoOutput();
}

// ---- file output ------------------------------------------------------------------

std::string App::fileLineText() const { return fileLineText(st.filetype); }

std::string App::fileColumnsLine() const { return fileColumnsLine(st.filetype); }

void App::Check5_Click() {
  st.filecount = 0;
  if (!Check5.checked()) {
    fileOutput_.close();
    return;
  }
  if (!fileOutput_.open(fileColumnsLine())) return;
  fileline();
}

void App::fileline() {
  if (st.filetype == "csv" || st.filetype == "tsv") {
    if (!fileOutput_.writeLine(fileLineText())) {
      stopWhenNoOutput();
      return;
    }
  }
  countUp(st.filecount);
  if (loopCount() == st.filecount) {
    st.filecount = 0;
    Check5.setValue(0);
  }
  stopWhenNoOutput();
}

void App::Command29_Click() {
  Check5.setValue(0);
  const std::optional<std::string> path = fileOutput_.choose();
  if (!path) return;
  st.filetype = path->size() >= 3 ? path->substr(path->size() - 3) : *path;
  Check5.setValue(1);
  if (!Check5.checked()) return;  // the file could not be opened
  startContinuous();
}

// ---- graph ------------------------------------------------------------------------------

void App::graphclr() {
  form4.load();
  if (form4.picture) render::drawGraphBackground(*form4.picture);
  st.gpoint = 0;
  st.ggrid = 0;
}

void App::graphstep() {
  form4.setCaption("Korvel - Graph - " + dateTitle());
  countUp(st.ggrid);
  const double n = loopCount();
  const double dx = render::kGraphWidth / (n - 1);
  render::Surface* s = form4.picture;
  if (s) {
    s->setLineWidth(1);
    const double x = st.gpoint * dx;
    s->line(x, 0, x, s->scaleHeight(), st.ggrid % 10 == 0 ? render::kLightRed : render::kGridGrey);
  }
  const struct {
    const CheckBox* enabled;
    const TextField* source;
  } series[4] = {{&Check8, &Text11}, {&Check6, &Text15}, {&Check7, &Text16}, {&Check9, &Text20}};
  for (int i = 0; i < 4; ++i) {
    if (series[i].enabled->value() != 1) continue;
    const double y0 = render::graphY(i, st.gprev[i]);
    const double y1 = render::graphY(i, series[i].source->value());
    if (s) {
      s->setLineWidth(2);
      s->line((st.gpoint - 1) * dx, y0, st.gpoint * dx, y1, render::graphColour(i));
    }
    st.gprev[i] = series[i].source->value();
  }
  countUp(st.gpoint);
  if (loopCount() == st.gpoint) {
    Check2.setValue(0);
    st.gpoint = 0;
    st.ggrid = 0;
  }
  stopWhenNoOutput();
}

// ---- pictures ----------------------------------------------------------------------------

void App::moondraw() {
  form5.setCaption("MoonFace " + dateTitle());
  if (form1.minimized() || !mainSurface) return;
  render::drawMainMoon(*mainSurface, render::kMainClientWidth, render::kMainClientHeight, Text10.value(),
                       Text11.value());
}

void App::facedraw() {
  if (form5.surface) render::drawFace(*form5.surface, Text10.value(), Text11.value());
}

void App::orbitdraw() {
  form6.setCaption("Moon Phase " + dateTitle());
  if (form6.surface) render::drawOrbit(*form6.surface, st.slong, Text10.value(), form6.Check1.value() == 1);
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
