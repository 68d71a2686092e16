// The start of a benchmark of the windows: Qt's offscreen platform unless
// another is asked for, the program's own application set-up, then the
// benchmarks the command line names.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include "ui/app_setup.h"

namespace korvel::bench {

inline int runWindowBenchmarks(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  ui::setupApplication(qapp);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace korvel::bench
