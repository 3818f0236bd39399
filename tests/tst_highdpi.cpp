#include "content/catalogue.h"
#include "services/fakedesktop.h"
#include "ui/picturebox.h"
#include "ui/style.h"
#include "wizard/wizardwindow.h"
#include "wizardcontrols.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStackedWidget>
#include <QTest>

// The wizard on a screen scaled by two: the pages keep their layout, nothing is cut off, and
// the pictures are drawn smoothly rather than pixel-doubled.
class TestHighDpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesKeepTheirLayout_data();
    void pagesKeepTheirLayout();
    void picturesAreDrawnSmoothly();

private:
    QImage showPage(int page);

    services::FakeDesktop *m_desktop = nullptr;
    WizardWindow *m_frm = nullptr;
};

void TestHighDpi::initTestCase()
{
    ui::installFontSubstitutes();
    m_desktop = new services::FakeDesktop;
    m_frm = new WizardWindow;
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frm, patience::kHangMs));
    QCOMPARE(m_frm->devicePixelRatioF(), 2.0);
}

void TestHighDpi::cleanupTestCase()
{
    delete m_frm;
    delete m_desktop;
}

// Brings the page forward and returns how it looks on the doubled screen.
QImage TestHighDpi::showPage(int page)
{
    auto *pages =
        qobject_cast<QStackedWidget *>(wizardcontrols::fraSteps(m_frm, page)->parentWidget());
    pages->setCurrentWidget(wizardcontrols::fraSteps(m_frm, page));
    QApplication::processEvents();
    return wizardcontrols::fraSteps(m_frm, page)->grab().toImage();
}

void TestHighDpi::pagesKeepTheirLayout_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < content::kPageCount; ++page)
        QTest::addRow("page %d", page) << page;
}

// Every control stands where it stands at normal size, and the page drawn at double size
// looks like the page drawn at normal size, only finer: no text moved, wrapped differently
// or cut off.
void TestHighDpi::pagesKeepTheirLayout()
{
    QFETCH(int, page);
    const QImage doubled = showPage(page);
    QWidget *frame = wizardcontrols::fraSteps(m_frm, page);
    QCOMPARE(doubled.size(), frame->size() * 2);

    for (const content::Element &e : content::catalogue()) {
        if (e.page != page)
            continue;
        auto *control = frame->findChild<QWidget *>(content::controlName(e));
        QVERIFY2(control, qPrintable(content::controlName(e)));
        if (e.kind != content::Kind::Text) // fitted labels size themselves to their text
            QCOMPARE(control->geometry(), wizardcontrols::placeOf(e, control));
    }

    QImage normal(frame->size(), QImage::Format_ARGB32_Premultiplied);
    normal.setDevicePixelRatio(1);
    normal.fill(Qt::transparent);
    frame->render(&normal);
    const QImage reduced =
        doubled.scaled(frame->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Antialiasing differs at the edges of glyphs and lines; a moved or cut text differs in
    // whole runs of pixels.
    qint64 differing = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb a = normal.pixel(x, y);
            const QRgb b = reduced.pixel(x, y);
            const int d =
                qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            if (d > 3 * 96)
                ++differing;
        }
    }
    const double share = double(differing) / (normal.width() * normal.height());
    QVERIFY2(share < 0.01, qPrintable(QStringLiteral("%1% of the page differs").arg(share * 100)));
}

// Pixel-doubling leaves every 2 x 2 block of the picture one colour; smooth scaling blends
// the edges of its lines.
void TestHighDpi::picturesAreDrawnSmoothly()
{
    int pictures = 0;
    for (int page = 1; page <= content::kLastQuestionPage; ++page) {
        const QImage doubled = showPage(page);
        const QList<ui::PictureBox *> boxes =
            wizardcontrols::fraSteps(m_frm, page)->findChildren<ui::PictureBox *>();
        for (ui::PictureBox *box : boxes) {
            const QRect r(box->pos() * 2, box->size() * 2);
            int blocks = 0;
            int blended = 0;
            for (int y = r.top(); y + 1 <= r.bottom(); y += 2) {
                for (int x = r.left(); x + 1 <= r.right(); x += 2) {
                    const QRgb p = doubled.pixel(x, y);
                    ++blocks;
                    if (doubled.pixel(x + 1, y) != p || doubled.pixel(x, y + 1) != p ||
                        doubled.pixel(x + 1, y + 1) != p)
                        ++blended;
                }
            }
            QVERIFY2(blended * 50 > blocks, qPrintable(box->objectName()));
            ++pictures;
        }
    }
    QVERIFY(pictures > 40);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
