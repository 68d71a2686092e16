// Speed of the calendar: a year of koyomi (goal: 20 ms or less), a year of
// terms, and the two sky evaluations the searches are made of.
#include <benchmark/benchmark.h>

#include "sky/delta_t.h"
#include "sky/ephemeris.h"
#include "sky/koyomi.h"
#include "sky/time.h"

namespace {

using namespace korvel::sky;

void BM_KoyomiYear(benchmark::State& state) {
  const std::int64_t first = daysFromCivil(2027, 1, 1), end = daysFromCivil(2028, 1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(koyomiBetween(first, end));
}
BENCHMARK(BM_KoyomiYear)->Unit(benchmark::kMillisecond);

void BM_KoyomiMonthPage(benchmark::State& state) {
  // The window's page of August 2027: six weeks from Sunday 1 August.
  const std::int64_t first = daysFromCivil(2027, 8, 1);
  for (auto _ : state) benchmark::DoNotOptimize(koyomiBetween(first, first + 42));
}
BENCHMARK(BM_KoyomiMonthPage)->Unit(benchmark::kMillisecond);

void BM_TermsYear(benchmark::State& state) {
  const std::int64_t first = daysFromCivil(2027, 1, 1), end = daysFromCivil(2028, 1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(solarTermsBetween(first, end));
}
BENCHMARK(BM_TermsYear)->Unit(benchmark::kMillisecond);

// A sky evaluation at steps of 86.4 s, as the searches walk.
template <typename F>
void stepped(benchmark::State& state, F f) {
  double jd = 2461400.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(instantAt(jd)));
    jd += 0.001;
  }
}

void BM_ApparentSunLongitude(benchmark::State& state) { stepped(state, apparentSunLongitudeDeg); }
BENCHMARK(BM_ApparentSunLongitude);

void BM_ApparentElongation(benchmark::State& state) { stepped(state, apparentElongationDeg); }
BENCHMARK(BM_ApparentElongation);

}  // namespace

BENCHMARK_MAIN();
