#pragma once

#include "table/table.h"

#include <optional>
#include <string>
#include <vector>

/// A table with no screen: it only writes down what the rules tell it.
class PaperTable final : public Table {
public:
    PerPiece<Square> Places;
    std::optional<int> Face;
    std::optional<Player> Turn;
    std::vector<std::string> Messages;

    Square PlaceOf(Piece piece) const override { return Places[piece]; }
    void Place(Piece piece, Square square) override { Places[piece] = square; }
    void ShowDieFace(int pips) override { Face = pips; }
    void GiveTurnTo(Player player) override { Turn = player; }
    void ShowMessage(const char* text) override { Messages.emplace_back(text); }
};
