// The ring that all pieces walk, each player's track on it, and the goal lanes.
#pragma once

#include "table/player.h"
#include "table/square.h"

#include <algorithm>
#include <array>

/// From player one's start square to the next start square. The rest of the ring is this, turned.
// clang-format off
inline constexpr std::array<Square, 12> RingQuarter{{
    {0, 3000}, {600, 3000}, {1200, 3000}, {1800, 3000}, {2400, 3000},    // right, along the arm
    {3000, 3000}, {3000, 2400}, {3000, 1800}, {3000, 1200}, {3000, 600}, // up the next arm
    {3000, 0}, {3600, 0},                                                // right, across its tip
}};
// clang-format on

inline constexpr int QuarterLength = RingQuarter.size();
inline constexpr int RingLength = 4 * QuarterLength;

/// The ring's squares, numbered 0 to 47 clockwise from player one's start square.
constexpr Square TrackRing(int number) {
    return Turned(RingQuarter[static_cast<std::size_t>(number % QuarterLength)],
                  number / QuarterLength);
}

/// A player's track is the ring read from that player's start square.
constexpr Square Track(Player player, int steps) {
    return TrackRing((QuarterTurns[player] * QuarterLength + steps) % RingLength);
}

constexpr Square StartSquare(Player player) { return Track(player, 0); }

/// The Steps of a track's last square. A piece keeps them when it goes on to its goal square.
inline constexpr int TrackEnd = RingLength - 1;

/// The turns of a track, but for the last: from none of these can a roll pass the TrackEnd.
inline constexpr std::array CornerSteps{5, 10, 12, 17, 22, 24, 29, 34, 36, 41};

constexpr bool IsCornerStep(int steps) { return std::ranges::count(CornerSteps, steps) != 0; }

/// Where a roll takes a piece that stands on a corner step.
constexpr Square CornerTable(Player player, int cornerStep, int die) {
    return Track(player, cornerStep + die);
}

/// A lane's squares are numbered 1 to 4, from beside the track's end towards the centre.
constexpr Square GoalLane(Player player, int digit) {
    return Turned({digit * SquareSize, CentreSquare.Top}, QuarterTurns[player]);
}

constexpr Square GoalSquare(Piece piece) { return GoalLane(piece.Owner(), piece.Digit()); }
