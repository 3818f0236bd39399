/*
 * Reduces a picture to at most 256 colours and encodes it as a GIF held in memory. toIndexed256
 * makes the pixels opaque RGB32 and then tries exactPalette. With 256 colours or fewer,
 * indexExactly maps each pixel to its own entry. With more, quantize uses giflib's median cut and
 * then corrects the palette. encodeGif takes the resulting Format_Indexed8 image, writes one
 * screen, one image and its lines through appendTo into a QByteArray, and turns giflib's failures
 * into std::runtime_error.
 */
#include "gifwriter.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <gif_lib.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace drawing
{

namespace
{

constexpr int kTableSize = 256;

// The message joins the step that failed with giflib's text for the error code, or "unknown error"
// when giflib has none.
[[noreturn]] void giflibFailed(const char *what, int error)
{
    const char *reason = GifErrorString(error);
    throw std::runtime_error(std::string("giflib: ") + what + ": " +
                             (reason ? reason : "unknown error"));
}

// Output callback for EGifOpen: UserData is the QByteArray from encodeGif, and returning length
// reports every byte as written.
int appendTo(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

// Closes the file if it is still open when an error leaves encodeGif.
struct GifCloser {
    // The error code is dropped, since a close during unwinding has nowhere to report it.
    void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};

struct MapFreer {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

// The pixels' colours, opaque, each once and in order, or nothing past 256 of them.
std::optional<QList<QRgb>> exactPalette(const QImage &rgb)
{
    QList<QRgb> colours;
    QHash<QRgb, int> seen;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced to full, so colours that differ only in alpha count as one;
            // indexExactly applies the same mask when it looks them up.
            const QRgb c = line[x] | 0xff000000u;
            if (seen.contains(c))
                continue;
            // The limit is checked only when a colour is new, so exactly 256 distinct colours
            // still pass and the 257th gives nullopt.
            if (colours.size() == kTableSize)
                return std::nullopt;
            // Only the keys matter; the hash serves as a set.
            seen.insert(c, 0);
            colours.append(c);
        }
    }
    // Sorted so that the same picture always gives the same palette.
    std::sort(colours.begin(), colours.end());
    return colours;
}

QImage indexExactly(const QImage &rgb, const QList<QRgb> &palette)
{
    // Every masked pixel colour is a key here, because the palette came from the same pixels.
    QHash<QRgb, int> index;
    for (int i = 0; i < palette.size(); ++i)
        index.insert(palette[i], i);
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = uchar(index.value(line[x] | 0xff000000u));
    }
    return out;
}

QImage quantize(const QImage &rgb)
{
    // Counted in size_t so that width × height cannot overflow int.
    const size_t n = size_t(rgb.width()) * size_t(rgb.height());
    std::vector<GifByteType> red(n), green(n), blue(n), indices(n);
    size_t i = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x, ++i) {
            red[i] = GifByteType(qRed(line[x]));
            green[i] = GifByteType(qGreen(line[x]));
            blue[i] = GifByteType(qBlue(line[x]));
        }
    }
    // In and out: giflib may lower size to the number of entries it actually fills.
    int size = kTableSize;
    GifColorType map[kTableSize] = {};
    if (GifQuantizeBuffer(unsigned(rgb.width()), unsigned(rgb.height()), &size, red.data(),
                          green.data(), blue.data(), indices.data(), map) != GIF_OK)
        throw std::runtime_error("giflib cannot reduce the picture to 256 colours");

    // giflib cuts at 5 bits a primary and gives each box the lowest 8-bit value of its cells, so
    // every colour comes out a little darker (white as 248). Each entry becomes the mean of the
    // colours its pixels really have.
    std::vector<qint64> sums(size_t(size) * 4, 0);
    for (size_t p = 0; p < n; ++p) {
        // Four slots per entry: red, green and blue sums, then the pixel count.
        qint64 *s = &sums[size_t(indices[p]) * 4];
        s[0] += red[p];
        s[1] += green[p];
        s[2] += blue[p];
        ++s[3];
    }
    QList<QRgb> palette;
    for (int c = 0; c < size; ++c) {
        const qint64 *s = &sums[size_t(c) * 4];
        const qint64 count = s[3];
        // An unused entry keeps giflib's colour, and the others take the rounded mean: two pixels
        // with red 255 sum to 510, and (510 + 1) / 2 gives 255.
        palette.append(count == 0
                           ? qRgb(map[c].Red, map[c].Green, map[c].Blue)
                           : qRgb(int((s[0] + count / 2) / count), int((s[1] + count / 2) / count),
                                  int((s[2] + count / 2) / count)));
    }
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y)
        std::copy_n(indices.data() + size_t(y) * size_t(rgb.width()), rgb.width(), out.scanLine(y));
    return out;
}

} // namespace

QImage toIndexed256(const QImage &image)
{
    // RGB32 lets every scan line be read as an array of QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const std::optional<QList<QRgb>> palette = exactPalette(rgb);
    return palette ? indexExactly(rgb, *palette) : quantize(rgb);
}

QByteArray encodeGif(const QImage &indexed)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    QByteArray out;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, appendTo, &error));
    if (!gif)
        giflibFailed("cannot start the file", error);
    // true selects the GIF89a header.
    EGifSetGifVersion(gif.get(), true);

    // A full table of 256 entries, so that every index an 8-bit image holds is in it.
    const QList<QRgb> table = indexed.colorTable();
    // Zero-initialised, so entries past a shorter table stay black, and a longer table is cut at
    // 256.
    GifColorType colours[kTableSize] = {};
    for (int i = 0; i < std::min<int>(int(table.size()), kTableSize); ++i)
        colours[i] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                      GifByteType(qBlue(table[i]))};
    const std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(kTableSize, colours));
    if (!map)
        throw std::runtime_error("giflib: cannot make the colour table");

    // 8 bits of colour resolution, background index 0, and the full table as the global map.
    if (EGifPutScreenDesc(gif.get(), indexed.width(), indexed.height(), 8, 0, map.get()) ==
        GIF_ERROR)
        giflibFailed("cannot write the screen", gif->Error);
    // Not interlaced, and with no local map, so the global table applies.
    if (EGifPutImageDesc(gif.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) ==
        GIF_ERROR)
        giflibFailed("cannot write the image", gif->Error);
    // giflib masks the line in place, so it gets a copy.
    std::vector<GifPixelType> line(size_t(indexed.width()));
    for (int y = 0; y < indexed.height(); ++y) {
        std::copy_n(indexed.constScanLine(y), indexed.width(), line.data());
        if (EGifPutLine(gif.get(), line.data(), indexed.width()) == GIF_ERROR)
            giflibFailed("cannot write a line", gif->Error);
    }
    // Released first so that GifCloser does not close the file a second time.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR)
        giflibFailed("cannot finish the file", error);
    return out;
}

} // namespace drawing
