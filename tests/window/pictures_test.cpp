// The pictures that the game carries, held against the squares of the rules.

#include "tests/squares.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

namespace {

constexpr PerPlayer<QRgb> StartColour{{0x48ED15, 0x6245BB, 0xFFEB16, 0xFF3416}};
constexpr PerPlayer<QRgb> PaleColour{{0xA3FEA4, 0xA4A2FA, 0xFDFEA3, 0xFDA4A3}};
constexpr PerPlayer<QRgb> BallColour{{0x6ADC20, 0x0404F0, 0xFDFE05, 0xF20606}};

QImage Board() { return QImage(":/board.png"); }
QImage Ball(Piece piece) { return QImage(QString(":/piece%1.png").arg(piece.Number())); }
QImage Face(int pips) { return QImage(QString(":/face%1.png").arg(pips)); }
// Square coordinates count 15 to the pixel, so a Left of 600 starts at pixel 40. Every cut is 40
// by 40, which lets the tests probe the same offsets in each square.
QImage Cut(const QImage& board, Square at) { return board.copy(at.Left / 15, at.Top / 15, 40, 40); }

// QImage::pixel fills in the alpha byte; masking it off lets the result equal the six-digit
// constants above.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & RGB_MASK; }

/// The pixels of exactly this colour.
QRegion Area(const QImage& image, QRgb colour) {
    // The result is a region rather than a count, so that the pixels of one picture can be
    // subtracted from those of another.
    QRegion area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == colour)
                area += QRect(x, y, 1, 1);
    return area;
}

int Size(const QRegion& area) {
    int size = 0;
    // The rectangles of a QRegion do not overlap, so their areas add up to the number of pixels.
    for (const QRect& part : area)
        size += part.width() * part.height();
    return size;
}

TEST(Pictures, AreOpaqueAndOfTheirSize) {
    const auto expectOpaque = [](const QImage& picture, int size) {
        EXPECT_EQ(picture.size(), QSize(size, size));
        EXPECT_FALSE(picture.hasAlphaChannel());
    };
    expectOpaque(Board(), 520);
    for (const Piece piece : Pieces)
        expectOpaque(Ball(piece), 40);
    for (int pips = 1; pips <= 6; ++pips)
        expectOpaque(Face(pips), 40);
}

TEST(Pictures, EveryPlaceOfAPieceIsASquareOfItsKind) {
    const QImage board = Board();
    const auto colourOf = [&](Square square) { return At(Cut(board, square), 2, 2); };

    for (const Player player : Players) {
        EXPECT_EQ(colourOf(expected::OnTrack(player, 0)), StartColour[player]);
        for (int steps = 1; steps < 12; ++steps) {
            const Square square = expected::OnTrack(player, steps);
            EXPECT_EQ(colourOf(square), 0xFFB94A) << square;
            // The centre is black at step 1 only. From step 2 to 11 it must match the corner, so a
            // misplaced arrow fails too.
            EXPECT_EQ(At(Cut(board, square), 20, 20), steps == 1 ? 0 : 0xFFB94A) << square; // arrow
        }
    }
    for (const Piece piece : Pieces) {
        EXPECT_EQ(colourOf(expected::Home[piece]), PaleColour[piece.Owner()]) << piece;
        EXPECT_EQ(colourOf(expected::Goal[piece]), PaleColour[piece.Owner()]) << piece;
    }
}

TEST(Pictures, EveryPieceHasItsColourAndTheDigitOfItsSquares) {
    const QImage board = Board();
    for (const Piece piece : Pieces) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(At(Ball(piece), 11, 20), BallColour[piece.Owner()]);

        // The strokes on a ball are the heavier, so they cover the same digit on the board.
        const QRegion ink = Area(Ball(piece), piece.Owner() == Player::Three ? 0x9BA084 : 0xFFFFFF);
        // This holds both ways: the same digit may leave at most 3 white pixels outside the ink,
        // and a different one must leave more. Numbers that are equal modulo 4 share a digit, so
        // piece 6 matches the squares of 2, 6, 10 and 14.
        for (const Piece other : Pieces)
            for (const Square square : {expected::Home[other], expected::Goal[other]})
                EXPECT_EQ(Size(Area(Cut(board, square), 0xFFFFFF) - ink) <= 3,
                          other.Number() % 4 == piece.Number() % 4)
                    << square;
    }
}

TEST(Pictures, EveryFaceHasItsPips) {
    // The crop drops a border one pixel wide, so black on the rim is not counted as part of a pip.
    const int onePip = Size(Area(Face(1).copy(1, 1, 38, 38), 0));
    EXPECT_NEAR(onePip, 52, 8); // 9 pixels across, less the smoothed edge
    // The single pip just measured is the unit: if it has 52 pixels, a six must have 302 to 322
    // black ones.
    for (int pips = 2; pips <= 6; ++pips)
        EXPECT_NEAR(Size(Area(Face(pips).copy(1, 1, 38, 38), 0)), pips * onePip, 10) << pips;
}

} // namespace
