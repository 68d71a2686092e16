// The window 月の出入り's part of a tick of the continuous calculation
// (goal: 1 ms or less), on the offscreen platform: a whole tick with the
// window open against the same tick with it closed, stepping by minutes
// (the day stays, the Moon moves) and by days (every tick a new day's
// events and path), the window's repaint included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/app.h"
#include "ui/riseset/riseset_window.h"
#include "ui_bench_main.h"

namespace {

using namespace korvel;

void tick(benchmark::State& state, core::OptionButton core::App::*unit, bool open) {
  QTemporaryDir dir;
  core::HeadlessPlatform platform;
  platform.clock = {2027, 1, 1, 20, 0, 0};
  core::App app(platform);
  app.Form_Load();
  ui::RiseSetWindow window(app.calculation(), nullptr, dir.filePath(QStringLiteral("korvel.conf")));
  if (open) window.show();
  QCoreApplication::processEvents();
  (app.*unit).select();
  for (auto _ : state) {
    app.Timer1_Timer();
    QCoreApplication::processEvents();
  }
}

void BM_TickByMinutesWindowClosed(benchmark::State& state) { tick(state, &core::App::Option7, false); }
void BM_TickByMinutesWindowOpen(benchmark::State& state) { tick(state, &core::App::Option7, true); }
void BM_TickByDaysWindowClosed(benchmark::State& state) { tick(state, &core::App::Option5, false); }
void BM_TickByDaysWindowOpen(benchmark::State& state) { tick(state, &core::App::Option5, true); }
BENCHMARK(BM_TickByMinutesWindowClosed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TickByMinutesWindowOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TickByDaysWindowClosed)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TickByDaysWindowOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return korvel::bench::runWindowBenchmarks(argc, argv); }
