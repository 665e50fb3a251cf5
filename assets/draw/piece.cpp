/*
 * Draws a piece as a shaded ball with its digit, on a square of flat colour that has its own grid
 * lines. The ball is three ellipses laid over each other: a dark disc, a slightly smaller body and
 * a gloss that fades out downwards.
 */
#include "assets/draw/draw.h"

namespace {

constexpr PerPlayer<QRgb> Tone{{0x6ADC20, 0x0404F0, 0xFDFE05, 0xF20606}};
constexpr PerPlayer<QRgb> Ink{{0xFFFFFF, 0xFFFFFF, 0x9BA084, 0xFFFFFF}};
constexpr QPointF Centre{SquarePixels / 2.0, SquarePixels / 2.0};
constexpr double Radius = 16;

void FillEllipse(QPainter& painter, QPointF centre, double rx, double ry, const QBrush& brush) {
    painter.setBrush(brush);
    painter.drawEllipse(centre, rx, ry);
}

void DrawBall(QPainter& painter, QColor tone) {
    painter.setPen(Qt::NoPen);
    // The body drawn over this is 0.7 smaller in radius, so a thin dark rim stays visible.
    FillEllipse(painter, Centre, Radius, Radius, tone.darker(240));

    // Lit from above, so the shade is broadest along the lower rim.
    QRadialGradient body(Centre, Radius, Centre - QPointF(1.5, 5));
    body.setStops({{0, tone}, {0.68, tone}, {0.86, tone.darker(116)}, {1, tone.darker(165)}});
    FillEllipse(painter, Centre, Radius - 0.7, Radius - 0.7, body);

    // Measured in the picture, not in the ellipse. The gloss is fully clear from 18 down, before
    // its ellipse ends at 19.2, so its lower edge does not show.
    QLinearGradient gloss(0, 5.5, 0, 18);
    gloss.setStops({{0, QColor(255, 255, 255, 235)},
                    {0.45, QColor(255, 255, 255, 95)},
                    {1, QColor(255, 255, 255, 0)}});
    FillEllipse(painter, {20, 12.4}, 10, 6.8, gloss);
}

} // namespace

QImage DrawPiece(Piece piece) {
    QImage image = BlankSquare(0xECB04E);
    QPainter painter(&image);

    // The piece covers the grid lines of its square, so it brings them along.
    DrawTopAndLeftLines(painter, {0, 0});

    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tone = Tone[piece.Owner()];
    DrawBall(painter, tone);
    DrawDigit(painter, piece.Digit(), Centre, {3.2, Ink[piece.Owner()], 0.6, tone.darker(450)});
    return image;
}
