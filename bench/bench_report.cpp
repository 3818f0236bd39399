// The report: the composer alone, into a hidden box and into a shown one that is painted;
// then a whole reading through the wizard window, from the name page to the report, in a
// window whose pages are all built and in one fresh from start-up; then the reading kept:
// saved as PDF and as OpenDocument Text with its pictures, beside the composer.
#include "content/catalogue.h"
#include "reading/report.h"
#include "wizard/keptfile.h"
#include "wizard/keptreading.h"
#include "wizard/reportbox.h"
#include "wizard/wizardwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// BENCHMARK registers each benchmark through a global object, as Google Benchmark means it to.
// clazy:excludeall=non-pod-global-static

namespace
{

// A reading with the longest texts: eight-option Saturn line, the six-line Sun line.
reading::Reading longestReading()
{
    reading::Reading reading;
    reading.name = u"Ann"_s;
    const int chosen[] = {1, 1, 1, 4, 0, 2, 2, 0, 0, 0, 5, 2, 5};
    for (int page = 1; page <= 13; ++page)
        reading.setChoice(page, chosen[page - 1]);
    return reading;
}

void BM_ComposeAnalysis(benchmark::State &state)
{
    const reading::Reading reading = longestReading();
    QTextEdit rtb;
    for (auto _ : state) {
        wizard::showReport(reading, rtb);
        benchmark::DoNotOptimize(rtb.document()->characterCount());
    }
}
BENCHMARK(BM_ComposeAnalysis)->Unit(benchmark::kMicrosecond);

// As the user meets it: the box on screen, laid out and painted after each composition.
void BM_ComposeAnalysisShown(benchmark::State &state)
{
    const reading::Reading reading = longestReading();
    QTextEdit rtb;
    rtb.resize(700, 450);
    rtb.show();
    QApplication::processEvents();
    for (auto _ : state) {
        wizard::showReport(reading, rtb);
        rtb.viewport()->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ComposeAnalysisShown)->Unit(benchmark::kMicrosecond);

// One pass as the user makes it: the name, thirteen Next clicks and the report on screen.
// Start Again, which readies the next pass, is left out of the time.
void BM_WholePass(benchmark::State &state)
{
    WizardWindow frm;
    frm.show();
    QApplication::processEvents();
    for (auto _ : state) {
        frm.findChild<QLineEdit *>(u"txtName"_s)->setText(u"Ann"_s);
        for (int page = 0; page <= content::kLastQuestionPage; ++page) {
            frm.findChild<QPushButton *>(u"cmdNext(%1)"_s.arg(page))->click();
            QApplication::processEvents(); // each page painted as it comes to the front
        }
        state.PauseTiming();
        frm.findChild<QPushButton *>(u"cmdBack"_s)->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholePass)->Unit(benchmark::kMillisecond);

// The first pass of a window fresh from start-up, which builds each page as it comes to the
// front. Building and showing the window with its name page is left out of the time.
void BM_FirstPass(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto frm = std::make_unique<WizardWindow>();
        frm->show();
        QApplication::processEvents();
        state.ResumeTiming();
        frm->findChild<QLineEdit *>(u"txtName"_s)->setText(u"Ann"_s);
        for (int page = 0; page <= content::kLastQuestionPage; ++page) {
            frm->findChild<QPushButton *>(u"cmdNext(%1)"_s.arg(page))->click();
            QApplication::processEvents(); // each page painted as it comes to the front
        }
        state.PauseTiming();
        frm.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPass)->Unit(benchmark::kMillisecond);

// A reading with pictures beside most sections: the hand and finger shapes, the symbols of
// pages 3 to 9, the skin ridges and the three lines.
reading::Reading readingWithPictures()
{
    reading::Reading reading = longestReading();
    reading.setChoice(10, 3); // many loops
    return reading;
}

void saveAs(benchmark::State &state, wizard::KeptFormat format, const QString &file)
{
    const reading::Reading reading = readingWithPictures();
    const services::KeptConventions conventions = services::keptConventions(QLocale::c());
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QString error;
    for (auto _ : state) {
        // Made anew each time, as each save makes it.
        const wizard::Kept kept{
            wizard::keptReadingDocument(reading, QDate(2026, 3, 7), conventions.dates), {}};
        if (!wizard::writeKept(kept, path, format, conventions, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_ComposeReportDocument(benchmark::State &state)
{
    const reading::Reading reading = readingWithPictures();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reading::reportDocument(reading::ReportModel(reading))->characterCount());
}
BENCHMARK(BM_ComposeReportDocument)->Unit(benchmark::kMillisecond);

void BM_SaveReadingPdf(benchmark::State &state)
{
    saveAs(state, wizard::KeptFormat::Pdf, u"reading.pdf"_s);
}
BENCHMARK(BM_SaveReadingPdf)->Unit(benchmark::kMillisecond);

void BM_SaveReadingOdt(benchmark::State &state)
{
    saveAs(state, wizard::KeptFormat::Odt, u"reading.odt"_s);
}
BENCHMARK(BM_SaveReadingOdt)->Unit(benchmark::kMillisecond);

} // namespace
