#pragma once

#include <span>
#include <string>
#include <string_view>

// The numbers as words: "4, 5 or 6" with ", " between and " or " before
// the last.
std::string ListedText(std::span<const int> numbers, std::string_view between, std::string_view last);
