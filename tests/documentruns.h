#pragma once

#include <QString>
#include <QTextBlock>
#include <QTextDocument>

// A document written out as its paragraphs and the runs of text in them, with how each run
// looks: what a copy of a formatted document is compared by.
namespace documentruns
{

using namespace Qt::StringLiterals;

// A character that would not survive a text file as itself, written as its code.
inline QString visible(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\r' ||
            c == u'\t' || c == QChar::ObjectReplacementCharacter || c == QChar::Nbsp)
            out += u"\\u%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out;
}

// Each run of text on a line of its own: its paragraph, how it looks, then the text.
inline QString runs(const QTextDocument &document)
{
    QString out;
    int paragraph = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next(), ++paragraph) {
        out += u"¶%1 align=%2 bottom=%3\n"_s.arg(paragraph)
                   .arg(int(b.blockFormat().alignment()))
                   .arg(b.blockFormat().bottomMargin());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            const QString colour = c.hasProperty(QTextFormat::ForegroundBrush)
                                       ? c.foreground().color().name()
                                       : u"-"_s;
            const QString families = c.hasProperty(QTextFormat::FontFamilies)
                                         ? c.fontFamilies().toStringList().join(u',')
                                         : u"-"_s;
            const QString image = c.isImageFormat() ? c.toImageFormat().name() : QString();
            out += u"  w=%1 pt=%2 colour=%3 font=%4%5 |%6|\n"_s.arg(c.fontWeight())
                       .arg(c.fontPointSize())
                       .arg(colour, families, image.isEmpty() ? QString() : u" image="_s + image,
                            visible(f.text()));
        }
    }
    return out;
}

} // namespace documentruns
