#pragma once

#include <QIODevice>
#include <QSaveFile>

// QSaveFile renames its temporary file over the old one even when the last writes failed in the
// flush inside commit(), and a short write goes unnoticed: a full disk left a truncated file in
// place of a good one. Every kept file is written through this instead. Pinned by
// tst_keepreading fullDiskKeepsTheOldFile.
namespace services
{

// A file written whole or not at all. Writes go to a temporary file beside `path`; commit()
// puts it in place only when every write, the flush to disk and the rename succeeded, and
// otherwise removes it and leaves whatever was at `path` as it was. It can be handed to writers
// that never look at a write's result (QPdfWriter): the first failed write is remembered, and
// the ones after it fail at once.
class AtomicFile final : public QIODevice
{
public:
    explicit AtomicFile(const QString &path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Opens the temporary file for writing; on failure errorString() says why.
    bool open();
    // Puts the file in place. False when anything failed since open(): errorString() gives the
    // system's reason, and nothing at the path has changed.
    bool commit();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(const QString &reason);

    QSaveFile m_file;
    bool m_failed = false;
};

} // namespace services
