// One reading through the wizard window as the user meets it: the name, thirteen Next clicks
// with each new page painted, the report written, and Start Again. Also the cost of building
// the window with its fifteen pages.
#include "frmmain.h"
#include "style.h"

#include <QApplication>
#include <QPushButton>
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

void BM_ReadingPass(benchmark::State &state)
{
    FrmMain frm;
    frm.show();
    QApplication::processEvents();
    for (auto _ : state) {
        for (int page = 0; page <= 13; ++page) {
            frm.cmdNext(page)->click();
            frm.repaint();
            QApplication::processEvents();
        }
        frm.cmdBack()->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReadingPass)->Unit(benchmark::kMillisecond);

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
