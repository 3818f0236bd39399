/*
 * A Desktop for tests that installs itself for its lifetime and removes itself when destroyed. It
 * records every message, opened URL, setting write and lock request, and answers from queued
 * answers and flags that the test sets.
 */
#include "fakedesktop.h"

namespace ui
{

FakeDesktop::FakeDesktop()
{
    setDesktop(this);
}

FakeDesktop::~FakeDesktop()
{
    setDesktop(nullptr);
}

QString FakeDesktop::storeKey(const QString &application, const QString &section,
                              const QString &key)
{
    // Joins the three parts with slashes, so ("app", "sec", "k") is stored under "app/sec/k".
    return application + u'/' + section + u'/' + key;
}

MessageAnswer FakeDesktop::showMessage(QWidget *owner, const QString &caption, const QString &text,
                                       MessageIcon icon, MessageButtons buttons)
{
    messages.append({owner, caption, text, icon, buttons});
    if (!answers.isEmpty())
        return answers.takeFirst();
    // Queued answers are used first, in order; once they run out, a Yes/No question is answered No
    // and any other kind of message Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

bool FakeDesktop::openUrl(const QUrl &url)
{
    if (!browserAvailable)
        return false;
    openedUrls.append(url);
    return true;
}

bool FakeDesktop::readSetting(const QString &application, const QString &section,
                              const QString &key, QString *value)
{
    if (!storeReadable)
        return false;
    *value = store.value(storeKey(application, section, key));
    return true;
}

bool FakeDesktop::writeSetting(const QString &application, const QString &section,
                               const QString &key, const QString &value)
{
    if (!storeWritable)
        return false;
    store.insert(storeKey(application, section, key), value);
    // Counts only the writes that reached the store; a write refused because the store is not
    // writable is not counted.
    ++storeWrites;
    return true;
}

bool FakeDesktop::acquireInstanceLock(const QString &name)
{
    if (lockHeldElsewhere)
        return false;
    locksTaken.append(name);
    return true;
}

} // namespace ui
