// The values that make up a game. Where a piece stands is not among them: its image knows that.
#pragma once

#include "table/player.h"

#include <cstdint>

/// A player's Die before that player's first roll.
inline constexpr int NotRolled = 0;
inline constexpr int Six = 6;

enum class Flag : std::int16_t { No = 0, Yes = -1 };

enum class LockState : std::int16_t {
    Free = 0,
    Locked = 1, ///< Its player has spent the roll: a click is refused.
    AtGoal = 2, ///< It has just reached its goal square. Counts as free.
};

struct GameState {
    PerPlayer<std::int16_t> Die; ///< The player's latest roll, kept until the next one.
    std::int16_t RollValue = 0;  ///< The number last drawn, 0 to 6.
    Flag MayMove = Flag::No;     ///< One for the whole game: any roll gives it, any move takes it.
    PerPiece<Flag> InPlay;       ///< No while the piece is at home.
    PerPiece<LockState> Lock;
    PerPiece<std::int16_t> Steps; ///< Squares walked from the start square, 0 to 47.

    bool operator==(const GameState&) const = default;
};

/// A player's four pieces are locked and freed together.
constexpr void SetLocks(GameState& state, Player player, LockState lock) {
    for (const Piece piece : Pieces)
        if (piece.Owner() == player)
            state.Lock[piece] = lock;
}
