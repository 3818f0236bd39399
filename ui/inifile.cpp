/*
 * Reads one key from, or rewrites one key in, a settings file held as raw bytes in the format
 * QSettings uses. nextLine cuts the content into logical lines, and forEachLine walks them while
 * following section headers through sectionName. Both value and withValue match a line by
 * unescaping its key and comparing the full section/key path. value decodes each match with
 * unescapedValue and stringFromStored and keeps the last one. withValue collects the byte ranges
 * of every match, copies everything else, and writes one entry built by escapedKey and
 * escapedValue under the section's first header or in a section appended at the end.
 */
#include "ui/inifile.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>

namespace ui::inifile
{

namespace
{

// Blanks skipped before a logical line starts, line ends among them, so empty lines never form a
// line.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The only bytes nextLine has to look at; every other byte simply extends the line.
bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line as QSettings splits the file: a quoted part or an escaped line end carries
// it over several physical lines, ';' at its start makes it a comment, ';' after it ends it.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;     // one past its last byte
    qsizetype equals = -1; // the '=' that ends the key, or -1
};

// Reads the next logical line from pos into line and leaves pos at the byte that ended it. For
// "a=1 ;x\nb=2" the first call gives start 0, equals 1 and end 4, stopping at the ';'. The next
// call starts on that ';', takes it as a comment running to the line end, and gives "b=2".
bool nextLine(QByteArrayView data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    // The same Line is reused across calls, so the '=' position of the previous line must not
    // survive.
    line.equals = -1;
    line.start = pos;
    while (line.start < size && isSpace(data[line.start]))
        ++line.start;

    qsizetype i = line.start;
    while (i < size) {
        char ch = data[i];
        if (!isSpecial(ch)) {
            ++i;
            continue;
        }
        ++i;
        if (ch == '=') {
            // Only the first unquoted '=' splits key from value; later ones belong to the value.
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                // The line end stays out of the line; stepping back leaves it for the next call's
                // blank skipping. Inside quotes a line end carries the line on instead.
                --i;
                break;
            }
        } else if (ch == '\\') {
            // The escaped byte is passed over, so an escaped quote, ';' or '=' has no effect here,
            // and an escaped line end (with its CR LF or LF CR partner) carries the line on.
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            // A ';' first on the line is a comment: the rest of its physical line and the blanks
            // after it are skipped and the line restarts there, so one call may pass several
            // comment lines.
            if (i == line.start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isSpace(data[i]))
                    ++i;
                line.start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.end = i;
    // False only when nothing but blanks and comments is left, which ends forEachLine.
    return line.end > line.start;
}

// "\" stands for "/", "%XX" and "%UXXXX" for any character.
QString unescapedKey(QByteArrayView key)
{
    // Decoded to text first, so the escapes are read over characters; for instance a\b%41 becomes
    // a/bA.
    const QString decoded = QString::fromUtf8(key);
    QString result;
    result.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A '%' as the last character has nothing to decode and is kept as it stands.
        if (ch != u'%' || i == decoded.size() - 1) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded[first] == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // With too few characters left, or no hex number there, the '%' is kept literally and what
        // follows is read as plain text.
        const ushort code = first + digits > decoded.size()
                                ? 0
                                : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QByteArray escapedKey(const QString &key)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray result;
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == u'/') {
            result += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                   (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' || ch == u'.') {
            result += char(ch);
        } else if (ch <= 0xff) {
            result += '%';
            result += hex[ch / 16];
            result += hex[ch % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hex[(ch >> shift) & 0xf];
        }
    }
    return result;
}

// Blanks at or before limit are kept, since they came from quotes or escapes or stand before them.
void chopTrailingSpaces(QString &text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text[n - 1] == u' ' || text[n - 1] == u'\t'))
        --n;
    text.truncate(n);
}

// The text of a value; false when it is a list ("a, b").
bool unescapedValue(QByteArrayView str, QString &result)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype size = str.size();

    const auto skipSpaces = [&] {
        while (i < size && (str[i] == ' ' || str[i] == '\t'))
            ++i;
    };
    const auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    const auto hexValue = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };

    skipSpaces();
    // The decoded text is appended to result; chopLimit marks how much of it may not be trimmed,
    // and it moves past each escape, closing quote and list item start.
    qsizetype chopLimit = result.size();
    while (i < size) {
        const char ch = str[i];
        if (ch == '\\') {
            // What an escape gives is never trimmed, nor the blanks before it.
            chopLimit = result.size();
            // A backslash as the last byte yields nothing.
            if (++i >= size)
                break;
            const char esc = str[i++];
            const auto simple = std::find_if(std::begin(escapes), std::end(escapes),
                                             [esc](const char(&e)[2]) { return e[0] == esc; });
            if (simple != std::end(escapes)) {
                result += QLatin1Char((*simple)[1]);
            } else if (esc == 'x') {
                // A hex escape takes every hex digit that follows, so \x41 gives 'A'. More than
                // four digits keep only the low 16 bits, and \x without digits yields nothing.
                if (i < size && isHex(str[i])) {
                    char16_t code = 0;
                    while (i < size && isHex(str[i]))
                        code = char16_t((code << 4) + hexValue(str[i++]));
                    result += QChar(code);
                }
            } else if (esc >= '0' && esc <= '7') {
                // Octal likewise runs over all octal digits after the first, so \101 gives 'A'.
                char16_t code = char16_t(esc - '0');
                while (i < size && str[i] >= '0' && str[i] <= '7')
                    code = char16_t((code << 3) + (str[i++] - '0'));
                result += QChar(code);
            } else if (esc == '\n' || esc == '\r') {
                if (i < size && (str[i] == '\n' || str[i] == '\r') && str[i] != esc)
                    ++i;
            } // any other escaped character is dropped
            chopLimit = result.size();
        } else if (ch == '"') {
            // Text between quotes is kept with its blanks, and once any quote is seen the end of
            // the value is not trimmed either. After a closing quote, the blanks before whatever
            // follows are skipped.
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = result.size();
            }
        } else if (ch == ',' && !inQuotes) {
            // Only whether it is a list matters here, not its items.
            isList = true;
            if (!quoted)
                chopTrailingSpaces(result, chopLimit);
            result.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            // A plain run goes up to the next backslash, quote or comma and is decoded as UTF-8 in
            // one piece. Inside quotes, a comma is taken into such a run instead of starting a new
            // item.
            qsizetype j = i + 1;
            while (j < size && str[j] != '\\' && str[j] != '"' && str[j] != ',')
                ++j;
            result += fromUtf8(str.sliced(i, j - i));
            i = j;
        }
    }
    // For an unquoted value such as "  abc  ", the leading blanks were skipped at the start and
    // the trailing ones go here, leaving "abc".
    if (!quoted)
        chopTrailingSpaces(result, chopLimit);
    return !isList;
}

// A stored text as QSettings turns it into a value: "@@" stands for "@", and "@Type(...)" for a
// value of another type.
Found stringFromStored(const QString &stored, QString *text)
{
    // Any other text starting with '@', including an unknown type, is taken as the text it is.
    if (stored.startsWith(u'@')) {
        if (stored.startsWith(u"@@")) {
            *text = stored.sliced(1);
            return Found::String;
        }
        if (stored.endsWith(u')')) {
            if (stored.startsWith(u"@String(")) {
                *text = stored.sliced(8).chopped(1);
                return Found::String;
            }
            // "@Invalid()" stands for no value at all, so it counts as missing.
            if (stored == u"@Invalid()")
                return Found::Missing;
            for (const char16_t *type :
                 {u"@ByteArray(", u"@Variant(", u"@DateTime(", u"@Rect(", u"@Size(", u"@Point("}) {
                if (stored.startsWith(QStringView(type)))
                    return Found::NotString;
            }
        }
    }
    *text = stored;
    return Found::String;
}

// The reverse of unescapedValue and stringFromStored. A leading '@' is doubled so it is not read
// as a type, and control characters, quotes and backslashes are escaped. The value is quoted when
// it holds ';', ',' or '=', or starts or ends with a blank, so a, b is written inside quotes and
// reads back as one text, not a list.
QByteArray escapedValue(const QString &value)
{
    QString text = value;
    if (text.startsWith(u'@'))
        text.prepend(u'@');
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        // A hex escape runs on over every hex digit after it, an octal one over octal digits.
        if (escapeNextIfDigit && ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') ||
                                  (ch >= u'A' && ch <= u'F'))) {
            // The flag stays set after such a digit, so a run of digits is escaped one by one: a
            // NUL followed by 12 is written as \0\x31\x32.
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case u'\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            result += "\\a";
            break;
        case u'\b':
            result += "\\b";
            break;
        case u'\f':
            result += "\\f";
            break;
        case u'\n':
            result += "\\n";
            break;
        case u'\r':
            result += "\\r";
            break;
        case u'\t':
            result += "\\t";
            break;
        case u'\v':
            result += "\\v";
            break;
        case u'"':
        case u'\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            // Other control characters are written in hex, 0x1 as \x1, which can run on into a
            // following digit just as \0 can.
            if (ch <= 0x1f) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                result += QString(c).toUtf8();
            }
        }
    }
    // Quotes also keep leading and trailing blanks, which the reader would otherwise trim.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result.prepend('"');
        result += '"';
    }
    return result;
}

// Takes the header from after '[' up to the first ']', or to the line end without one, trimmed.
// [General] in any case names the top level, keyed with no section; [%General] names a real
// section called General; any other name is unescaped like a key.
QString sectionName(QByteArrayView header)
{
    qsizetype close = header.indexOf(']');
    const QByteArray name =
        (close == -1 ? header.sliced(1) : header.sliced(1, close - 1)).toByteArray().trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QStringLiteral("General");
    return unescapedKey(name);
}

// Keys of the top level have no prefix, so key a there compares as "a" while section s key a
// compares as "s/a".
QString fullKey(const QString &section, const QString &key)
{
    return section.isEmpty() ? key : section + u'/' + key;
}

qsizetype bomSize(const QByteArray &content)
{
    return content.startsWith("\xef\xbb\xbf") ? 3 : 0;
}

// Calls `f(line, section)` for every logical line of the file, headers included.
template <typename F> void forEachLine(const QByteArray &content, F f)
{
    QString section;
    qsizetype pos = bomSize(content);
    Line line;
    while (nextLine(content, pos, line)) {
        // A header switches the section before f is called, so f sees a header together with the
        // section it opens.
        if (content[line.start] == '[')
            section =
                sectionName(QByteArrayView(content).sliced(line.start, line.end - line.start));
        f(line, section);
    }
}

} // namespace

// Every matching definition is handled in file order, and each one overwrites found, so the last
// one decides; a list after a string makes the result NotString. text must not be null.
Found value(const QByteArray &content, const QString &section, const QString &key, QString *text)
{
    const QString wanted = fullKey(section, key);
    Found found = Found::Missing;
    forEachLine(content, [&](const Line &line, const QString &current) {
        // Headers and lines without an unquoted '=' define nothing.
        if (line.equals == -1 || content[line.start] == '[')
            return;
        const QByteArrayView view(content);
        const QString name =
            unescapedKey(view.sliced(line.start, line.equals - line.start).trimmed());
        if (fullKey(current, name) != wanted)
            return;
        QString stored;
        // The value runs from after the '=' to the end of the logical line, continuations and
        // quoted line ends included.
        if (!unescapedValue(view.sliced(line.equals + 1, line.end - line.equals - 1), stored)) {
            found = Found::NotString;
            return;
        }
        found = stringFromStored(stored, text);
    });
    // Only a String result leaves text behind; any other result clears what an earlier match wrote
    // there.
    if (found != Found::String)
        text->clear();
    return found;
}

QByteArray withValue(const QByteArray &content, const QString &section, const QString &key,
                     const QString &text)
{
    const QString wanted = fullKey(section, key);
    // New lines end in CR LF when the file has a CR LF anywhere, else in LF.
    const QByteArray eol = content.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    QList<std::pair<qsizetype, qsizetype>> cut; // byte ranges of the old definitions
    qsizetype header = -1;                      // end of the section's first header line
    forEachLine(content, [&](const Line &line, const QString &current) {
        if (content[line.start] == '[') {
            // Only the first header of a named section counts; the top level never gets one, so a
            // top-level key goes to the front of the file.
            if (header == -1 && current == section && !section.isEmpty())
                header = line.end;
            return;
        }
        if (line.equals == -1)
            return;
        const QString name = unescapedKey(
            QByteArrayView(content).sliced(line.start, line.equals - line.start).trimmed());
        if (fullKey(current, name) != wanted)
            return;
        qsizetype end = line.end; // with its line end, so no blank line is left behind
        if (content.mid(end, 2) == "\r\n")
            end += 2;
        else if (end < content.size() && (content[end] == '\n' || content[end] == '\r'))
            ++end;
        // Ranges are collected in file order, which the copying loop below relies on.
        cut.append({line.start, end});
    });

    const QByteArray entry = escapedKey(key) + '=' + escapedValue(text);
    QByteArray result;
    result.reserve(content.size() + entry.size() + 32);
    // A byte-order mark is dropped: QSettings reads the file behind one but reports it damaged.
    qsizetype from = bomSize(content);
    // Copies the content between from and to and moves from on; from never moves back, so a
    // position already passed copies nothing.
    const auto copyUpTo = [&](qsizetype to) {
        if (to > from)
            result += QByteArrayView(content).sliced(from, to - from);
        from = std::max(from, to);
    };
    const auto insertAfterHeader = [&] {
        // After the header's physical line, so a comment behind it stays with it.
        qsizetype end = header;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        copyUpTo(end);
        if (end < content.size()) {
            // The header's own line end is copied before the entry so the entry gets a line of its
            // own.
            copyUpTo(end + (content.mid(end, 2) == "\r\n" ? 2 : 1));
            result += entry + eol;
        } else {
            result += eol + entry + eol; // the header is the file's last line
        }
    };
    bool inserted = false;
    // Each old definition is skipped by setting from past it. For "[s]\na=1\n" with section s, key
    // a and text 2, the header ends at 3 and the cut is 4 to 8. The entry goes in after "[s]\n",
    // the old line is skipped, and the result is "[s]\na=2\n".
    for (const auto &[start, end] : cut) {
        if (!inserted && header != -1 && header <= start) {
            insertAfterHeader();
            inserted = true;
        }
        copyUpTo(start);
        from = end;
    }
    // No old definition lies after the header, so the entry still goes right below it.
    if (!inserted && header != -1) {
        insertAfterHeader();
        inserted = true;
    }
    copyUpTo(content.size());
    // No header of the section was found: a top-level entry goes first in the file, and a named
    // section is appended.
    if (!inserted) {
        if (section.isEmpty()) {
            // Keys outside every section belong before the first header.
            result.prepend(entry + eol);
        } else {
            // The last line is ended, and a blank line sets the new section apart.
            if (!result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r'))
                result += eol;
            if (!result.isEmpty())
                result += eol;
            // A section named general in any case would read back as the top level, so it is
            // written as %General.
            const QByteArray name = section.compare(u"general", Qt::CaseInsensitive) == 0
                                        ? QByteArray("%General")
                                        : escapedKey(section);
            result += '[' + name + ']' + eol + entry + eol;
        }
    }
    return result;
}

} // namespace ui::inifile
