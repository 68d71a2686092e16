// The three outputs of a recalculation (data list, graph, file) and the
// pictures.
#include "core/outputs.h"

#include "astro/textform.h"
#include "render/drawings.h"

namespace korvel::core {

namespace {

constexpr const char* kCrLf = "\r\n";

}  // namespace

void ListText::clear() {
  text_.clear();
  if (onReset) onReset();
}

void ListText::append(const std::string& part) {
  text_ += part;
  if (onAppend) onAppend(part);
}

Outputs::Outputs(const OutputControls& controls, AppState& st, Platform& platform, const EntryRules& rules)
    : c_(controls),
      st_(st),
      rules_(rules),
      lines_(controls.calculation),
      fileOutput_(platform, controls.fileOn, controls.fileName, st_.apptitle) {}

void Outputs::stopWhenNoOutput() {
  if (c_.listOn.value() + c_.graphOn.value() + c_.fileOn.value() == 0) c_.timer.setInterval(0);
}

// ---- data list -------------------------------------------------------------------

void Outputs::listclear() {
  c_.data.load();
  c_.data.Text1.clear();
  c_.data.Text1.append(st_.apptitle + kCrLf + kCrLf);
  c_.data.Text1.append(translate("core", kListHeading) + kCrLf);
}

void Outputs::listline() {
  c_.data.load();
  c_.data.Text1.append(listLineText());
  countUp(st_.listcount);
  if (rules_.loopCount() == st_.listcount) {
    c_.listOn.setValue(0);
    st_.listcount = 0;
  }
  stopWhenNoOutput();
}

// ---- file output ------------------------------------------------------------------

void Outputs::fileBoxChanged() {
  st_.filecount = 0;
  if (!c_.fileOn.checked()) {
    fileOutput_.close();
    return;
  }
  if (!fileOutput_.open(fileColumnsLine(st_.filetype))) return;
  fileline();
}

void Outputs::fileline() {
  if (st_.filetype == "csv" || st_.filetype == "tsv") {
    if (!fileOutput_.writeLine(fileLineText(st_.filetype))) {
      stopWhenNoOutput();
      return;
    }
  }
  countUp(st_.filecount);
  if (rules_.loopCount() == st_.filecount) {
    st_.filecount = 0;
    c_.fileOn.setValue(0);
  }
  stopWhenNoOutput();
}

bool Outputs::chooseFile() {
  c_.fileOn.setValue(0);
  const std::optional<std::string> path = fileOutput_.choose();
  if (!path) return false;
  st_.filetype = path->size() >= 3 ? path->substr(path->size() - 3) : *path;
  c_.fileOn.setValue(1);
  return c_.fileOn.checked();  // false: the file could not be opened
}

// ---- graph ------------------------------------------------------------------------------

void Outputs::graphclr() {
  c_.graph.load();
  if (c_.graph.picture) render::drawGraphBackground(*c_.graph.picture);
  st_.gpoint = 0;
  st_.ggrid = 0;
}

void Outputs::graphstep() {
  c_.graph.setCaption("Korvel - Graph - " + dateTitle());
  countUp(st_.ggrid);
  const double n = rules_.loopCount();
  const double dx = render::kGraphWidth / (n - 1);
  render::Surface* s = c_.graph.picture;
  if (s) {
    s->setLineWidth(1);
    const double x = st_.gpoint * dx;
    s->line(x, 0, x, s->scaleHeight(), st_.ggrid % 10 == 0 ? render::kLightRed : render::kGridGrey);
  }
  const ResultTexts& r = c_.calculation.texts();
  const struct {
    const CheckBox* enabled;
    const std::string* source;
  } series[4] = {{&c_.fractionSeries, &r.fraction},
                 {&c_.sunSeries, &r.sunDistance},
                 {&c_.moonSeries, &r.moonDistance},
                 {&c_.latitudeSeries, &r.moonLatitude}};
  for (int i = 0; i < 4; ++i) {
    if (series[i].enabled->value() != 1) continue;
    const double y0 = render::graphY(i, st_.gprev[i]);
    const double y1 = render::graphY(i, astro::val(*series[i].source));
    if (s) {
      s->setLineWidth(2);
      s->line((st_.gpoint - 1) * dx, y0, st_.gpoint * dx, y1, render::graphColour(i));
    }
    st_.gprev[i] = astro::val(*series[i].source);
  }
  countUp(st_.gpoint);
  if (rules_.loopCount() == st_.gpoint) {
    c_.graphOn.setValue(0);
    st_.gpoint = 0;
    st_.ggrid = 0;
  }
  stopWhenNoOutput();
}

// ---- pictures ----------------------------------------------------------------------------

void Outputs::moondraw() {
  c_.face.setCaption(translate("core", "MoonFace") + " " + dateTitle());
  if (c_.main.minimized() || !c_.mainSurface) return;
  render::drawMainMoon(*c_.mainSurface, render::kMainClientWidth, render::kMainClientHeight,
                       astro::val(c_.calculation.texts().phaseAngle), astro::val(c_.calculation.texts().fraction));
}

void Outputs::facedraw() {
  if (c_.face.surface)
    render::drawFace(*c_.face.surface, astro::val(c_.calculation.texts().phaseAngle),
                     astro::val(c_.calculation.texts().fraction));
}

void Outputs::orbitdraw() {
  c_.orbit.setCaption(translate("core", "Moon Phase") + " " + dateTitle());
  if (c_.orbit.surface)
    render::drawOrbit(*c_.orbit.surface, c_.calculation.state().slong, astro::val(c_.calculation.texts().phaseAngle),
                      c_.orbit.Check1.value() == 1);
}

}  // namespace korvel::core
