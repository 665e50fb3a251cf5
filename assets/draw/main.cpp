// Draws the game's 23 pictures into the current folder.

#include "assets/draw/draw.h"
#include "table/game_state.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The first failure ends the program, so the pictures after it are not drawn, while those already
// written stay.
void Save(const QImage& picture, const QString& file) {
    if (!picture.save(file)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

int main() {
    Save(DrawBoard(), "board.png");
    // Form1 loads the pictures by these same names.
    for (const Piece piece : Pieces)
        Save(DrawPiece(piece), QString("piece%1.png").arg(piece.Number()));
    for (int pips = 1; pips <= Six; ++pips)
        Save(DrawDieFace(pips), QString("face%1.png").arg(pips));
}
