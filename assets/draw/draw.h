// What the files of the drawing program offer each other. All measures are in pixels.
#pragma once

#include "table/pixels.h"
#include "table/player.h"

#include <QImage>
#include <QPainter>

inline constexpr int SquarePixels = Pixels(SquareSize);
inline constexpr int BoardPixels = Pixels(BoardSize);
inline constexpr QColor GridColour{0x14, 0x10, 0x10};

QImage DrawSky();
QImage DrawBoard();
QImage DrawPiece(Piece piece);
QImage DrawDieFace(int pips);

struct Lettering {
    double Stroke;
    QColor Ink;
    double Outline;
    QColor OutlineInk;
};

/// A digit from 1 to 4, 16 pixels tall, with its outline around that.
void DrawDigit(QPainter& painter, int digit, QPointF centre, const Lettering& style);

/// The picture of one square, in a flat colour.
inline QImage BlankSquare(QColor colour) {
    QImage image(SquarePixels, SquarePixels, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/// The two grid lines that lie within a square.
inline void DrawTopAndLeftLines(QPainter& painter, QPoint corner) {
    painter.fillRect(QRect(corner, QSize(SquarePixels, 1)), GridColour);
    painter.fillRect(QRect(corner, QSize(1, SquarePixels)), GridColour);
}
