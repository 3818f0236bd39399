#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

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
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        QTest::qFail(
            qPrintable(program + u" failed: "_s + QString::fromUtf8(p.readAllStandardError())),
            __FILE__, __LINE__);
        return {};
    }
    return p.readAllStandardOutput();
}
