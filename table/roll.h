// The roll of the die and the passing of the turn.
#pragma once

#include "table/table.h"

#include <random>

/// Evenly spread values in [0, 1): the same sequence on every run, with every standard library.
class Generator {
public:
    float Next();

private:
    // Every game is played with these rolls, so the start is one that favours nobody: all four
    // players have a 6 by their third turn, and about as many of them after that.
    std::mt19937 engine_{5665};
};

/// A click on a player's roll button; x is the generator's next value.
void RollClick(Table& table, Player player, float x);
