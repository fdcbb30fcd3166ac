/*
 * Builds the entries of a command's option table and runs the table over the command line. An
 * entry's reader holds the caller's variable by reference, so that variable must outlive the call
 * of ReadOptions. ReadOptions takes the option word, and its reader takes any value that follows
 * from the same TArguments.
 */
#include "Options.h"

#include <algorithm>

TOption TextOption(std::string word, std::optional<std::string>& value, std::string expected) {
    return {std::move(word), [&value, expected = std::move(expected)](TArguments& words, const std::string& w) {
                words.Once(w, value.has_value());
                value = words.ValueOf(w, expected);
            }};
}

TOption SideOption(std::string word, std::optional<TCellState>& value) {
    return {std::move(word), [&value](TArguments& words, const std::string& w) {
                words.Once(w, value.has_value());
                value = ParseSide(w, words.ValueOf(w, "red or blue"));
            }};
}

TOption FlagOption(std::string word, bool& value) {
    return {std::move(word), [&value](TArguments& words, const std::string& w) {
                words.Once(w, value);
                value = true;
            }};
}

void ReadOptions(TArguments& words, const TOptionTable& table, const std::function<void(const std::string&)>& plain) {
    while (!words.Done()) {
        const std::string word = words.Take();
        // The whole word must match, and the first matching entry is the one used.
        const auto option = std::find_if(table.begin(), table.end(), [&](const TOption& o) { return o.Word == word; });
        if (option != table.end()) {
            option->Read(words, word);
        } else if (word.starts_with("-") && word != "-") {
            words.Unknown(word);
        } else {
            plain(word);
        }
    }
}

std::function<void(const std::string&)> OneFile(std::optional<std::string>& file, const std::string& command) {
    return [&file, command](const std::string& word) {
        // The first plain word has set file, so it is the second that is refused and named.
        if (file) Fail("unexpected argument " + Quoted(word) + ": " + command + " reads one FILE");
        file = word;
    };
}

std::function<void(const std::string&)> NoFile(const std::string& command, const std::string& reads) {
    // Both strings are copied, so the handler may outlive the arguments it was made from.
    return [command, reads](const std::string& word) {
        Fail("unexpected argument " + Quoted(word) + ": " + command + " " + reads);
    };
}
