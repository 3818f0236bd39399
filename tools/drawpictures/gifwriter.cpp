#include "gifwriter.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <array>
#include <vector>

namespace drawing
{

namespace
{

struct ColourCount {
    QRgb colour;
    qint64 count;
};

int channel(QRgb c, int ch)
{
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// A box of colours of the median cut.
struct Box {
    std::vector<ColourCount> colours;

    int widestChannel(int *range) const
    {
        int best = 0;
        *range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            auto [lo, hi] = std::minmax_element(
                colours.begin(), colours.end(), [ch](const ColourCount &a, const ColourCount &b) {
                    return channel(a.colour, ch) < channel(b.colour, ch);
                });
            const int r = channel(hi->colour, ch) - channel(lo->colour, ch);
            if (r > *range) {
                *range = r;
                best = ch;
            }
        }
        return best;
    }

    QRgb mean() const
    {
        qint64 n = 0, r = 0, g = 0, b = 0;
        for (const ColourCount &c : colours) {
            n += c.count;
            r += qRed(c.colour) * c.count;
            g += qGreen(c.colour) * c.count;
            b += qBlue(c.colour) * c.count;
        }
        return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
};

QList<QRgb> medianCut(std::vector<ColourCount> colours, int wanted)
{
    std::vector<Box> boxes{Box{std::move(colours)}};
    while (int(boxes.size()) < wanted) {
        // Split the box with the widest spread; a box of one colour cannot be split.
        int pick = -1, pickRange = 0, pickChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            int range = 0;
            const int ch = boxes[i].widestChannel(&range);
            if (range > pickRange) {
                pick = i;
                pickRange = range;
                pickChannel = ch;
            }
        }
        if (pick < 0)
            break;
        std::vector<ColourCount> &c = boxes[pick].colours;
        std::sort(c.begin(), c.end(),
                  [ch = pickChannel](const ColourCount &a, const ColourCount &b) {
                      return channel(a.colour, ch) < channel(b.colour, ch);
                  });
        qint64 total = 0;
        for (const ColourCount &x : c)
            total += x.count;
        // The median by pixel count, keeping at least one colour on each side.
        size_t cut = 1;
        for (qint64 seen = c[0].count; cut < c.size() - 1 && seen * 2 < total; ++cut)
            seen += c[cut].count;
        Box upper{std::vector<ColourCount>(c.begin() + long(cut), c.end())};
        c.erase(c.begin() + long(cut), c.end());
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box &b : boxes)
        palette.append(b.mean());
    return palette;
}

int nearest(const QList<QRgb> &palette, QRgb c)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const long dr = qRed(palette[i]) - qRed(c);
        const long dg = qGreen(palette[i]) - qGreen(c);
        const long db = qBlue(palette[i]) - qBlue(c);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Variable-width codes, least significant bit first, in sub-blocks of up to 255 bytes.
class CodeWriter
{
public:
    explicit CodeWriter(QByteArray &out) : m_out(out) {}

    void write(int code, int bits)
    {
        m_bits |= quint32(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            put(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    void finish()
    {
        if (m_count > 0)
            put(char(m_bits & 0xff));
        flushBlock();
        m_out.append('\0'); // block terminator
    }

private:
    void put(char byte)
    {
        m_block.append(byte);
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

void putWord(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

} // namespace

QImage toIndexed256(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    std::vector<ColourCount> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.push_back({it.key(), it.value()});
    // Sorted so that the same picture always gives the same palette.
    std::sort(colours.begin(), colours.end(),
              [](const ColourCount &a, const ColourCount &b) { return a.colour < b.colour; });

    QList<QRgb> palette;
    if (colours.size() <= 256) {
        for (const ColourCount &c : colours)
            palette.append(c.colour);
    } else {
        palette = medianCut(std::move(colours), 256);
    }

    QHash<QRgb, int> index;
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto it = index.constFind(c);
            if (it == index.constEnd())
                it = index.insert(c, nearest(palette, c));
            dst[x] = uchar(*it);
        }
    }
    return out;
}

QByteArray encodeGif(const QImage &indexed)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    QByteArray out("GIF89a");
    putWord(out, indexed.width());
    putWord(out, indexed.height());
    out.append(char(0xf7)); // a global colour table of 256 entries, 8 bits per primary
    out.append('\0');       // background colour index
    out.append('\0');       // square pixels
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }

    out.append(',');
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, indexed.width());
    putWord(out, indexed.height());
    out.append('\0'); // no local table, not interlaced

    constexpr int minCodeSize = 8;
    constexpr int clearCode = 1 << minCodeSize;
    constexpr int endCode = clearCode + 1;
    constexpr int maxCode = 4095;
    out.append(char(minCodeSize));
    CodeWriter codes(out);

    // The string table as a tree: child[prefix * 256 + byte] is the code of prefix+byte.
    std::vector<quint16> child(size_t(maxCode + 1) * 256, 0);
    int codeSize = minCodeSize + 1;
    int lastCode = endCode; // the highest code in use
    codes.write(clearCode, codeSize);

    int current = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int byte = line[x];
            if (current < 0) {
                current = byte;
                continue;
            }
            const size_t slot = size_t(current) * 256 + size_t(byte);
            if (child[slot]) {
                current = child[slot];
                continue;
            }
            codes.write(current, codeSize);
            child[slot] = quint16(++lastCode);
            if (lastCode >= (1 << codeSize) && codeSize < 12)
                ++codeSize;
            if (lastCode == maxCode) {
                // The table is full: start it afresh.
                codes.write(clearCode, codeSize);
                std::fill(child.begin(), child.end(), quint16(0));
                codeSize = minCodeSize + 1;
                lastCode = endCode;
            }
            current = byte;
        }
    }
    if (current >= 0) {
        codes.write(current, codeSize);
        // A reader adds a string for this last code too, which may widen the codes.
        if (lastCode + 1 >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
    }
    codes.write(endCode, codeSize);
    codes.finish();
    out.append(';');
    return out;
}

} // namespace drawing
