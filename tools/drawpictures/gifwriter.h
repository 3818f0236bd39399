#pragma once

#include <QByteArray>
#include <QImage>

// Qt reads GIF but cannot write it, so giflib writes the one GIF picture.
namespace drawing
{

// The image in at most 256 colours: exact when it has no more, otherwise reduced by giflib's
// median cut, each entry the mean of the colours it stands for.
QImage toIndexed256(const QImage &image);

// A single-frame GIF89a of an indexed image (Format_Indexed8), no transparency. Throws
// std::runtime_error with giflib's message if giflib refuses it.
QByteArray encodeGif(const QImage &indexed);

} // namespace drawing
