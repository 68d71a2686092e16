// Speed of the principal phases: one year (goal: under 5 ms) and a century.
#include <benchmark/benchmark.h>

#include "core/phases.h"

namespace {

using korvel::core::LocalTime;

void phasesOfAYear(benchmark::State& state) {
  std::size_t n = 0;
  for (auto _ : state) {
    const auto phases = korvel::core::phasesBetween({2027, 1, 1, 0, 0, 0}, {2028, 1, 1, 0, 0, 0});
    n = phases.size();
    benchmark::DoNotOptimize(phases.data());
  }
  state.counters["phases"] = static_cast<double>(n);
}
BENCHMARK(phasesOfAYear)->Unit(benchmark::kMillisecond);

void phasesOfACentury(benchmark::State& state) {
  std::size_t n = 0;
  for (auto _ : state) {
    const auto phases = korvel::core::phasesBetween({2001, 1, 1, 0, 0, 0}, {2101, 1, 1, 0, 0, 0});
    n = phases.size();
    benchmark::DoNotOptimize(phases.data());
  }
  state.counters["phases"] = static_cast<double>(n);
}
BENCHMARK(phasesOfACentury)->Unit(benchmark::kMillisecond);

// The same century walked as korvel-cli walks it, each phase handed on and
// dropped: the time a phase takes does not depend on how many came before.
void phasesOfACenturyWalked(benchmark::State& state) {
  long long n = 0;
  for (auto _ : state) {
    n = 0;
    korvel::core::forEachPhase({2001, 1, 1, 0, 0, 0}, {2101, 1, 1, 0, 0, 0}, std::nullopt,
                               [&n](const korvel::core::PrincipalPhase& p) {
                                 benchmark::DoNotOptimize(p.jdTT);
                                 ++n;
                                 return true;
                               });
  }
  state.counters["phases"] = static_cast<double>(n);
}
BENCHMARK(phasesOfACenturyWalked)->Unit(benchmark::kMillisecond);

// The far end of the years the program computes costs the same.
void phasesOfTheLastYear(benchmark::State& state) {
  for (auto _ : state) {
    const auto phases = korvel::core::phasesBetween({32767, 1, 1, 0, 0, 0}, {32768, 1, 1, 0, 0, 0});
    benchmark::DoNotOptimize(phases.data());
  }
}
BENCHMARK(phasesOfTheLastYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
