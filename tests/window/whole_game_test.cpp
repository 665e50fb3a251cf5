/*
 * Plays the game through its window with pseudo-random input and checks after each step that the
 * pictures, buttons and dice face agree with the game state. One test plays with a purpose until
 * all the pieces have arrived; the other sends stray keys and clicks, even while a message box is
 * open, and watches the heap. Both draw from a generator with a fixed seed that belongs to the
 * fixture, so each test starts from the same sequence.
 */
#include "tests/window/game.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

extern "C" [[gnu::weak]] std::size_t
__sanitizer_get_current_allocated_bytes(); // NOLINT: the sanitizer's name

namespace {

/// Only a sanitizer can tell. The C library's own figure includes the freed blocks that it keeps
/// at hand, and those come and go by chance.
std::optional<std::size_t> HeapBytes() {
    // This tests the function's address, which is null when no sanitizer supplies the weak symbol.
    // Calling it then would crash.
    if (!__sanitizer_get_current_allocated_bytes)
        return std::nullopt;
    return __sanitizer_get_current_allocated_bytes();
}

struct LongPlay : Game {
    std::mt19937 chance{1};

    int Random(int count) { return static_cast<int>(chance() % static_cast<unsigned>(count)); }
    QPoint Anywhere() { return {1 + Random(519), 1 + Random(519)}; }
    Piece AnyPiece() { return Piece{1 + Random(16)}; }

    Square Seen(Piece piece) const {
        const QPoint place = Picture(piece.Number()).pos();
        return {place.x() * 15, place.y() * 15};
    }

    bool HasArrived(Piece piece) const { return Seen(piece) == expected::Goal[piece]; }
    bool IsOut(Piece piece) const { return form.State.InPlay[piece] == Flag::Yes; }

    void ExpectSoundTable() const {
        const GameState& state = form.State;
        EXPECT_EQ(EnabledCommands().size(), 1);
        EXPECT_EQ(VisibleFaces(), state.RollValue == 0 ? Numbers{} : Numbers{state.RollValue});
        for (const Piece piece : Pieces) {
            const int steps = state.Steps[piece];
            // Stops before OnTrack is asked for a step outside 0 to 47. The assertion leaves only
            // this function, so the loops in the tests look at HasFailure themselves.
            ASSERT_TRUE(steps >= 0 && steps <= 47) << piece;
            // A piece that is out with 47 steps may stand on its goal or on the last square of its
            // track; with 46 or fewer it must be on the track.
            if (!IsOut(piece)) {
                EXPECT_EQ(Seen(piece), expected::Home[piece]) << piece;
            } else if (steps < 47 || !HasArrived(piece)) {
                EXPECT_EQ(Seen(piece), expected::OnTrack(piece.Owner(), steps)) << piece;
            }
        }
    }

    /// A click that is meant, now and then after one that is not.
    void Play(const QWidget& control) {
        if (Random(8) == 0) {
            Click(Random(2) == 0 ? Anywhere() : Middle(Seen(AnyPiece())));
            ExpectSoundTable();
        }
        Click(control);
        ExpectSoundTable();
    }

    /// Rolls, brings out what a 6 allows, and moves the highest piece that is on its way.
    void PlayTurn() {
        const int roller = EnabledCommands().at(0);
        Play(Command(roller));

        const QWidget* mover = nullptr;
        // Roller 3 has pieces 9 to 12. Window and state are read afresh for each piece, because
        // the click before may have changed the face, and a piece just brought out can become the
        // mover.
        for (int number = roller * 4 - 3; number <= roller * 4; ++number) {
            if (!IsOut(Piece{number}) && VisibleFaces() == Numbers{6})
                Play(Picture(number));
            if (IsOut(Piece{number}) && !HasArrived(Piece{number}))
                mover = &Picture(number);
        }
        if (mover)
            Play(*mover);
    }

    void Fidget() {
        constexpr Qt::Key Keys[] = {Qt::Key_Space,   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                                    Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Up,    Qt::Key_A};
        switch (Random(4)) {
        case 0:
            return Press(Keys[Random(std::size(Keys))]);
        case 1:
            return Click(Seen(AnyPiece()));
        case 2:
            return Click(Command(1 + Random(4)));
        default:
            return Click(Anywhere(), Random(2) == 0 ? Qt::LeftButton : Qt::RightButton);
        }
    }
};

TEST_F(LongPlay, AWholeGameByClicksBringsAllSixteenPiecesToTheirGoals) {
    const auto isOver = [this] {
        return std::ranges::all_of(Pieces, [this](Piece piece) { return HasArrived(piece); });
    };
    // The limit of 5000 turns ends a game that never finishes, which the check below then reports.
    for (int turn = 0; turn < 5000 && !isOver() && !HasFailure(); ++turn)
        PlayTurn();

    EXPECT_TRUE(isOver());
    EXPECT_FALSE(boxes.empty()) << "no stray click was refused";
}

TEST_F(LongPlay, RandomInputNeitherUpsetsTheTableNorGrowsTheHeap) {
    int refusals = 0;
    // The capture copies the default answer before it is replaced, so the new one can still close
    // the box once its own input is done.
    answer = [&, close = answer](QMessageBox& box) {
        const GameState before = form.State;
        for (int input = 0; input < 3; ++input)
            Fidget();
        EXPECT_EQ(form.State, before);
        ++refusals;
        // Keeps the recorded texts from piling up and being measured as heap growth.
        boxes.clear();
        close(box);
    };
    const auto heapAfter = [this](int inputs) {
        for (int input = 0; input < inputs && !HasFailure(); ++input) {
            Fidget();
            ExpectSoundTable();
        }
        return HeapBytes();
    };

    const auto warmedUp = heapAfter(1500); // Qt fills its caches first
    const auto atTheEnd = heapAfter(4000);
    // The 4000 inputs share an allowance of 32,000 bytes, so a steady leak of 8 bytes per input is
    // enough to fail.
    if (warmedUp && atTheEnd)
        EXPECT_LT(*atTheEnd, *warmedUp + 32'000);
    else
        std::puts("Only the table was checked: measuring the heap takes a sanitizer.");
    // The comparison of states inside the answer runs only when a box appears, so this makes sure
    // that it ran often.
    EXPECT_GT(refusals, 200);
}

} // namespace
