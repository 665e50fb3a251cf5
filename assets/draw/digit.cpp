// The digits are pen strokes of our own, so the pictures do not depend on any installed font.

#include "assets/draw/draw.h"

#include <QPainterPath>

namespace {

constexpr double DigitHeight = 16;

/// The line that the pen follows, about 13 units tall.
QPainterPath Skeleton(int digit) {
    QPainterPath path;
    switch (digit) {
    case 1:
        path.moveTo(0, 2.6);
        path.lineTo(4, 0);
        path.lineTo(4, 13);
        // Lifts the pen: the foot is a stroke of its own.
        path.moveTo(0.5, 13);
        path.lineTo(7, 13);
        break;
    case 2:
        path.moveTo(0.2, 2.4);
        path.cubicTo(1.6, -1.2, 7.8, -0.7, 7.8, 3.5);
        path.cubicTo(7.8, 6.6, 3.2, 9.2, 0, 13);
        path.lineTo(8.2, 13);
        break;
    case 3:
        path.moveTo(0.4, 1.5);
        path.cubicTo(2.6, -0.9, 7.6, -0.4, 7.6, 3.1);
        path.cubicTo(7.6, 5.3, 5.4, 6.2, 3.4, 6.2);
        path.cubicTo(5.8, 6.2, 8.1, 7.1, 8.1, 9.6);
        path.cubicTo(8.1, 13.4, 2.4, 14, 0, 11.4);
        break;
    // The four, which is also what any digit other than 1 to 3 gets.
    default:
        path.moveTo(8.6, 13);
        path.lineTo(8.6, 0);
        path.lineTo(7.2, 0);
        path.lineTo(0, 9);
        path.lineTo(0, 9.8);
        path.lineTo(10.8, 9.8);
    }
    return path;
}

} // namespace

void DrawDigit(QPainter& painter, int digit, QPointF centre, const Lettering& style) {
    QPainterPath path = Skeleton(digit);
    // The round pen reaches half its width beyond the path at top and bottom, so that is taken off
    // first. A stroke of 3.2 leaves 12.8 for the path, and a one, 13 units tall, is scaled by
    // about 0.98.
    const double scale = (DigitHeight - style.Stroke) / path.boundingRect().height();
    path = QTransform::fromScale(scale, scale).map(path);
    path.translate(centre - path.boundingRect().center());

    const auto stroke = [&](QColor ink, double width) {
        painter.strokePath(path, QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    // The wider stroke must come first, as the ink then covers its middle: 4.4 under 3.2 leaves an
    // outline of 0.6 on each side.
    stroke(style.OutlineInk, style.Stroke + 2 * style.Outline);
    stroke(style.Ink, style.Stroke);
}
