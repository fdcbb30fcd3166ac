/*
 * Joins numbers in decimal; one number gets no separator, two get only the last one.
 */
#include "ListedText.h"

std::string ListedText(std::span<const int> numbers, std::string_view between, std::string_view last) {
    std::string text;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) text += k + 1 == numbers.size() ? last : between;
        text += std::to_string(numbers[k]);
    }
    return text;
}
