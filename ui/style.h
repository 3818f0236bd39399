#pragma once

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QString>

class QLabel;
class QWidget;

// Fonts and plain-text labels of the program's windows.
namespace ui
{

inline QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

struct FontSpec {
    enum Face { Verdana, MsSansSerif };
    Face face = Verdana;
    double points = 8.25;
    bool bold = false;
    bool underline = false;
};

// The two faces the windows are designed with. Where they are not installed, Qt's font
// substitution maps them to DejaVu Sans, whose metrics are close; Devanagari, which neither
// has, comes from Noto Sans Devanagari in both weights, built in (addScriptFaces).
QFont font(const FontSpec &want);
QFont verdana(double points = 8.25, bool bold = false, bool underline = false);
QFont msSansSerif(double points);

// Call once after the QApplication exists, before any window is built.
void installFontSubstitutes();

// Registers the built-in faces that `language`'s script needs and the desktop may lack (Hindi's
// Noto Sans Devanagari, regular and bold), once; nothing for a language written in Latin letters.
void addScriptFaces(QLocale::Language language);

// How far the letters of `text` rise above the top of their line's box: some scripts'
// marks (Devanagari's vowel signs) stand above their font's ascent. 0 where none does.
qreal inkAboveLine(const QString &text, const QFont &font);

// Where such letters would be cut off at a label's top edge, while the texts are translated,
// the label's text starts lower by that much; called again after its alignment changes.
// English as written never does and is not measured.
void makeRoomAbove(QLabel *label);

// Where a label's text, wrapped in its width, needs more height than its box, the box grows
// downwards by the difference, which is returned (0 when it fits).
int growToText(QLabel *label);

// Names a label and gives it its font, its colour on a transparent background, and room above
// for translated texts: what every label of the windows starts with.
void dressLabel(QLabel *l, const char *name, const QFont &font, const QColor &colour);

// A plain-text label on a transparent background, named `name`, in the given font and colour.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font,
              const QColor &colour);

// A label shows "&" only through its buddy mnemonic; a caption's "&&" is one "&" and a
// lone "&" marks an access key the label itself cannot have, so it is dropped.
QString labelText(const QString &caption);

} // namespace ui
