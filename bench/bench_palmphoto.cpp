// A photo of the palm: from Open to the photo drawn in the panel, beside Qt's own read of the
// same file scaled the same way; both of a 12-megapixel JPEG made at the start.
//   bench_palmphoto                       the timings
//   bench_palmphoto --memory [PHOTO]      peak memory of a shown panel, with PHOTO open if given
//   bench_palmphoto --make PHOTO W H      writes such a photo of W × H pixels
#include "reading/palmphoto.h"
#include "services/fakedesktop.h"
#include "wizard/palmpanel.h"
#include "wizard/palmview.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/resource.h>

// clazy:excludeall=non-pod-global-static

namespace
{

QString g_photo;

// Something like a photo: a lit hand-coloured shape with fine noise, which JPEG cannot make
// small.
void makePhoto(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, QColor(60, 60, 80));
    ground.setColorAt(1, QColor(20, 20, 30));
    p.fillRect(image.rect(), ground);
    p.setBrush(QColor(225, 180, 150));
    p.setPen(Qt::NoPen);
    p.drawEllipse(
        QRectF(size.width() * 0.25, size.height() * 0.2, size.width() * 0.5, size.height() * 0.7));
    p.end();
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int n = int(random.bounded(16)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    image.save(path, "jpeg", 90);
}

void BM_QtScaledRead(benchmark::State &state)
{
    for (auto _ : state) {
        QImageReader reader(g_photo);
        reader.setAutoTransform(true);
        reader.setScaledSize(reader.size().scaled(reading::kPhotoLongSide, reading::kPhotoLongSide,
                                                  Qt::KeepAspectRatio));
        benchmark::DoNotOptimize(reader.read().cacheKey());
    }
}
BENCHMARK(BM_QtScaledRead)->Unit(benchmark::kMillisecond);

// The program's read alone: the same, with the checks that make a message of a bad file.
void BM_ReadPalmPhoto(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reading::readPalmPhoto(g_photo).image.cacheKey());
}
BENCHMARK(BM_ReadPalmPhoto)->Unit(benchmark::kMillisecond);

// Each round a panel without a photo, as the user's first Open finds it.
void BM_OpenToDrawn(benchmark::State &state)
{
    services::FakeDesktop desktop;
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<PalmPanel>();
        panel->resize(560, 700);
        panel->show();
        state.ResumeTiming();
        if (!panel->openFile(g_photo)) {
            state.SkipWithError("the photo could not be opened");
            return;
        }
        // Made with the first photo.
        panel->findChild<PalmView *>()->viewport()->repaint();
        state.PauseTiming();
        panel.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToDrawn)->Unit(benchmark::kMillisecond);

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--make") == 0) {
        makePhoto(QString::fromLocal8Bit(argv[2]), QSize(std::atoi(argv[3]), std::atoi(argv[4])));
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--memory") == 0) {
        services::FakeDesktop desktop;
        PalmPanel panel;
        panel.resize(560, 700);
        panel.show();
        if (argc >= 3 && !panel.openFile(QString::fromLocal8Bit(argv[2])))
            return 1;
        panel.repaint();
        if (auto *view = panel.findChild<PalmView *>())
            view->viewport()->repaint();
        QCoreApplication::processEvents();
        std::printf("peak_kib %ld\n", peakKiB());
        return 0;
    }
    QTemporaryDir dir;
    g_photo = dir.filePath(QStringLiteral("palm-12mp.jpg"));
    makePhoto(g_photo, {4000, 3000});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
