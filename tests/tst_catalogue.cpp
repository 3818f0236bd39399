#include "content/catalogue.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using content::Element;
using content::Kind;

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void textsAsKept();
    void questionPages_data();
    void questionPages();
    void pictureFiles_data();
    void pictureFiles();
    void everyControlNamedOnceAndInsideItsPage();
    void oneButtonPerPage();
};

namespace
{
const Element *find(const QString &name)
{
    for (const Element &e : content::catalogue()) {
        if (content::controlName(e) == name)
            return &e;
    }
    return nullptr;
}
} // namespace

// Every text of the pages, in the order of the rows, against the copy kept in
// tests/golden/en/catalogue.txt: a wording is changed in content/catalogue.cpp alone, and the
// copy rewritten with `CHIROVEL_WRITE_GOLDEN=1 ctest -L golden`. One line per page title and
// per row: the page, "title" or the control's name, then its English text in quotes, with a
// backslash, CR and LF escaped, so that blanks at the end and empty texts show.
void TestCatalogue::textsAsKept()
{
    const auto quoted = [](QUtf8StringView text) {
        QString escaped = text.toString();
        escaped.replace(u'\\', u"\\\\"_s).replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
        return u'"' + escaped + u'"';
    };
    QStringList made;
    for (int page = 0; page < content::kPageCount; ++page) {
        made << u"%1 title %2"_s.arg(page).arg(quoted(content::pageTitle(page)));
        for (const Element &e : content::catalogue()) {
            if (e.page == page)
                made << u"%1 %2 %3"_s.arg(page).arg(content::controlName(e), quoted(e.text));
        }
    }
    const QString text = made.join(u'\n') + u'\n';

    QFile kept(QStringLiteral(CHIROVEL_GOLDEN_DIR "/en/catalogue.txt"));
    if (qEnvironmentVariableIntValue("CHIROVEL_WRITE_GOLDEN") == 1) {
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write(text.toUtf8());
        return;
    }
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
    const QString expected = QString::fromUtf8(kept.readAll());
    if (text != expected) {
        const QStringList a = text.split(u'\n'), b = expected.split(u'\n');
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            QCOMPARE(a.at(i), b.at(i));
        QCOMPARE(a.size(), b.size());
    }
}

// Display order is the order of the rows, which runs top to bottom and left to right.
void TestCatalogue::questionPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("displayOrder");
    QTest::addColumn<int>("selectedAtStart");
    QTest::addColumn<int>("pictures");
    QTest::newRow("1") << 1 << QList<int>{0, 1} << 0 << 2;
    QTest::newRow("2") << 2 << QList<int>{0, 1} << 0 << 2;
    QTest::newRow("3") << 3 << QList<int>{1, 2, 0} << 1 << 3;
    QTest::newRow("4") << 4 << QList<int>{0, 1, 2, 3, 4} << 0 << 3;
    QTest::newRow("5 no large picture") << 5 << QList<int>{1, 0} << 1 << 2;
    QTest::newRow("6") << 6 << QList<int>{0, 1, 2, 3, 4} << 0 << 4;
    QTest::newRow("7 two signs, no planet") << 7 << QList<int>{0, 1, 2} << 0 << 2;
    QTest::newRow("8 two columns") << 8 << QList<int>{0, 2, 1, 3} << 0 << 4;
    QTest::newRow("9") << 9 << QList<int>{0, 1} << 0 << 3;
    QTest::newRow("10") << 10 << QList<int>{0, 1, 2, 3} << 0 << 4;
    QTest::newRow("11") << 11 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 0 << 8;
    QTest::newRow("12") << 12 << QList<int>{0, 1, 2, 3, 4, 5} << 0 << 5;
    QTest::newRow("13") << 13 << QList<int>{0, 1, 2, 3, 4, 5, 6} << 0 << 6;
}

void TestCatalogue::questionPages()
{
    QFETCH(int, page);
    QFETCH(QList<int>, displayOrder);
    QFETCH(int, selectedAtStart);
    QFETCH(int, pictures);

    QList<int> order;
    QList<int> selected;
    QList<QPair<double, double>> places;
    int pictureCount = 0;
    for (const Element &e : content::catalogue()) {
        if (e.page != page)
            continue;
        if (e.kind == Kind::Picture)
            ++pictureCount;
        if (e.kind != Kind::Option)
            continue;
        QCOMPARE(e.array.toString(), QStringLiteral("opt%1").arg(page));
        order << e.index;
        places << qMakePair(e.rect.top, e.rect.left);
        if (e.selectedAtStart)
            selected << e.index;
    }
    QCOMPARE(order, displayOrder);
    QCOMPARE(content::optionCount(page), displayOrder.size());
    QCOMPARE(selected, QList<int>{selectedAtStart});
    QCOMPARE(pictureCount, pictures);
    // The rows' order is the order of their places on the page.
    QVERIFY(std::is_sorted(places.cbegin(), places.cend()));
}

void TestCatalogue::pictureFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("square hand") << "Picture1(0)"
                                 << "Picture1-0.jpg";
    QTest::newRow("short finger") << "Picture1(3)"
                                  << "Picture1-3.jpg";
    QTest::newRow("Sagittarius") << "picShape(0)"
                                 << "picShape-0.jpg";
    QTest::newRow("lower mount of Mars") << "picShape(45)"
                                         << "picShape-45.jpg";
    QTest::newRow("loops, the one GIF") << "picShape(21)"
                                        << "picShape-21.gif";
    QTest::newRow("diagram on page 3") << "picShape(22)"
                                       << "hand-diagram.jpg";
    QTest::newRow("diagram on page 4") << "picShape(23)"
                                       << "hand-diagram.jpg";
    QTest::newRow("diagram on page 6") << "Picture1(4)"
                                       << "hand-diagram.jpg";
    QTest::newRow("diagram on page 9") << "picShape(17)"
                                       << "hand-diagram.jpg";
    QTest::newRow("island on the Mercury Line") << "picShape(42)"
                                                << "picShape-42.jpg";
}

void TestCatalogue::pictureFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const Element *e = find(name);
    QVERIFY2(e, qPrintable(name));
    QCOMPARE(e->kind, Kind::Picture);
    QCOMPARE(e->picture.toString(), file);
}

void TestCatalogue::everyControlNamedOnceAndInsideItsPage()
{
    QSet<QString> names;
    for (const Element &e : content::catalogue()) {
        const QString name = content::controlName(e);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QVERIFY2(e.page >= 0 && e.page < content::kPageCount, qPrintable(name));
        QVERIFY2(e.rect.left >= 0 && e.rect.top >= 0 &&
                     e.rect.left + e.rect.width <= content::kPageRect.width &&
                     e.rect.top + e.rect.height <= content::kPageRect.height,
                 qPrintable(name));
        QCOMPARE(e.picture.isEmpty(), e.kind != Kind::Picture);
    }
}

// Each page but the last has its own Next button; the last has Start Again instead.
void TestCatalogue::oneButtonPerPage()
{
    for (int page = 0; page < content::kPageCount; ++page) {
        QStringList buttons;
        for (const Element &e : content::catalogue()) {
            if (e.page == page && e.kind == Kind::Button)
                buttons << content::controlName(e);
        }
        const QString expected = page == content::kReportPage
                                     ? QStringLiteral("cmdBack")
                                     : QStringLiteral("cmdNext(%1)").arg(page);
        QCOMPARE(buttons, QStringList{expected});
    }
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
