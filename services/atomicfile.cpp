#include "services/atomicfile.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace services
{

AtomicFile::AtomicFile(const QString &path) : m_file(path) {}

// Not committed: QSaveFile removes the temporary file.
AtomicFile::~AtomicFile() = default;

bool AtomicFile::open()
{
    // Unbuffered, so that every write reaches the file system here, where it is checked, and
    // none is left for a flush whose failure commit() would not see.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setErrorString(m_file.errorString());
        return false;
    }
    m_failed = false;
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool AtomicFile::fail(const QString &reason)
{
    if (!m_failed)
        setErrorString(reason);
    m_failed = true;
    return false;
}

qint64 AtomicFile::readData(char *, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (m_failed)
        return -1;
    // A write the file system cuts short (the disk filling up) is followed by one that says why.
    for (qint64 done = 0; done < size;) {
        const qint64 written = m_file.write(data + done, size - done);
        if (written <= 0) {
            fail(m_file.errorString());
            return -1;
        }
        done += written;
    }
    return size;
}

bool AtomicFile::commit()
{
    if (!isOpen())
        return false;
    QIODevice::close();
    if (!m_failed && (!m_file.flush() || m_file.error() != QFileDevice::NoError))
        fail(m_file.errorString());
#ifdef Q_OS_UNIX
    // Some file systems (delayed allocation, network) only report a full disk when the data
    // goes to it; one that cannot sync at all (EINVAL) has nothing to report.
    if (!m_failed && ::fsync(m_file.handle()) != 0 && errno != EINVAL)
        fail(qt_error_string(errno));
#endif
    if (m_failed) {
        m_file.cancelWriting();
        m_file.commit(); // removes the temporary file
        return false;
    }
    if (!m_file.commit())
        return fail(m_file.errorString());
    return true;
}

} // namespace services
