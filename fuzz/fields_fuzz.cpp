// The field rules driven through the control model: texts typed into the
// entry fields, arrow clicks, ten-key and time-pad entries, ticks of the
// continuous calculation and new-moon searches, in any order.
//
// After every event the rules must have settled the fields: a month of
// 1 to 12, a day of 1 to 31, an hour, minute and second in their ranges,
// whole numbers all, Delta-T not negative, the step size and the loop count
// within their limits, and the state's step agreeing with the field.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app.h"

namespace {

using korvel::core::App;
using korvel::core::HeadlessPlatform;
using korvel::core::TextField;

constexpr int kCodes[] = {1, 2, 3, 7, 8, 9, 12, 17, 18};
constexpr int kArrows[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 25, 26, 30, 31};

[[noreturn]] void fail(const char* what, const TextField& field) {
  std::fprintf(stderr, "%s: %s holds \"%s\"\n", what, field.name().c_str(), field.text().c_str());
  std::abort();
}

void inRange(const TextField& field, double low, double high, bool emptyAllowed = false) {
  if (field.text().empty()) {
    if (!emptyAllowed) fail("empty", field);
    return;
  }
  const double v = field.value();
  if (!(v >= low && v <= high)) fail("out of range", field);
  if (v != std::trunc(v)) fail("not whole", field);
}

void settled(App& a) {
  inRange(a.Text1, -32768, 32767, true);
  inRange(a.Text2, 1, 12);
  inRange(a.Text3, 1, 31);
  inRange(a.Text7, 0, 23);
  inRange(a.Text8, 0, 59);
  inRange(a.Text9, 0, 59);
  if (!(a.Text12.value() >= 0)) fail("negative", a.Text12);
  if (!(a.Text17.value() >= 1 && a.Text17.value() <= 3600)) fail("out of range", a.Text17);
  if (!(a.Text18.value() >= 2 && a.Text18.value() <= 600)) fail("out of range", a.Text18);
  if (a.st.stepsize < 1 || a.st.stepsize > 3600) fail("step size out of range", a.Text17);
  if (std::abs(a.st.stepval) != a.st.stepsize) fail("signed step disagrees", a.Text17);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  HeadlessPlatform platform;
  platform.clock = {in.ConsumeIntegralInRange(1583, 2200), in.ConsumeIntegralInRange(1, 12),
                    in.ConsumeIntegralInRange(1, 28), in.ConsumeIntegralInRange(0, 23),
                    in.ConsumeIntegralInRange(0, 59), in.ConsumeIntegralInRange(0, 59)};
  App app(platform);
  app.Form_Load();
  settled(app);

  // A search scans many instants: a few per input keep the runs short.
  int searches = 2;
  for (int event = 0; event < 64 && in.remaining_bytes() > 0; ++event) {
    switch (in.ConsumeIntegralInRange(0, 11)) {
      case 0: {  // typing: the text is assigned and the field's rule runs
        TextField* field = app.fieldOf(in.PickValueInArray(kCodes));
        field->setText(in.ConsumeRandomLengthString(24));
        break;
      }
      case 1:
        app.arrowClick(in.PickValueInArray(kArrows));
        break;
      case 2: {  // the ten-key pad
        app.Text_DblClick(in.PickValueInArray(kCodes));
        const std::string keys = in.ConsumeRandomLengthString(8);
        for (char k : keys) {
          if (k >= '0' && k <= '9') app.Form2_Digit(k);
          else if (k == 'a') app.Form2_AC();
          else if (k == 'b') app.Form2_BS();
          else app.form2.Text2.setText(app.form2.Text2.text() + k);  // typed on the keyboard
        }
        if (in.ConsumeBool()) app.Form2_OK();
        break;
      }
      case 3:
        app.Form7_Arrow(in.ConsumeIntegralInRange(1, 12));
        break;
      case 4:
        app.Form7_Step(in.ConsumeBool() ? 1 : -1);
        break;
      case 5:
        app.Form7_Label_Click(in.ConsumeIntegralInRange(1, 6));
        break;
      case 6: {  // direction, speed and the automatic Delta-T
        switch (in.ConsumeIntegralInRange(0, 4)) {
          case 0: app.Option9.select(); break;
          case 1: app.Option10.select(); break;
          case 2: app.Option1.select(); break;
          case 3: app.Option2.select(); break;
          default: app.Check3.setValue(in.ConsumeBool() ? 1 : 0); break;
        }
        break;
      }
      case 7:
        if (!app.Timer1.running()) app.Command19_Click();
        for (int n = in.ConsumeIntegralInRange(1, 8); n > 0; --n) app.Timer1_Timer();
        break;
      case 8:
        app.Command18_Click();
        break;
      case 9:
        switch (in.ConsumeIntegralInRange(0, 4)) {
          case 0: app.Command1_Click(); break;
          case 1: app.Command16_Click(); break;
          case 2: app.Command17_Click(); break;
          case 3: app.Command20_Click(); break;
          default: app.Command21_Click(); break;
        }
        break;
      case 10:
        if (searches > 0) {
          --searches;
          switch (in.ConsumeIntegralInRange(0, 2)) {
            case 0: app.agecalc(); break;
            case 1: app.Command35_Click(); break;
            default: app.Check1.setValue(1); break;  // re-basing on every recalculation
          }
        }
        break;
      default:
        app.Check1.setValue(0);
        app.Check4.setValue(in.ConsumeBool() ? 1 : 0);
        break;
    }
    settled(app);
  }
  return 0;
}
