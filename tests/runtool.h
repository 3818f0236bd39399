#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// The tools are the build machine's own: a test built for Windows runs under Wine, where a tool
// it starts never reports its end or its output, and skips the checks that read its files back
// with them.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_BUILD_TOOLS()                                                                 \
    QSKIP("it reads its files back with the build machine's tools, which Windows cannot start")
#else
#define SKIP_WITHOUT_BUILD_TOOLS() static_cast<void>(0)
#endif

// Runs a tool the test command installs (pdftotext, pdfimages, unzip) and gives its standard
// output; empty, and a failed check, when the tool is missing or fails.
inline QByteArray runTool(const QString &program, const QStringList &arguments)
{
    using namespace Qt::Literals::StringLiterals;
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        QTest::qFail(qPrintable(program + u" is missing: ./dev.sh test installs it"_s), __FILE__,
                     __LINE__);
        return {};
    }
    QProcess p;
    p.start(found, arguments);
    if (!p.waitForFinished(patience::kHangMs) || p.exitCode() != 0) {
        QTest::qFail(
            qPrintable(program + u" failed: "_s + QString::fromUtf8(p.readAllStandardError())),
            __FILE__, __LINE__);
        return {};
    }
    return p.readAllStandardOutput();
}
