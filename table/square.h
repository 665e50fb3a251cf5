// The squares of the 13 x 13 board. Places and sizes are in twips, from its top left corner.
#pragma once

#include "table/player.h"

inline constexpr int SquareSize = 600;
inline constexpr int BoardSize = 13 * SquareSize;

struct Square {
    int Left = 0;
    int Top = 0;

    bool operator==(const Square&) const = default;
};

inline constexpr Square CentreSquare{3600, 3600};

/// Where a square comes to lie when the board is turned clockwise about its centre.
constexpr Square Turned(Square square, int quarterTurns) {
    for (int turn = 0; turn < quarterTurns; ++turn)
        square = {BoardSize - SquareSize - square.Top, square.Left};
    return square;
}

/// Every player's squares are player one's, turned this far. The turn does not go round the
/// board: player two sits opposite player one.
inline constexpr PerPlayer<int> QuarterTurns{{0, 2, 1, 3}};

/// Where a piece waits for a 6. Player one's wait up the left edge, from (0,2400).
constexpr Square HomeSquare(Piece piece) {
    return Turned({0, 3000 - piece.Digit() * SquareSize}, QuarterTurns[piece.Owner()]);
}
