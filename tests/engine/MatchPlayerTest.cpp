/*
 * Checks how ParsePlayerChoice reads a "deep:" player: one table of texts with the limits they
 * must give, and one list of texts that must end in TBadInput.
 */
#include "MatchPlayer.h"
#include "ToolIo.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchPlayer, DeepPlayerLimitsByPlaceAndByName) {
    // A limit the text leaves out is expected as 0, threads as 1: "deep:100:threads=4" gives 100
    // ms, no depth, no nodes and 4 threads.
    const struct {
        const char* Text;
        int ThinkMs, Depth;
        std::uint64_t Nodes;
        int Threads;
    } cases[] = {
        {"deep:100", 100, 0, 0, 1},
        {"deep:0:4", 0, 4, 0, 1},
        {"deep:100:6", 100, 6, 0, 1},
        {"deep:100:threads=4", 100, 0, 0, 4},
        {"deep:nodes=20000", 0, 0, 20000, 1},
        {"deep:depth=7:threads=2", 0, 7, 0, 2},
        {"deep:threads=3:ms=50", 50, 0, 0, 3},
    };
    for (const auto& c : cases) {
        const TPlayerChoice choice = ParsePlayerChoice("--a", c.Text);
        EXPECT_EQ(choice.Kind, TPlayerChoice::TKind::Deep) << c.Text;
        EXPECT_EQ(choice.Limits.ThinkMs, c.ThinkMs) << c.Text;
        EXPECT_EQ(choice.Limits.Depth, c.Depth) << c.Text;
        EXPECT_EQ(choice.Limits.Nodes, c.Nodes) << c.Text;
        EXPECT_EQ(choice.Limits.Threads, c.Threads) << c.Text;
    }
}

TEST(MatchPlayer, DeepPlayerWithoutALimitOrWithABadPartIsRefused) {
    for (const char* text :
         {"deep:", "deep:0", "deep:threads=4", "deep:100:", "deep:nodes=0", "deep:threads=0", "deep:threads=65",
          "deep:depth=65", "deep:ms=5:ms=6", "deep:100:depth=3:4", "deep:speed=1", "deep:nodes=x", "deep:1:2:3"}) {
        try {
            ParsePlayerChoice("--a", text);
            ADD_FAILURE() << text << " was taken";
        } catch (const TBadInput& bad) {
            // rfind from position 0 can match only at the start, so the message must open with the
            // option's name, whatever follows the prefix.
            EXPECT_EQ(bad.Message.rfind("--a: expected 1, 2, 3, deep:MS", 0), 0U) << bad.Message;
        }
    }
}

}  // namespace
