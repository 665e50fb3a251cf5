// The rules measure in twips and the toolkit in pixels. They are converted here and nowhere else.
#pragma once

#include "table/square.h"

#include <QRect>

inline constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / TwipsPerPixel; }

constexpr QRect Pixels(int left, int top, int width, int height) {
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

constexpr QRect Pixels(Square square) {
    return Pixels(square.Left, square.Top, SquareSize, SquareSize);
}

constexpr Square SquareAt(QPoint topLeft) {
    return {topLeft.x() * TwipsPerPixel, topLeft.y() * TwipsPerPixel};
}
