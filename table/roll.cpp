#include "table/roll.h"

#include <algorithm>
#include <cmath>

float Generator::Next() {
    // A float holds 24 bits exactly, so the value is never rounded up to 1. The standard
    // distributions would not do: their results differ from one library to the next.
    return static_cast<float>(engine_() >> 8) / (1 << 24);
}

namespace {

/// Rounding up gives every face a sixth of the range. Only x = 0 draws a 0.
void RollDie(GameState& state, float x) {
    state.RollValue = static_cast<std::int16_t>(std::ceil(Six * double{x}));
}

} // namespace

void RollClick(Table& table, Player player, float x) {
    GameState& state = table.State;

    RollDie(state, x);
    state.Die[player] = std::clamp<std::int16_t>(state.RollValue, 1, Six);

    table.ShowDieFace(state.Die[player]);
    table.GiveTurnTo(state.Die[player] == Six ? player : NextPlayer(player));
    SetLocks(state, player, LockState::Free);
    state.MayMove = Flag::Yes;
}
