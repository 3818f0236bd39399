// The report: the composer alone, into a hidden box and into a shown one that is painted;
// then a whole reading through the wizard window, from the name page to the report.
#include "catalogue.h"
#include "composer.h"
#include "frmmain.h"
#include "interpretations.h"
#include "modchirovel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

// BENCHMARK registers each benchmark through a global object, as Google Benchmark means it to.
// clazy:excludeall=non-pod-global-static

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

// One pass as the user makes it: the name, thirteen Next clicks and the report on screen.
// Start Again, which readies the next pass, is left out of the time.
void BM_WholePass(benchmark::State &state)
{
    FrmMain frm;
    frm.show();
    QApplication::processEvents();
    for (auto _ : state) {
        frm.txtName()->setText(u"Ann"_s);
        for (int page = 0; page <= content::kLastQuestionPage; ++page) {
            frm.cmdNext(page)->click();
            QApplication::processEvents(); // each page painted as it comes to the front
        }
        state.PauseTiming();
        frm.cmdBack()->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholePass)->Unit(benchmark::kMillisecond);

} // namespace
