// Building the wizard window with all fifteen pages, its share of the program's start-up. A
// whole pass through the pages is timed in bench_report.
#include "wizard/wizardwindow.h"

#include <benchmark/benchmark.h>

// BENCHMARK registers each benchmark through a global object, as Google Benchmark means it to.
// clazy:excludeall=non-pod-global-static

namespace
{

void BM_BuildWizardWindow(benchmark::State &state)
{
    for (auto _ : state) {
        WizardWindow frm;
        benchmark::DoNotOptimize(frm.frontPage());
    }
}
BENCHMARK(BM_BuildWizardWindow)->Unit(benchmark::kMicrosecond);

} // namespace
