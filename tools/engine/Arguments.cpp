/*
 * Turns command-line words into numbers, list positions and sides, checking each against a range
 * or a list and handing Fail a text that says what was expected and what was found.
 */
#include "Arguments.h"

#include "BoardSizes.h"
#include "DeepSearch.h"
#include "PlayerKind.h"

#include <charconv>

std::optional<std::uint64_t> DecimalValue(const std::string& word) {
    std::uint64_t value = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Both tests are needed: an empty word or 18446744073709551616 sets error, while 12x parses as
    // 12 without one and is caught because stop is at the x.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

const TWholeRange kSeedRange{0, 4294967295U, "a whole number from 0 to 4294967295"};
const TWholeRange kLevelRange{1, kComputerLevelCount, ListedText(kComputerLevelNumbers, ", ", " or ")};
const TWholeRange kSizeRange{kBoardSizes.front(), kBoardSizes.back(), BoardSizesText(", ", " or ")};
const TWholeRange kGamesRange{1, 1000000, "a whole number from 1 to 1000000"};
const TWholeRange kThinkRange{1, 3600000, "milliseconds from 1 to 3600000"};
const TWholeRange kSearchDepthRange{1, 64, "a whole number from 1 to 64"};
const TWholeRange kPerftDepthRange{0, 20, "a whole number from 0 to 20"};
const TWholeRange kLinesRange{1, 64, "a whole number from 1 to 64"};
// The text spells out 64, so it has to change together with kMaxSearchThreads.
const TWholeRange kThreadsRange{1, kMaxSearchThreads, "a whole number from 1 to 64"};
const TWholeRange kNodesRange{1, 1000000000000U, "a whole number from 1 to 1000000000000"};
const TWholeRange kPliesRange{0, 100, "a whole number from 0 to 100"};

std::uint64_t TArguments::Whole(const std::string& option, const TWholeRange& range) {
    const std::string value = ValueOf(option, range.Expected);
    const std::optional<std::uint64_t> n = DecimalValue(value);
    // An unreadable word and a number out of range get the same message; n is tested first, as it
    // may hold nothing.
    if (!n || *n < range.Low || *n > range.High)
        Fail(option + ": expected " + range.Expected + ", found " + Quoted(value));
    return *n;
}

int ParseChoice(const std::string& option, const std::string& value, const std::vector<std::string>& choices,
                const std::string& expected) {
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (value == choices[k]) return static_cast<int>(k);
    Fail(option + ": expected " + expected + ", found " + Quoted(value));
}

TCellState ParseSide(const std::string& option, const std::string& value) {
    // Index 0 is red, so the order of the list decides the side returned.
    return ParseChoice(option, value, {"red", "blue"}, "red or blue") == 0 ? csRed : csBlue;
}
