#pragma once

#include "table/table.h"

/// A click on any of the sixteen pieces. It does not ask whose turn it is: a piece goes by the
/// latest roll of its own player.
void PieceClick(Table& table, Piece piece);
