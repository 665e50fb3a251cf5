/*
 * Drives the piece-click rule on a table with no screen and checks the squares, state and messages
 * it leaves. Most cases put every piece at home, set some down on the track and then roll through
 * the real RollClick, so that die, locks and permission to move agree as they do in play. The
 * one-click cases write those values straight into the state instead. Squares are held against
 * ones written out by hand, not against the game's own geometry.
 */
#include "pieces/piece_click.h"
#include "table/roll.h"
#include "tests/paper_table.h"
#include "tests/squares.h"

#include <gtest/gtest.h>

namespace {

using enum Player;
using enum Flag;
using enum LockState;

/// A moment of play, set up by hand from a table with every piece at home.
struct Moment : testing::Test {
    PaperTable table;

    Moment() { Clear(); }

    // gtest builds a new Moment for each test, but a test that loops over cases must call this
    // itself. An empty table has every place at (0,0), so the home squares are written after it.
    void Clear() {
        table = {};
        table.Places = expected::Home;
    }

    // Leaves Die, Lock and MayMove alone, so after Clear a roll has to follow before the piece can
    // move.
    void Stand(Piece piece, int steps) {
        table.Place(piece, expected::OnTrack(piece.Owner(), steps));
        table.State.InPlay[piece] = Yes;
        table.State.Steps[piece] = static_cast<std::int16_t>(steps);
    }

    // Aims at the middle of the face's sixth, away from rounding at its edges: for 6 pips x is 5.5
    // / 6, and RollClick rounds 5.5 up to 6. It also frees the player's pieces and sets MayMove.
    void Roll(Player player, int pips) {
        RollClick(table, player, (static_cast<float>(pips) - 0.5F) / 6);
    }

    /// Returns where the piece stands afterwards.
    Square Click(Piece piece) {
        PieceClick(table, piece);
        return table.PlaceOf(piece);
    }

    bool IsHome(Piece piece) const {
        return table.PlaceOf(piece) == expected::Home[piece] && table.State.InPlay[piece] == No;
    }
};

using Entry = Moment;
using Move = Moment;
using Outcome = Moment;
using Capture = Moment;

TEST_F(Entry, TakesThePlayersOwnSixAndStartsFromZeroSteps) {
    constexpr PerPlayer<Square> Start{{{{0, 3000}, {7200, 4200}, {4200, 0}, {3000, 7200}}}};
    for (const Piece piece : Pieces) {
        SCOPED_TRACE(piece);
        Clear();
        table.State.Steps[piece] = 30; // as a capture leaves them
        // This 6 is the next player's: it sets MayMove, and still the piece must stay at home.
        Roll(NextPlayer(piece.Owner()), 6);
        EXPECT_EQ(Click(piece), expected::Home[piece]);

        Roll(piece.Owner(), 6);
        EXPECT_EQ(Click(piece), Start[piece.Owner()]);
        EXPECT_EQ(table.State.InPlay[piece], Yes);
        EXPECT_EQ(table.State.Steps[piece], 0);
    }
}

// Coming out spends neither the lock nor the move, so piece 2 can still walk six squares to
// (3000,2400). That walk locks all four pieces, yet piece 3 comes out, since entry ignores the
// lock. Piece 1, already on the track, is refused.
TEST_F(Entry, OneSixBringsOutSeveralPiecesAndStillMovesOne) {
    Roll(One, 6);
    EXPECT_EQ(Click(Piece{1}), (Square{0, 3000}));
    EXPECT_EQ(Click(Piece{2}), (Square{0, 3000}));
    EXPECT_EQ(Click(Piece{2}), (Square{3000, 2400}));
    EXPECT_EQ(Click(Piece{3}), (Square{0, 3000}));
    EXPECT_TRUE(table.Messages.empty());

    EXPECT_EQ(Click(Piece{1}), (Square{0, 3000}));
    EXPECT_EQ(table.Messages, std::vector<std::string>{"error"});
}

TEST_F(Move, EveryPieceFromEverySquareByEveryRoll) {
    for (const Piece piece : Pieces) {
        for (int steps = 0; steps <= 47; ++steps) {
            for (int die = 1; die <= 6; ++die) {
                SCOPED_TRACE(testing::Message() << piece << " from " << steps << " by " << die);
                Clear();
                Stand(piece, steps);
                Roll(piece.Owner(), die);

                // No exact roll is needed: 46 + 1 ends on step 47, the last of the track, while 46
                // + 2 or 47 + 6 goes to the goal, with Steps held at 47.
                const bool arrives = steps + die > 47;
                ASSERT_EQ(Click(piece), arrives ? expected::Goal[piece]
                                                : expected::OnTrack(piece.Owner(), steps + die));
                ASSERT_EQ(table.State.Steps[piece], arrives ? 47 : steps + die);
                ASSERT_EQ(table.State.Lock[piece], arrives ? AtGoal : Locked);
                ASSERT_EQ(table.State.MayMove, No);
            }
        }
    }
}

// MayMove is shared by all players, but a piece walks by its owner's Die. Player two's old 2 moves
// piece 5 and uses up the move that player three's 5 gave, so piece 9 stays put without a message.
TEST_F(Move, OutOfTurnGoesByTheOldRollAndTakesTheRollersMove) {
    Stand(Piece{5}, 0);
    Stand(Piece{9}, 0);
    Roll(Two, 2);
    Roll(Three, 5);

    EXPECT_EQ(Click(Piece{5}), (Square{6000, 4200}));
    EXPECT_EQ(Click(Piece{9}), (Square{4200, 0}));
    EXPECT_TRUE(table.Messages.empty());
}

// One click on piece 7. Whatever a row does not name must stay as it was.
TEST_F(Outcome, OfOneClick) {
    // Lock is piece 7's own and OtherLocks that of pieces 5, 6 and 8: on arrival only the piece
    // itself becomes AtGoal.
    struct Standing {
        Square Place;
        Flag InPlay;
        std::int16_t Steps;
        LockState Lock, OtherLocks;
        Flag MayMove;
    };
    constexpr Square Home{7200, 6000};
    constexpr Square Goal{5400, 3600};
    // clang-format off
    const struct {
        const char* Name;
        std::int16_t Die;
        Standing Before, After;
        bool Error = false;
    } cases[] = {
        {"entry",              6, {Home,         No,   0, Free,   Free,   Yes},
                                  {{7200, 4200}, Yes,  0, Free,   Free,   Yes}},
        {"entry while locked", 6, {Home,         No,   9, Locked, Locked, No},
                                  {{7200, 4200}, Yes,  0, Locked, Locked, No}},
        {"locked at home",     5, {Home,         No,   0, Locked, Locked, Yes},
                                  {Home,         No,   0, Locked, Locked, Yes}, true},
        {"locked on track",    6, {{6600, 4200}, Yes,  1, Locked, AtGoal, Yes},
                                  {{6600, 4200}, Yes,  1, Locked, AtGoal, Yes}, true},
        {"before any roll",    0, {Home,         No,   0, Free,   Free,   No},
                                  {Home,         No,   0, Locked, Locked, No}},
        {"home without a 6",   5, {Home,         No,   9, Free,   Free,   Yes},
                                  {Home,         No,   9, Locked, Locked, Yes}},
        {"move already made",  2, {{6600, 4200}, Yes,  1, Free,   Free,   No},
                                  {{6600, 4200}, Yes,  1, Locked, Locked, No}},
        {"move",               2, {{6600, 4200}, Yes,  1, Free,   Free,   Yes},
                                  {{5400, 4200}, Yes,  3, Locked, Locked, No}},
        {"onto the track end", 1, {{7200, 3000}, Yes, 46, Free,   Free,   Yes},
                                  {{7200, 3600}, Yes, 47, Locked, Locked, No}},
        {"off the track end",  1, {{7200, 3600}, Yes, 47, Free,   Free,   Yes},
                                  {Goal,         Yes, 47, AtGoal, Locked, No}},
        {"just arrived",       1, {Goal,         Yes, 47, AtGoal, Locked, No},
                                  {Goal,         Yes, 47, Locked, Locked, No}},
        {"at the goal",        6, {Goal,         Yes, 47, Free,   Free,   Yes},
                                  {Goal,         Yes, 47, Locked, Locked, Yes}},
    };
    // clang-format on

    const auto tableWith = [](std::int16_t die, const Standing& standing) {
        // What is not set here keeps its default in both tables, so the comparisons also catch a
        // change to another player's pieces or to RollValue.
        PaperTable result;
        result.Places = expected::Home;
        result.Places[Piece{7}] = standing.Place;
        result.State.Die[Two] = die;
        result.State.InPlay[Piece{7}] = standing.InPlay;
        result.State.Steps[Piece{7}] = standing.Steps;
        result.State.Lock[Piece{7}] = standing.Lock;
        for (const int other : {5, 6, 8})
            result.State.Lock[Piece{other}] = standing.OtherLocks;
        result.State.MayMove = standing.MayMove;
        return result;
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        table = tableWith(c.Die, c.Before);
        Click(Piece{7});

        const PaperTable after = tableWith(c.Die, c.After);
        EXPECT_EQ(table.Places.Values, after.Places.Values);
        EXPECT_EQ(table.State, after.State);
        EXPECT_EQ(table.Messages, std::vector<std::string>(c.Error ? 1 : 0, "error"));
    }
}

// All sixteen pieces meet on one square, the mover last. Player two's 39 steps lead there because
// 24 + 39 = 63, which wraps to ring square 15. The twelve strangers go home but keep their Steps.
TEST_F(Capture, EveryPieceSendsAllStrangersHomeAndSparesItsOwn) {
    // Each player's Steps to the square (4200,1800).
    constexpr PerPlayer<int> StepsThere{{15, 39, 3, 27}};
    for (const Piece mover : Pieces) {
        for (const int die : {1, 3}) { // the 3 starts on a corner step, for all but player three
            SCOPED_TRACE(testing::Message() << mover << " by " << die);
            Clear();
            // Locking everyone first shows that strangers' locks survive. The roll frees the
            // mover's four, and its move locks them again.
            table.State.Lock.Values.fill(Locked);
            for (const Piece piece : Pieces)
                Stand(piece, StepsThere[piece.Owner()] - (piece == mover ? die : 0));
            Roll(mover.Owner(), die);
            Click(mover);

            for (const Piece piece : Pieces) {
                if (piece.Owner() == mover.Owner())
                    EXPECT_EQ(table.PlaceOf(piece), (Square{4200, 1800})) << piece;
                else
                    EXPECT_TRUE(IsHome(piece)) << piece;
                EXPECT_EQ(table.State.Steps[piece], StepsThere[piece.Owner()]) << piece;
                EXPECT_EQ(table.State.Lock[piece], Locked) << piece;
            }
        }
    }
}

// Piece 6 starts halfway round the ring from piece 1, so 31 steps put it on square 7: 24 + 31 -
// 48. Walking from 6 to 9 passes it and must spare it; going from 20 to 24 ends on its start
// square and takes it.
TEST_F(Capture, OnlyWhereAMoveEnds) {
    const struct {
        const char* Name;
        int From, Die, StrangersSteps;
        bool Captured;
    } cases[] = {
        {"walked over", 6, 3, 31, false},
        {"leapt over", 5, 3, 31, false},
        {"left behind", 7, 1, 31, false},
        {"in the same row", 0, 2, 25, false},
        {"on its own start square", 20, 4, 0, true},
        {"on the track end", 46, 1, 23, true},
        {"passed on the way to the goal", 46, 2, 23, false},
    };
    for (const auto& c : cases) {
        Clear();
        Stand(Piece{1}, c.From);
        Stand(Piece{6}, c.StrangersSteps);
        Roll(One, c.Die);
        Click(Piece{1});
        EXPECT_EQ(IsHome(Piece{6}), c.Captured) << c.Name;
    }
}

// Piece 5's 24 steps put it on player one's start square. Piece 1 comes out onto it, is then held
// because MayMove is No, which locks it, and is last refused by that lock. None of these may
// capture.
TEST_F(Capture, NeverWithoutAMove) {
    Stand(Piece{5}, 24);
    Roll(One, 6);
    table.State.MayMove = No;

    for (const char* click : {"entry", "closed gate", "refusal"}) {
        EXPECT_EQ(Click(Piece{1}), (Square{0, 3000})) << click;
        EXPECT_EQ(table.PlaceOf(Piece{5}), (Square{0, 3000})) << click;
    }
}

} // namespace
