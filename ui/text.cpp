#include "ui/text.h"

#include <QLineEdit>

#include <algorithm>

namespace ui
{

namespace
{
// What breaks a line in a text document as much as CR and LF do: line and paragraph
// separators, and the two characters Qt's documents mark a frame's beginning and end with,
// which a cursor's insertText() takes as paragraph breaks.
bool breaksLine(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return c == QChar(0xfdd0) || c == QChar(0xfdd1);
    }
}

// singleLine(), also telling where the character at `from` in `text` ends up.
QString singleLine(const QString &text, qsizetype from, qsizetype *to)
{
    QString line;
    line.reserve(text.size());
    bool inRun = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == from && to)
            *to = line.size();
        const QChar c = text.at(i);
        if (breaksLine(c)) {
            if (!inRun)
                line += u' ';
            inRun = true;
        } else {
            line += c;
            inRun = false;
        }
    }
    if (from >= text.size() && to)
        *to = line.size();
    return line;
}
} // namespace

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QString singleLine(const QString &text)
{
    return singleLine(text, -1, nullptr);
}

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    if (std::none_of(input.cbegin(), input.cend(), breaksLine))
        return Acceptable;
    qsizetype caret = pos;
    input = singleLine(input, pos, &caret);
    pos = static_cast<int>(caret);
    return Acceptable;
}

void makeSingleLine(QLineEdit *box)
{
    box->setValidator(new SingleLineValidator(box));
}

} // namespace ui
