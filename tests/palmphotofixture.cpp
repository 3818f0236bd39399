// Writes a photo of a hand for the walks, its points placed where the keyboard's cross can reach
// them exactly: a multiple of 3 pixels from the photo's centre, where the cross starts. Prints
// each point's offset from the centre, "dx dy", in the order the guide asks for them.
//   palmphotofixture PHOTO.png
#include "testhand.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    // Oblong palm, short fingers, large index finger, low set little finger: well away from
    // every cut; page 4 cannot decide.
    testhand::Shape shape = testhand::decidedHand();
    shape.palmPixels = 240, shape.wrist = {300, 570};
    const QSize size(600, 600);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    reading::PalmPoints points = testhand::points(shape);
    for (int i = 0; i < reading::kPalmPointCount; ++i) {
        const auto point = reading::PalmPoint(i);
        const QPointF d = *points.at(point) - centre;
        const QPointF snapped(3 * std::round(d.x() / 3), 3 * std::round(d.y() / 3));
        points.set(point, centre + snapped);
        std::printf("%d %d\n", int(snapped.x()), int(snapped.y()));
    }
    return testhand::photo(points, shape.palmPixels, size).save(QString::fromLocal8Bit(argv[1]))
               ? 0
               : 1;
}
