/*
 * Draws one face of the die: a black frame one pixel wide, a bevelled surface and black pips. The
 * surface is an even near-white until close to the right and bottom edges, where Bevel darkens it.
 */
#include "assets/draw/draw.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int White = 0xFE;
constexpr int BevelWidth = 6;
constexpr int LastInside = SquarePixels - 2;
constexpr double PipRadius = 4.5;

const std::vector<QPointF> PipCentres[] = {
    {{20, 20}},
    {{28, 10}, {11, 29}},
    {{28, 10}, {20, 20}, {11, 29}},
    {{10, 10}, {28, 10}, {11, 29}, {28, 29}},
    {{10, 9}, {30, 9}, {20, 20}, {10, 30}, {30, 31}},
    {{10, 7}, {28, 7}, {11, 20}, {28, 20}, {10, 32}, {29, 32}},
};

/// The grey of the face where it curves away towards an edge, at which it is the darkest.
int Bevel(int position, int darkest) {
    // Zero until the last six pixels. At LastInside the depth is 6, and 6 * 8 / 48 = 1 gives
    // exactly the darkest grey; a depth of 3 gives 15/48 of the drop.
    const int depth = std::max(0, position - (LastInside - BevelWidth));
    return White - (White - darkest) * depth * (depth + 2) / (BevelWidth * (BevelWidth + 2));
}

} // namespace

QImage DrawDieFace(int pips) {
    QImage image = BlankSquare(Qt::black);
    for (int y = 1; y <= LastInside; ++y) {
        for (int x = 1; x <= LastInside; ++x) {
            const int grey = std::min(Bevel(x, 0xB0), Bevel(y, 0x84));
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The table starts at one pip, so pips must be from 1 to 6.
    for (const QPointF& centre : PipCentres[pips - 1])
        painter.drawEllipse(centre, PipRadius, PipRadius);
    return image;
}
