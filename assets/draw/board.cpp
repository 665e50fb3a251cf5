/*
 * Paints the empty board in layers, each over the last: sky, rainbow cross, ring, start squares
 * with their arrows, numbered home and goal squares, and grid lines. Squares are reckoned in table
 * units, and Pixels turns them into picture coordinates just before painting. A square's distance
 * from the centre decides both which pixels the rainbow fills and where the grid lines of the
 * cross run.
 */
#include "assets/draw/draw.h"
#include "pieces/track.h"

#include <cmath>

namespace {

constexpr QRgb TrackColour = 0xFFB94A;
constexpr PerPlayer<QRgb> StartColour{{0x48ED15, 0x6245BB, 0xFFEB16, 0xFF3416}};
constexpr PerPlayer<QRgb> PaleColour{{0xA3FEA4, 0xA4A2FA, 0xFDFEA3, 0xFDA4A3}};

// QRectF keeps the half pixel that QRect's own centre would round away: 20, not 19, for a square
// 40 wide at 0.
QPointF Middle(Square square) { return QRectF(Pixels(square)).center(); }

bool InCross(Square square) {
    return std::abs(square.Left - CentreSquare.Left) <= SquareSize ||
           std::abs(square.Top - CentreSquare.Top) <= SquareSize;
}

// The two distances are added, so a diagonal neighbour, at twice SquareSize, falls outside. What
// is left is the centre and its four neighbours.
bool InCentreCross(Square square) {
    return std::abs(square.Left - CentreSquare.Left) + std::abs(square.Top - CentreSquare.Top) <=
           SquareSize;
}

// Open sky gets no lines, nor does the inside of the centre cross, where the rainbow runs on
// unbroken.
bool HasLineBetween(Square a, Square b) {
    return (InCross(a) || InCross(b)) && !(InCentreCross(a) && InCentreCross(b));
}

void DrawCentreCross(QImage& image) {
    for (int y = 0; y < BoardPixels; ++y) {
        for (int x = 0; x < BoardPixels; ++x) {
            if (!InCentreCross(SquareAt({x - x % SquarePixels, y - y % SquarePixels})))
                continue;
            const double distance = QLineF(Middle(CentreSquare), QPointF(x, y)).length();
            // With squares 40 wide, the farthest corner is about 63 pixels off, so the hue falls
            // from 355 to about 134 and stays above 0.
            const auto hue = static_cast<float>(355 - 3.5 * distance);
            image.setPixelColor(x, y, QColor::fromHsvF(hue / 360, 1, 1));
        }
    }
}

/// On the square after the start square, pointing the way.
void DrawArrow(QPainter& painter, Player player) {
    const QPolygonF arrow{{-15, -2}, {2, -2}, {2, -8}, {15, 0}, {2, 8}, {2, 2}, {-15, 2}};
    const QPointF middle = Middle(Track(player, 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Turned about its own origin first and moved afterwards; the other way round would swing the
    // arrow away from its square.
    painter.drawPolygon(
        QTransform().rotate(90 * QuarterTurns[player]).map(arrow).translated(middle));
}

void DrawNumberedSquare(QPainter& painter, Square square, Piece piece) {
    const QColor pale = PaleColour[piece.Owner()];
    painter.fillRect(Pixels(square), pale);
    DrawDigit(painter, piece.Digit(), Middle(square), {3, Qt::white, 1, pale.darker(480)});
}

/// A line lies on the first row or column of a square. Those of the cross run one pixel further,
/// into the line that they meet, which closes the corners of the centre cross.
void DrawGrid(QPainter& painter) {
    for (int top = 0; top < BoardSize; top += SquareSize) {
        for (int left = 0; left < BoardSize; left += SquareSize) {
            const Square square{left, top};
            const QPoint corner = Pixels(square).topLeft();
            if (top > 0 && HasLineBetween(square, {left, top - SquareSize}))
                painter.fillRect(QRect(corner, QSize(SquarePixels + 1, 1)), GridColour);
            if (left > 0 && HasLineBetween(square, {left - SquareSize, top}))
                painter.fillRect(QRect(corner, QSize(1, SquarePixels + 1)), GridColour);
        }
    }
    for (const Piece piece : Pieces)
        DrawTopAndLeftLines(painter, Pixels(HomeSquare(piece)).topLeft());
}

} // namespace

QImage DrawBoard() {
    QImage image = DrawSky();
    DrawCentreCross(image);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int number = 0; number < RingLength; ++number)
        painter.fillRect(Pixels(TrackRing(number)), QColor(TrackColour));
    for (const Player player : Players) {
        painter.fillRect(Pixels(StartSquare(player)), QColor(StartColour[player]));
        DrawArrow(painter, player);
    }
    for (const Piece piece : Pieces) {
        DrawNumberedSquare(painter, HomeSquare(piece), piece);
        DrawNumberedSquare(painter, GoalSquare(piece), piece);
    }
    // Comes last, because the fills before it cover whole squares and would wipe out the lines.
    DrawGrid(painter);
    return image;
}
