// What the update reminder adds to a start, on the real settings store in a scratch folder:
// the first start (writes), the usual quiet start (reads), a damaged store holding a very long
// value, and the reminder's own work alone on the in-memory store.
#include "apptitle.h"
#include "fakedesktop.h"
#include "qtdesktop.h"
#include "updatereminder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// BENCHMARK registers each benchmark through a global object, as Google Benchmark means it to.
// clazy:excludeall=non-pod-global-static

namespace
{

QTemporaryDir *g_scratch = nullptr;

// Qt keeps a parsed store while its file looks unchanged; a new time makes every round read the
// file again, as a start does.
void touch(const QString &file, int round)
{
    QFile f(file);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(round),
                      QFileDevice::FileModificationTime);
}

// A fresh folder for the store; returns the store's file.
QString storeIn(const char *folder)
{
    const QString dir = g_scratch->filePath(QString::fromLatin1(folder));
    QDir().mkpath(dir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, shell::applicationName())
        .fileName();
}

// Times one reminder per round on the real desktop; `before` readies the store, untimed.
template <typename Before> void timeReminder(benchmark::State &state, Before before)
{
    ui::QtDesktop desktop;
    ui::setDesktop(&desktop);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before(++round);
        state.ResumeTiming();
        shell::ShowUpdateReminder();
    }
    ui::setDesktop(nullptr);
}

void realFirstStart(benchmark::State &state)
{
    const QString file = storeIn("first");
    timeReminder(state, [&](int) { QFile::remove(file); });
}
BENCHMARK(realFirstStart)->Unit(benchmark::kMicrosecond);

void realQuietStart(benchmark::State &state)
{
    const QString file = storeIn("quiet");
    timeReminder(state, [&](int round) {
        if (round == 1)
            shell::ShowUpdateReminder(); // stores today; every later start stays quiet
        touch(file, round);
    });
}
BENCHMARK(realQuietStart)->Unit(benchmark::kMicrosecond);

void realDamagedLongValue(benchmark::State &state)
{
    const QString file = storeIn("long");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the store");
        return;
    }
    f.write("[Settings]\nGxudwlrq=");
    f.write(QByteArray(state.range(0), '4'));
    f.write("\n");
    f.close();
    timeReminder(state, [&](int round) { touch(file, round); });
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(realDamagedLongValue)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// Decoding, reading the date and deciding, without the store's file.
void inMemoryQuietStart(benchmark::State &state)
{
    ui::FakeDesktop desktop;
    desktop.dateLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    shell::ShowUpdateReminder();
    for (auto _ : state)
        shell::ShowUpdateReminder();
}
BENCHMARK(inMemoryQuietStart)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    g_scratch = &scratch;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
