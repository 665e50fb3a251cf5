#include "pieces/moves.h"

#include "pieces/track.h"

namespace {

/// One step of a walk. The steps that are left over at the goal change nothing.
void StepRule(Table& table, Piece piece) {
    auto& steps = table.State.Steps[piece];
    if (steps == TrackEnd) {
        table.Place(piece, GoalSquare(piece));
        table.State.Lock[piece] = LockState::AtGoal;
    } else {
        ++steps;
        table.Place(piece, Track(piece.Owner(), steps));
    }
}

} // namespace

void CornerMove(Table& table, Piece piece) {
    const auto die = table.State.Die[piece.Owner()];
    auto& steps = table.State.Steps[piece];
    table.Place(piece, CornerTable(piece.Owner(), steps, die));
    steps = static_cast<std::int16_t>(steps + die);
}

void SteppingWalk(Table& table, Piece piece) {
    const auto die = table.State.Die[piece.Owner()];
    for (int step = 0; step < die; ++step)
        StepRule(table, piece);
}
