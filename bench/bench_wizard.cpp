// Building the wizard window with all fifteen pages, its share of the program's start-up. A
// whole pass through the pages is timed in bench_report.
#include "frmmain.h"
#include "style.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

void BM_BuildWizardWindow(benchmark::State &state)
{
    for (auto _ : state) {
        FrmMain frm;
        benchmark::DoNotOptimize(frm.frontPage());
    }
}
BENCHMARK(BM_BuildWizardWindow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
