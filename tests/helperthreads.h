#pragma once

#include <QDir>
#include <QFile>

// How many of Qt's pooled helper threads this process has now (Linux, through /proc; 0
// elsewhere). Qt names them "Thread (pooled)".
inline int helperThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}
