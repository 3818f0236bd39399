#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace ui
{

// Removes leading and trailing spaces only, as the program trims what is typed into its text
// boxes; spaces inside, tabs and line breaks belong to the value.
QString trimSpaces(const QString &text);

// The text on one line: each run of line breaks (every character a text document breaks a
// line at) and other control characters becomes a single space. Nothing else changes.
QString singleLine(const QString &text);

// Keeps a one-line box on one line whatever is pasted, dropped or set into it.
class SingleLineValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// Makes `box` a one-line box in the sense above.
void makeSingleLine(QLineEdit *box);

} // namespace ui
