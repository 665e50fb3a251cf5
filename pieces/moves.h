// The two ways in which a piece goes forward by its player's Die.
#pragma once

#include "table/table.h"

/// From a corner step: straight onto the square that the corner table gives.
void CornerMove(Table& table, Piece piece);

/// From anywhere else on the track: square by square, and past its end onto the goal square.
void SteppingWalk(Table& table, Piece piece);
