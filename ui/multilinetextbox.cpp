#include "ui/multilinetextbox.h"

#include <QTextBlock>

namespace ui
{

namespace
{
constexpr QLatin1StringView kLineEnd("\r\n");
}

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

// Read block by block: toPlainText() would turn no-break spaces into plain ones.
QString MultiLineTextBox::text() const
{
    QString out;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin())
            out += kLineEnd;
        out += block.text();
    }
    // Shift+Enter breaks a line inside a block; it is a typed line break all the same.
    out.replace(QChar::LineSeparator, kLineEnd);
    return out;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString plain = text;
    plain.replace(kLineEnd, QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}

} // namespace ui
