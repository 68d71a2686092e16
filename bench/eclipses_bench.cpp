// Speed of the eclipses (goal: a century of them with their contacts at one
// place under 200 ms).
#include <benchmark/benchmark.h>

#include "sky/eclipses.h"
#include "sky/places.h"
#include "sky/time.h"

namespace {

namespace sky = korvel::sky;

double jst(int year) { return sky::jdUTFromJst({year, 1, 1, 0, 0, 0}); }

void eclipsesOfACentury(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sky::eclipsesBetween(jst(2001), jst(2101)));
}
BENCHMARK(eclipsesOfACentury)->Unit(benchmark::kMillisecond);

void eclipsesOfACenturyAtTokyo(benchmark::State& state) {
  const sky::Place tokyo = sky::almanacTokyo();
  const sky::Observer where{tokyo.latitudeDeg, tokyo.longitudeDeg, 0};
  for (auto _ : state) {
    int seen = 0;
    for (const sky::Eclipse& e : sky::eclipsesBetween(jst(2001), jst(2101)))
      seen += e.body == sky::EclipseBody::Sun ? sky::localSolarEclipse(e, where).seen
                                              : sky::localLunarEclipse(e, where).seen;
    benchmark::DoNotOptimize(seen);
  }
}
BENCHMARK(eclipsesOfACenturyAtTokyo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
