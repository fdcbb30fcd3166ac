#pragma once

#include "CellState.h"
#include "ToolIo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The value of a word of decimal digits, leading zeros and all; nothing for
// a sign, a space, any other character or a value past 64 bits.
std::optional<std::uint64_t> DecimalValue(const std::string& word);

struct TWholeRange {
    std::uint64_t Low;
    std::uint64_t High;
    std::string Expected;
};

extern const TWholeRange kSeedRange;
extern const TWholeRange kLevelRange;
extern const TWholeRange kSizeRange;
extern const TWholeRange kGamesRange;
extern const TWholeRange kThinkRange;
extern const TWholeRange kSearchDepthRange;
extern const TWholeRange kPerftDepthRange;
extern const TWholeRange kLinesRange;
extern const TWholeRange kThreadsRange;  // of the deep player
extern const TWholeRange kNodesRange;    // the deep player's node limit
extern const TWholeRange kPliesRange;    // plies of an opening

// The option words after the command, read left to right.
class TArguments {
public:
    TArguments(const std::vector<std::string>& args, std::string command) : args_(args), command_(std::move(command)) {}

    bool Done() const { return next_ >= args_.size(); }
    const std::string& Take() { return args_[next_++]; }
    std::string ValueOf(const std::string& option, const std::string& expected) {
        if (Done()) Fail(option + ": expected " + expected + ", found nothing");
        return Take();
    }
    void Once(const std::string& option, bool seen) const {
        if (seen) Fail(option + " given twice");
    }
    [[noreturn]] void Unknown(const std::string& word) const {
        Fail("unknown option " + Quoted(word) + " for " + command_ + " (see --help)");
    }
    // A number option: decimal digits, leading zeros allowed, within range.
    std::uint64_t Whole(const std::string& option, const TWholeRange& range);
    // A number option given at most once.
    template <typename T> void Set(const std::string& option, std::optional<T>& value, const TWholeRange& range) {
        Once(option, value.has_value());
        value = static_cast<T>(Whole(option, range));
    }

private:
    const std::vector<std::string>& args_;
    std::string command_;
    std::size_t next_ = 1;
};

// The index of value among choices.
int ParseChoice(const std::string& option, const std::string& value, const std::vector<std::string>& choices,
                const std::string& expected);

// red or blue.
TCellState ParseSide(const std::string& option, const std::string& value);
