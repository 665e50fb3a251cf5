#include "pieces/piece_click.h"

#include "pieces/capture.h"
#include "pieces/moves.h"
#include "pieces/track.h"

namespace {

bool MoveGate(const GameState& state, Piece piece) {
    return state.InPlay[piece] == Flag::Yes && state.MayMove == Flag::Yes;
}

} // namespace

void PieceClick(Table& table, Piece piece) {
    GameState& state = table.State;
    const Player player = piece.Owner();

    // Entering is free: it spends nothing of the 6 and captures nobody.
    if (state.InPlay[piece] == Flag::No && state.Die[player] == Six) {
        table.Place(piece, StartSquare(player));
        state.InPlay[piece] = Flag::Yes;
        state.Steps[piece] = 0;
        return;
    }

    if (state.Lock[piece] == LockState::Locked) {
        table.ShowMessage("error");
        return;
    }

    // From here on the roll is spent, whether or not the piece can move.
    SetLocks(state, player, LockState::Locked);

    if (!MoveGate(state, piece))
        return;

    // Only its place tells a piece at its goal from one on the TrackEnd: their Steps are equal.
    if (table.PlaceOf(piece) == GoalSquare(piece))
        return;

    if (IsCornerStep(state.Steps[piece]))
        CornerMove(table, piece);
    else
        SteppingWalk(table, piece);

    Capture(table, piece);
    state.MayMove = Flag::No;
}
