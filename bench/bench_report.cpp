// The report: the composer alone, into a hidden box and into a shown one that is painted.
#include "composer.h"
#include "interpretations.h"
#include "modchirovel.h"

#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace
{

// A reading with the longest texts: eight-option Saturn line, the six-line Sun line.
void setReading()
{
    modChirovel::UserName = u"Ann"_s;
    for (int page = 1; page <= 13; ++page)
        modChirovel::ChoiceCaption[page - 1] = u"Chosen option of page %1"_s.arg(page);
    modChirovel::ChoiceAnalysis[0] = content::handTypeAnalysis(false, false);
    const int chosen[] = {0, 0, 1, 4, 0, 2, 2, 0, 0, 0, 5, 2, 5};
    for (int page = 3; page <= 13; ++page)
        modChirovel::ChoiceAnalysis[page - 2] = content::optionAnalysis(page, chosen[page - 1]);
}

void BM_ComposeAnalysis(benchmark::State &state)
{
    setReading();
    QTextEdit rtb;
    for (auto _ : state) {
        modChirovel::ComposeAnalysis(rtb);
        benchmark::DoNotOptimize(rtb.document()->characterCount());
    }
}
BENCHMARK(BM_ComposeAnalysis)->Unit(benchmark::kMicrosecond);

// As the user meets it: the box on screen, laid out and painted after each composition.
void BM_ComposeAnalysisShown(benchmark::State &state)
{
    setReading();
    QTextEdit rtb;
    rtb.resize(700, 450);
    rtb.show();
    QApplication::processEvents();
    for (auto _ : state) {
        modChirovel::ComposeAnalysis(rtb);
        rtb.viewport()->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ComposeAnalysisShown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
