/*
 * Runs StartUp on a table without a screen and checks the messages, places, turn, die and state it
 * leaves.
 */
#include "table/start_up.h"
#include "tests/paper_table.h"
#include "tests/squares.h"

#include <gtest/gtest.h>

TEST(StartUp, GreetsThePlayersAndSetsTheTable) {
    PaperTable table;
    // Set to what a fresh table would not hold, so that the reset can be seen.
    table.State.MayMove = table.State.InPlay[Piece{16}] = Flag::Yes;
    StartUp(table);

    EXPECT_EQ(table.Messages, (std::vector<std::string>{"the programming by Velmorin",
                                                        "the first person start the game"}));
    EXPECT_EQ(table.Places.Values, expected::Home.Values);
    EXPECT_EQ(table.Turn, Player::One);
    EXPECT_EQ(table.Face, NotRolled);
    EXPECT_EQ(table.State.MayMove, Flag::No);
    EXPECT_EQ(table.State.InPlay[Piece{16}], Flag::No);
}
