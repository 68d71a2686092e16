// Speed of the rise, transit and set: a year of the Moon for one place
// (goal: 30 ms or less), the same with the Sun, a year of twilight, and the
// sky at one instant.
#include <benchmark/benchmark.h>

#include "sky/delta_t.h"
#include "sky/places.h"
#include "sky/riseset.h"

namespace {

using namespace korvel::sky;

const Observer kTokyo{almanacTokyo().latitudeDeg, almanacTokyo().longitudeDeg, 0};

void moonRiseTransitSetOfAYear(benchmark::State& state) {
  std::size_t events = 0;
  for (auto _ : state) {
    const auto days = riseTransitSet(Body::Moon, kTokyo, {2027, 1, 1, 0, 0, 0}, 365);
    events = 0;
    for (const DayEvents& d : days) events += d.rises.size() + d.transits.size() + d.sets.size();
    benchmark::DoNotOptimize(days.data());
  }
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(moonRiseTransitSetOfAYear)->Unit(benchmark::kMillisecond);

void sunRiseTransitSetOfAYear(benchmark::State& state) {
  for (auto _ : state) {
    const auto days = riseTransitSet(Body::Sun, kTokyo, {2027, 1, 1, 0, 0, 0}, 365);
    benchmark::DoNotOptimize(days.data());
  }
}
BENCHMARK(sunRiseTransitSetOfAYear)->Unit(benchmark::kMillisecond);

// A year of twilight, all four depressions (goal: 30 ms or less).
void twilightOfAYear(benchmark::State& state) {
  for (auto _ : state) {
    const auto days = twilight(kTokyo, {2027, 1, 1, 0, 0, 0}, 365);
    benchmark::DoNotOptimize(days.data());
  }
}
BENCHMARK(twilightOfAYear)->Unit(benchmark::kMillisecond);

// One day with the Sun and the Moon's path, as the window computes it for a new date.
void moonOfADayWithItsPath(benchmark::State& state) {
  for (auto _ : state) {
    const SkyDay day = skyDay(kTokyo, {2027, 1, 1, 0, 0, 0}, 10);
    benchmark::DoNotOptimize(day.moonPath.data());
  }
}
BENCHMARK(moonOfADayWithItsPath)->Unit(benchmark::kMicrosecond);

// korvel-cli sky: both bodies seen from a place at one instant.
void skyAtOneInstant(benchmark::State& state) {
  const Instant at = instantAt(jdUTFromJst({2027, 1, 1, 21, 0, 0}));
  for (auto _ : state) {
    const SkyView v = skyAt(kTokyo, at);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(skyAtOneInstant)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
