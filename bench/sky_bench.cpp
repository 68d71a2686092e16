// Speed of the sky library: the program's values of one instant, and the
// apparent places of date (goal: 5 µs a call, any instant, a cold call
// included). The Earth comes from a table fitted to ERFA's eraEpv00 at build
// time; the nutation (eraNut00b) is most of what is left.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "sky/delta_t.h"
#include "sky/ephemeris.h"

namespace {

namespace sky = korvel::sky;

// Instants scattered over 1900-2100, each in another segment of the Earth's
// table than the last: every call starts cold, as a single call at a new
// date does.
const std::array<sky::Instant, 4096>& scatteredInstants() {
  static const std::array<sky::Instant, 4096> instants = [] {
    std::array<sky::Instant, 4096> out{};
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (sky::Instant& at : out) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      const double u = static_cast<double>(state >> 11) / 9007199254740992.0;  // [0, 1)
      at = sky::instantAt(2415021.0 + u * 73412.0);                            // 1900-01-01 to 2100-12-30
    }
    return out;
  }();
  return instants;
}

// Scattered calls with the caches flushed before each one (a 64 MB sweep,
// not timed).
void apparentAtColdCaches(benchmark::State& state) {
  const auto& instants = scatteredInstants();
  std::vector<std::uint64_t> sweep(std::size_t{8} << 20, 1);
  std::uint64_t sum = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < sweep.size(); k += 8) sum += sweep[k]++;
    benchmark::DoNotOptimize(sum);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(sky::apparentAt(instants[i]));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    i = (i + 1) % instants.size();
  }
}
BENCHMARK(apparentAtColdCaches)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void evaluate(benchmark::State& state) {
  sky::LocalTime t{2027, 1, 8, 5, 24, 16};
  for (auto _ : state) {
    t.second = (t.second + 1) % 60;
    benchmark::DoNotOptimize(sky::evaluate(t, 69));
  }
}
BENCHMARK(evaluate);

// A function of an instant at steps of 86.4 s from 2027-01-01, as a search
// or a day's path walks, or from `firstJd` on.
template <typename F>
void stepped(benchmark::State& state, F f, double firstJd = 2461413.35) {
  double jd = firstJd;
  for (auto _ : state) {
    jd += 0.001;
    benchmark::DoNotOptimize(f(sky::instantAt(jd)));
  }
}

// The same at the scattered instants in turn.
template <typename F>
void scattered(benchmark::State& state, F f) {
  const auto& instants = scatteredInstants();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(instants[i]));
    i = (i + 1) % instants.size();
  }
}

const auto kApparentAt = [](const sky::Instant& at) { return sky::apparentAt(at); };
const auto kSunLongitude = [](const sky::Instant& at) { return sky::apparentSunLongitudeDeg(at); };
const auto kElongation = [](const sky::Instant& at) { return sky::apparentElongationDeg(at); };

void apparentAt(benchmark::State& state) { stepped(state, kApparentAt); }
void apparentAtScattered(benchmark::State& state) { scattered(state, kApparentAt); }
void apparentSunLongitudeScattered(benchmark::State& state) { scattered(state, kSunLongitude); }
void apparentElongation(benchmark::State& state) { stepped(state, kElongation); }
void apparentElongationScattered(benchmark::State& state) { scattered(state, kElongation); }
// Outside 1900-2100: the program's Sun with nutation and aberration.
void apparentAtOutsideTheTable(benchmark::State& state) { stepped(state, kApparentAt, 2506700.5); }
BENCHMARK(apparentAt);
BENCHMARK(apparentAtScattered);
BENCHMARK(apparentSunLongitudeScattered);
BENCHMARK(apparentElongation);
BENCHMARK(apparentElongationScattered);
BENCHMARK(apparentAtOutsideTheTable);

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
