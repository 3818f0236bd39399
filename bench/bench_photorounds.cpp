// Resident memory over many rounds of what a user does with a photo of the palm: open it,
// mark its twelve points, go through the pages to the report, Start Again. Memory must stay
// flat after the first photo; this reports the figures, it never fails on them.
//   bench_photorounds [ROUNDS [PHOTO]] [--glibc-default]
//       100 rounds of a 4000 × 2667 JPEG made at the start; --glibc-default without the
//       program's fixed threshold for giving large blocks back
#include "reading/palmpoints.h"
#include "services/fakedesktop.h"
#include "session/session.h"
#include "shell/framewindow.h"
#include "shell/launch.h"
#include "wizard/palmpanel.h"
#include "wizard/palmview.h"
#include "wizard/wizardwindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace
{

// Resident memory now, in megabytes, as the kernel counts it (VmRSS).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// Something like a photo: a hand-coloured shape on a dark ground with fine noise, which JPEG
// cannot make small.
void makePhoto(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(40, 40, 55));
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

template <typename T> T *named(QObject *in, const QString &name)
{
    return in->findChild<T *>(name);
}

// One round: open, mark every point, every page to the report, Start Again.
bool round(FrameWindow &frame, const QString &photo)
{
    PalmPanel *panel = frame.palmPanel();
    WizardWindow *wizard = frame.wizardWindow();
    if (!panel->openFile(photo))
        return false;
    auto *view = panel->findChild<PalmView *>();
    const QSizeF size = panel->session()->photo(panel->session()->hand()).size();
    const reading::PalmPoints typical = reading::typicalHand();
    for (int i = 0; i < reading::kPalmPointCount; ++i) {
        const auto point = reading::PalmPoint(i);
        const QPointF at = *typical.at(point);
        // The typical hand stands in a unit square; the photo's middle holds it.
        emit view->placeRequested(point, QPointF(size.width() * (0.2 + 0.6 * at.x()),
                                                 size.height() * (0.1 + 0.6 * at.y())));
    }
    if (!panel->session()->points(panel->session()->hand()).complete())
        return false;
    named<QLineEdit>(wizard, QStringLiteral("txtName"))->setText(QStringLiteral("Ann"));
    for (int page = 0; page <= 13; ++page) {
        auto *next = named<QPushButton>(wizard, QStringLiteral("cmdNext(%1)").arg(page));
        if (!next)
            return false;
        next->click();
    }
    auto *startAgain = named<QPushButton>(wizard, QStringLiteral("cmdBack"));
    if (!startAgain)
        return false;
    startAgain->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does first thing (shell/main.cpp); --glibc-default leaves it out.
    const bool asProgram = !(argc > 1 && std::strcmp(argv[argc - 1], "--glibc-default") == 0);
    if (asProgram)
        shell::returnLargeBlocksToTheSystem();
    else
        --argc;
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 ? args[1].toInt() : 100;
    QTemporaryDir dir;
    QString photo = args.size() > 2 ? args[2] : QString();
    if (photo.isEmpty()) {
        photo = dir.filePath(QStringLiteral("palm.jpg"));
        makePhoto(photo, QSize(4000, 2667));
    }
    services::FakeDesktop desktop;
    desktop.screen = QSize(1366, 768);
    FrameWindow frame;
    frame.showMaximized();
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;
    std::printf("before the first photo: %.1f MB resident\n", residentMegabytes());
    double first = 0;
    for (int r = 1; r <= rounds; ++r) {
        if (!round(frame, photo)) {
            std::fprintf(stderr, "round %d could not be done\n", r);
            return 1;
        }
        const double now = residentMegabytes();
        if (r == 1)
            first = now;
        if (r <= 10 || r % 10 == 0 || r == rounds)
            std::printf("round %3d: %.1f MB resident (%+.1f MB since the first)\n", r, now,
                        now - first);
    }
    return 0;
}
