/*
 * Boots the game, runs three frames and checks the opening room.
 */
#include "harness/harness.hpp"

#include <gtest/gtest.h>

TEST(Boot, GameStartsInFirstRoom)
{
    harness::Game g;
    g.run(3);
    EXPECT_EQ(g.room(), "title_room");
}
