/*
 * Checks the roll and the generator behind it on tables without a screen. Chosen values of x pin
 * down the face, the passing of the turn and the change to the state; the generator's own values
 * then show that its sequence is fixed and even.
 */
#include "table/roll.h"
#include "tests/paper_table.h"
#include "tests/squares.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(Roll, GivesEachFaceASixthOfTheRange) {
    // The values lie on either side of each sixth, with the generator's smallest and largest among
    // them. Only 0.0 draws a 0, which counts as a die of 1.
    const struct {
        float X;
        int RollValue, Die;
    } cases[] = {
        {0.0F, 0, 1},    {0x1p-24F, 1, 1}, {0.1666F, 1, 1},
        {0.1667F, 2, 2}, {0.25F, 2, 2},    {0.3333F, 2, 2},
        {0.3334F, 3, 3}, {0.5F, 3, 3},     {std::nextafter(0.5F, 1.0F), 4, 4},
        {0.6666F, 4, 4}, {0.6667F, 5, 5},  {0.75F, 5, 5},
        {0.8333F, 5, 5}, {0.8334F, 6, 6},  {std::nextafter(1.0F, 0.0F), 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X);
        PaperTable table;
        RollClick(table, Player::One, c.X);
        EXPECT_EQ(table.State.RollValue, c.RollValue);
        EXPECT_EQ(table.State.Die[Player::One], c.Die);
        EXPECT_EQ(table.Face, c.Die);
    }
}

TEST(Roll, PassesTheTurnUnlessItIsASix) {
    using enum Player;
    for (const auto& [roller, next] :
         {std::pair{One, Two}, {Two, Three}, {Three, Four}, {Four, One}}) {
        PaperTable table;
        // 6 x 0.9 is 5.4, rounded up to a 6; the 0.75 below gives 4.5, a 5.
        RollClick(table, roller, 0.9F);
        EXPECT_EQ(table.Turn, roller);
        RollClick(table, roller, 0.75F);
        EXPECT_EQ(table.Turn, next);
    }
}

TEST(Roll, FreesOnlyTheRollersPiecesAndPermitsAMove) {
    PaperTable table;
    table.State.Die = {{1, 1, 1, 1}};
    table.State.Lock.Values.fill(LockState::Locked);
    table.State.Lock[Piece{6}] = LockState::AtGoal;

    // Comparing the whole state shows that the other players' dice and locks stay as they were.
    GameState after = table.State;
    after.RollValue = after.Die[Player::Two] = 3;
    after.MayMove = Flag::Yes;
    for (const int number : {5, 6, 7, 8})
        after.Lock[Piece{number}] = LockState::Free;

    RollClick(table, Player::Two, 0.5F);
    EXPECT_EQ(table.State, after);
}

TEST(Generator, RollsTheSameFairSequenceOnEveryRun) {
    Generator generator;
    PaperTable table;
    std::string rolls;
    while (rolls.size() < 60'000) {
        RollClick(table, Player::One, generator.Next());
        // RollValue is kept rather than Die, so that a drawn 0 would show.
        rolls += std::to_string(table.State.RollValue);
    }

    EXPECT_EQ(rolls.substr(0, 16), "1261633214656333");
    for (const char face : {'1', '2', '3', '4', '5', '6'})
        EXPECT_NEAR(static_cast<double>(std::ranges::count(rolls, face)), 10'000, 300) << face;
}
