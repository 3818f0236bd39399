// Hindi's faces are the program's own: on a desktop without Debian's Noto fonts (this test runs
// with fontconfig told to leave them out), a Hindi start draws Devanagari in Noto Sans
// Devanagari, bold where the text is bold, and an English start registers no face at all.
#include "shell/language.h"
#include "ui/style.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kDevanagari = u"Noto Sans Devanagari"_s;
} // namespace

class TestScriptFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void englishAddsNoFace();
    void hindiDrawnInBuiltInFaces_data();
    void hindiDrawnInBuiltInFaces();
};

void TestScriptFaces::initTestCase()
{
    ui::installFontSubstitutes();
    QVERIFY2(!QFontDatabase::families().contains(kDevanagari),
             "fontconfig still lists Noto Sans Devanagari: the test's font configuration is not "
             "in use");
}

void TestScriptFaces::englishAddsNoFace()
{
    QVERIFY(shell::useLanguage(u"en"_s));
    QVERIFY(!QFontDatabase::families().contains(kDevanagari));
}

void TestScriptFaces::hindiDrawnInBuiltInFaces_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("Verdana") << ui::verdana(9.75);
    QTest::newRow("Verdana bold") << ui::verdana(12, true);
    QTest::newRow("MS Sans Serif") << ui::msSansSerif(8.25);
}

void TestScriptFaces::hindiDrawnInBuiltInFaces()
{
    QFETCH(QFont, font);
    QVERIFY(shell::useLanguage(u"hi"_s));
    QVERIFY(QFontDatabase::families().contains(kDevanagari));
    QTextLayout layout(u"\u0939\u093E\u0925 \u0915\u094D\u0937 Jupiter"_s, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    qsizetype devanagariGlyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        QVERIFY(!run.glyphIndexes().contains(0u));
        if (run.rawFont().familyName().compare(kDevanagari, Qt::CaseInsensitive) == 0) {
            devanagariGlyphs += run.glyphIndexes().size();
            QCOMPARE(run.rawFont().styleName().contains(u"Bold"_s), font.bold());
        }
    }
    QVERIFY(devanagariGlyphs > 0);
}

QTEST_MAIN(TestScriptFaces)
#include "tst_scriptfaces.moc"
