#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <span>

// Which picture goes with what was chosen: the option's own picture on the pages that show one
// above or beside each option, and the sun-sign and planet symbols of the finger-and-mount
// pages. Files are names for content::picture().
namespace content
{

// The picture of option `index` of question page `page`; empty when it has none of its own
// (pages 3 to 9, where pictures belong to the whole page, and the options without a picture).
QStringView optionPicture(int page, int index);

// The sun-sign and planet symbols of page `page`, left to right and top to bottom as the page
// shows them; empty on pages without them.
std::span<const QStringView> signPictures(int page);

// What the picture `file` on page `page` shows, for a screen reader, as the screen shows it: an
// option's own picture is named by its option's caption, the others by what they show (a sun
// sign's or planet's symbol, the hand with its fingers and mounts). Empty for a file the page
// does not show.
QString pictureName(int page, QStringView file);

// The Index of the option of page `page` whose caption is `caption`, in English or as the
// screen shows it; -1 when none is.
int optionIndex(int page, QAnyStringView caption);

} // namespace content
