/*
 * Compares places as they are now, so the moved piece must already stand on its new square.
 */
#include "pieces/capture.h"

void Capture(Table& table, Piece moved) {
    for (const Piece target : Pieces) {
        if (target.Owner() != moved.Owner() && table.PlaceOf(target) == table.PlaceOf(moved)) {
            table.Place(target, HomeSquare(target));
            table.State.InPlay[target] = Flag::No;
        }
    }
}
