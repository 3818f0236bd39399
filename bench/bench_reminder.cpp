// What the update reminder adds to a start, on the real settings store in a scratch folder:
// the first start (writes), the usual quiet start (reads), a damaged store holding a very long
// value, and the reminder's own work alone on the in-memory store.
#include "answerno.h"
#include "content/identity.h"
#include "services/fakedesktop.h"
#include "services/qtdesktop.h"
#include "shell/updatereminder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

// BENCHMARK registers each benchmark through a global object, as Google Benchmark means it to.
// clazy:excludeall=non-pod-global-static

namespace
{

QTemporaryDir *g_scratch = nullptr;

// A new time on the file for every round, as a start finds it.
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
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir));
    return dir + u'/' + content::applicationName() + QStringLiteral(".conf");
}

// Times one reminder per round on the real desktop; `before` readies the store, untimed.
template <typename Before> void timeReminder(benchmark::State &state, Before before)
{
    services::QtDesktop desktop;
    services::setDesktop(&desktop);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before(++round);
        state.ResumeTiming();
        shell::showUpdateReminder();
    }
    services::setDesktop(nullptr);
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
            shell::showUpdateReminder(); // stores today; every later start stays quiet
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

// What a start does before its first window, with the real store and lock: take the instance
// lock, then run the reminder (its question answered No at once). Quiet: today's date stored and
// no lock left; due and stale: a date a month old and the lock of a killed instance.
void realStartSteps(benchmark::State &state, bool dueAndStale)
{
    const QString file = storeIn(dueAndStale ? "due" : "steps");
    const QString runtime = g_scratch->filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString name = content::applicationName();
    const QString lock = runtime + u'/' + name + QStringLiteral(".lock");
    const QDate day = QDate::currentDate().addDays(dueAndStale ? -30 : 0);
    const QByteArray store =
        "[Settings]\nGxudwlrq=" + shell::encodeValue(day.toString(Qt::ISODate)).toLatin1() + "\n";
    // A pid no process has any more.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    const qint64 deadPid = gone.processId();
    gone.waitForFinished();
    const QByteArray stale = QByteArray::number(deadPid) + '\n' + name.toUtf8() + '\n' +
                             QSysInfo::machineHostName().toUtf8() + "\n";
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(lock);
        {
            QFile f(file);
            if (f.open(QIODevice::WriteOnly))
                f.write(store);
        }
        if (dueAndStale) {
            QFile f(lock);
            if (f.open(QIODevice::WriteOnly))
                f.write(stale);
        }
        auto desktop = std::make_unique<AnswerNo>();
        services::setDesktop(desktop.get());
        state.ResumeTiming();
        if (desktop->acquireInstanceLock(name))
            shell::showUpdateReminder();
        state.PauseTiming();
        services::setDesktop(nullptr);
        desktop.reset(); // lets go of the lock
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(realStartSteps, quiet, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(realStartSteps, dueAndStale, true)->Unit(benchmark::kMicrosecond);

// Decoding, reading the date and deciding, without the store's file.
void inMemoryQuietStart(benchmark::State &state)
{
    services::FakeDesktop desktop;
    desktop.dateLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    shell::showUpdateReminder();
    for (auto _ : state)
        shell::showUpdateReminder();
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
