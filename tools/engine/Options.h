#pragma once

#include "Arguments.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A command's options as one table: each word with what reading it does.
struct TOption {
    std::string Word;
    std::function<void(TArguments& words, const std::string& word)> Read;
};
using TOptionTable = std::vector<TOption>;

// A number within range, given at most once.
template <typename T> TOption NumberOption(std::string word, std::optional<T>& value, const TWholeRange& range) {
    return {std::move(word), [&value, &range](TArguments& words, const std::string& w) { words.Set(w, value, range); }};
}
// A word given at most once, read as it stands.
TOption TextOption(std::string word, std::optional<std::string>& value, std::string expected);
// red or blue, given at most once.
TOption SideOption(std::string word, std::optional<TCellState>& value);
// A switch without a value.
TOption FlagOption(std::string word, bool& value);

// Reads every word after the command by the table; a word that is no
// option (a lone - included) goes to plain.
void ReadOptions(TArguments& words, const TOptionTable& table, const std::function<void(const std::string&)>& plain);
// plain for a command that reads at most one FILE.
std::function<void(const std::string&)> OneFile(std::optional<std::string>& file, const std::string& command);
// plain for a command that reads no file; reads names what it reads instead.
std::function<void(const std::string&)> NoFile(const std::string& command, const std::string& reads);
