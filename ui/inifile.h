#pragma once

#include <QByteArray>
#include <QString>

// The settings file in the INI format that QSettings reads and writes, handled as bytes so that
// the program can read it and change one key without going through QSettings' own file handling
// (which waits on its lock without limit and replaces whatever the path names).
namespace ui::inifile
{

enum class Found { Missing, String, NotString };

// Looks up section/key in `content` the way QSettings reads the file: escapes, quotes, line
// continuations, "[General]", later definitions over earlier ones, a leading byte-order mark.
// A value QSettings would read as another type (a list, "@Variant(...)") is NotString.
Found value(const QByteArray &content, const QString &section, const QString &key, QString *text);

// `content` with section/key set to `text` and every other line kept as it stands. The key's old
// definitions go; the new one is put under the first header of the section, or in a new section
// at the end. A leading byte-order mark is dropped, as QSettings would.
QByteArray withValue(const QByteArray &content, const QString &section, const QString &key,
                     const QString &text);

} // namespace ui::inifile
