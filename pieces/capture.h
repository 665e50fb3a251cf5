#pragma once

#include "table/table.h"

/// Sends home every piece of the other players that stands where the moved piece has stopped.
void Capture(Table& table, Piece moved);
