/*
 * Checks the text form of a position in both directions: valid columns come back unchanged, and
 * text that is no board is refused with a message naming what was expected and what was found.
 */
#include "PositionText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const std::vector<std::string> kSizeFour = {"r..b", "x....", "......", "b.....r", "......", ".....", "r..b"};

TEST(PositionText, ColumnsComeBackAsTheyWent) {
    const TPosition p = PositionOfColumns(kSizeFour);
    EXPECT_EQ(p.Masks->Size(), 4);
    EXPECT_EQ(p.At({0, 0}), csRed);
    EXPECT_EQ(p.At({0, 3}), csBlue);
    EXPECT_EQ(p.At({1, 0}), csBlocked);
    EXPECT_EQ(p.At({3, 6}), csRed);
    EXPECT_EQ(ColumnsOfPosition(p), kSizeFour);
}

TEST(PositionText, RefusesWhatIsNoBoard) {
    struct Case {
        std::vector<std::string> columns;
        std::string message;
    };
    // Each broken board is a valid one with a single change, so only that change can cause the
    // refusal.
    std::vector<std::string> badLetter = kSizeFour;
    badLetter[2][1] = 'q';
    std::vector<std::string> unprintable = kSizeFour;
    unprintable[2][1] = '\x01';
    std::vector<std::string> shortColumn = kSizeFour;
    // Column 3 is the middle one, with seven cells on size 4; dropping its last letter leaves six.
    shortColumn[3].pop_back();
    const Case cases[] = {
        {badLetter, "expected r, b, . or x, found 'q'"},
        {unprintable, "expected r, b, . or x, found byte 0x1"},
        {shortColumn, "expected 7 cells for column 3, found 6"},
        {{"r..b"}, "expected 7, 9 or 11 columns, found 1"},
    };
    for (const Case& c : cases) {
        try {
            PositionOfColumns(c.columns);
            // Reached only when nothing was thrown, since without it an accepted bad board would
            // pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& refused) {
            EXPECT_EQ(refused.what(), c.message);
        }
    }
}

}  // namespace
