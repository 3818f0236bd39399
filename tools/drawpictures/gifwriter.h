#pragma once

#include <QByteArray>
#include <QImage>

// Qt reads GIF but cannot write it, so the one GIF picture is written here.
namespace drawing
{

// The image in at most 256 colours: exact when it has no more, otherwise reduced by median cut
// (each colour box split at its median along its widest channel) and mapped to the nearest.
QImage toIndexed256(const QImage &image);

// A single-frame GIF89a of an indexed image (Format_Indexed8), LZW-compressed, no transparency.
QByteArray encodeGif(const QImage &indexed);

} // namespace drawing
