#pragma once

#include <QPlainTextEdit>

namespace ui
{

// A multi-line text box. Its text uses CR LF line ends, whichever way a line break was typed,
// pasted or set, and Tab moves the focus on instead of typing a tab.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
};

} // namespace ui
