// Speed of the Moon's perigees and apogees (goal: a century under 200 ms)
// and of a year's largest and smallest full moons.
#include <benchmark/benchmark.h>

#include "sky/apsides.h"
#include "sky/time.h"

namespace {

namespace sky = korvel::sky;

double jst(int year) { return sky::jdUTFromJst({year, 1, 1, 0, 0, 0}); }

void apsidesOfAYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sky::apsidesBetween(jst(2026), jst(2027)));
}
BENCHMARK(apsidesOfAYear)->Unit(benchmark::kMillisecond);

void apsidesOfACentury(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sky::apsidesBetween(jst(2000), jst(2100)));
}
BENCHMARK(apsidesOfACentury)->Unit(benchmark::kMillisecond);

// Beyond the lunar theory's table: the program's own series.
void apsidesOfACenturyOutsideTheTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sky::apsidesBetween(jst(2200), jst(2300)));
}
BENCHMARK(apsidesOfACenturyOutsideTheTable)->Unit(benchmark::kMillisecond);

void fullMoonsOfAYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sky::fullMoonExtremesOfYear(2026));
}
BENCHMARK(fullMoonsOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
