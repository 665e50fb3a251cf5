// The board written out by hand, for the tests to hold the game's own geometry against.
#pragma once

#include "table/square.h"

#include <array>
#include <ostream>

namespace expected {

// clang-format off
inline constexpr std::array<Square, 48> Ring{{
    {   0, 3000}, { 600, 3000}, {1200, 3000}, {1800, 3000}, {2400, 3000}, {3000, 3000},
    {3000, 2400}, {3000, 1800}, {3000, 1200}, {3000,  600}, {3000,    0}, {3600,    0},
    {4200,    0}, {4200,  600}, {4200, 1200}, {4200, 1800}, {4200, 2400}, {4200, 3000},
    {4800, 3000}, {5400, 3000}, {6000, 3000}, {6600, 3000}, {7200, 3000}, {7200, 3600},
    {7200, 4200}, {6600, 4200}, {6000, 4200}, {5400, 4200}, {4800, 4200}, {4200, 4200},
    {4200, 4800}, {4200, 5400}, {4200, 6000}, {4200, 6600}, {4200, 7200}, {3600, 7200},
    {3000, 7200}, {3000, 6600}, {3000, 6000}, {3000, 5400}, {3000, 4800}, {3000, 4200},
    {2400, 4200}, {1800, 4200}, {1200, 4200}, { 600, 4200}, {   0, 4200}, {   0, 3600},
}};

// One row for each player, in the order of the digits 1 to 4, so piece 5 opens the second row at
// (7200,4800).
inline constexpr PerPiece<Square> Home{{{
    {   0, 2400}, {   0, 1800}, {   0, 1200}, {   0,  600},
    {7200, 4800}, {7200, 5400}, {7200, 6000}, {7200, 6600},
    {4800,    0}, {5400,    0}, {6000,    0}, {6600,    0},
    {2400, 7200}, {1800, 7200}, {1200, 7200}, { 600, 7200},
}}};

// Each row runs inwards from the square next to that player's track end, so the piece with digit 4
// ends nearest the centre.
inline constexpr PerPiece<Square> Goal{{{
    { 600, 3600}, {1200, 3600}, {1800, 3600}, {2400, 3600},
    {6600, 3600}, {6000, 3600}, {5400, 3600}, {4800, 3600},
    {3600,  600}, {3600, 1200}, {3600, 1800}, {3600, 2400},
    {3600, 6600}, {3600, 6000}, {3600, 5400}, {3600, 4800},
}}};
// clang-format on

constexpr Square OnTrack(Player player, int steps) {
    // Where each player's step 0 lies on the ring: player three starts a quarter of the way round
    // and player two halfway. Player two's step 39 is 24 + 39 = 63, which wraps to 15, the square
    // (4200,1800).
    constexpr PerPlayer<int> RingOffset{{0, 24, 12, 36}};
    return Ring[static_cast<std::size_t>((RingOffset[player] + steps) % 48)];
}

} // namespace expected

// Declared beside Square in the global namespace, so that gtest finds it by the argument's type
// when it prints a failed comparison.
inline std::ostream& operator<<(std::ostream& out, Square square) {
    return out << '(' << square.Left << ',' << square.Top << ')';
}

inline std::ostream& operator<<(std::ostream& out, Piece piece) {
    return out << "piece " << piece.Number();
}
