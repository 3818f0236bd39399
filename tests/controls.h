#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QtGlobal>

// A window's control found by its object name, which is the control's name in the program's
// design ("cmdClose", "lblURL"). A missing one ends the run: every check on it would fail.
template <typename T> T *control(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1StringView(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}
