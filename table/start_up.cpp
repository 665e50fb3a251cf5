/*
 * Clears the state between the two greetings, then gives player one the turn, hides the die and
 * sends every piece home.
 */
#include "table/start_up.h"

void StartUp(Table& table) {
    table.ShowMessage("the programming by Velmorin");
    table.State = {};
    table.ShowMessage("the first person start the game");

    table.GiveTurnTo(Player::One);
    table.ShowDieFace(NotRolled);
    for (const Piece piece : Pieces)
        table.Place(piece, HomeSquare(piece));
}
