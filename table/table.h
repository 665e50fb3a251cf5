#pragma once

#include "table/game_state.h"
#include "table/player.h"
#include "table/square.h"

/// All that the rules see of the window, so that they build and run without the toolkit.
class Table {
public:
    GameState State;

    virtual Square PlaceOf(Piece piece) const = 0;
    virtual void Place(Piece piece, Square square) = 0;

    /// Shows this face and hides the others. NotRolled hides all six.
    virtual void ShowDieFace(int pips) = 0;

    /// Enables this player's roll button and disables the other three.
    virtual void GiveTurnTo(Player player) = 0;

    /// Returns when the message box has been closed.
    virtual void ShowMessage(const char* text) = 0;

protected:
    ~Table() = default;
};
