// Decoding the built-in pictures: all of them, as if every page had been shown once, and the
// largest one alone. Each round decodes afresh, past every cache.
#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <benchmark/benchmark.h>

// BENCHMARK registers each benchmark through a global object, as Google Benchmark means it to.
// clazy:excludeall=non-pod-global-static

namespace
{

QPixmap decode(const QString &path)
{
    QImageReader reader(path);
    return QPixmap::fromImage(reader.read());
}

// The pictures of the pages, without the program icon.
QStringList pagePictures()
{
    QStringList files;
    const QDir dir(QStringLiteral(":/pictures"));
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.gif")}))
        files.append(dir.filePath(name));
    return files;
}

void BM_DecodeAllPictures(benchmark::State &state)
{
    const QStringList files = pagePictures();
    if (files.isEmpty()) {
        state.SkipWithError("no pictures are built in");
        return;
    }
    for (auto _ : state) {
        for (const QString &file : files)
            benchmark::DoNotOptimize(decode(file).cacheKey());
    }
    state.counters["pictures"] = double(files.size());
}
BENCHMARK(BM_DecodeAllPictures)->Unit(benchmark::kMillisecond);

void BM_DecodeHandDiagram(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(QStringLiteral(":/pictures/hand-diagram.jpg")).cacheKey());
}
BENCHMARK(BM_DecodeHandDiagram)->Unit(benchmark::kMicrosecond);

void BM_DecodeProgramIcon(benchmark::State &state)
{
    for (auto _ : state) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            benchmark::DoNotOptimize(
                decode(QStringLiteral(":/pictures/chirovel-%1.png").arg(size)).cacheKey());
    }
}
BENCHMARK(BM_DecodeProgramIcon)->Unit(benchmark::kMicrosecond);

} // namespace
