// Speed of the sky library: the program's values of one instant, and the
// apparent places of date (goal: 5 µs; the Earth's series of ERFA,
// eraEpv00, is most of it).
#include <benchmark/benchmark.h>

#include "sky/delta_t.h"
#include "sky/ephemeris.h"

namespace {

namespace sky = korvel::sky;

void evaluate(benchmark::State& state) {
  sky::LocalTime t{2027, 1, 8, 5, 24, 16};
  for (auto _ : state) {
    t.second = (t.second + 1) % 60;
    benchmark::DoNotOptimize(sky::evaluate(t, 69));
  }
}
BENCHMARK(evaluate);

void apparentAt(benchmark::State& state) {
  double jd = 2461413.35;
  for (auto _ : state) {
    jd += 0.001;
    benchmark::DoNotOptimize(sky::apparentAt(sky::instantAt(jd)));
  }
}
BENCHMARK(apparentAt);

void apparentElongation(benchmark::State& state) {
  double jd = 2461413.35;
  for (auto _ : state) {
    jd += 0.001;
    benchmark::DoNotOptimize(sky::apparentElongationDeg(sky::instantAt(jd)));
  }
}
BENCHMARK(apparentElongation);

void programElongation(benchmark::State& state) {
  double jd = 2461413.35;
  for (auto _ : state) {
    jd += 0.001;
    benchmark::DoNotOptimize(sky::programElongationDeg(jd));
  }
}
BENCHMARK(programElongation);

}  // namespace

BENCHMARK_MAIN();
