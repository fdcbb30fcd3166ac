#pragma once

#include <cctype>
#include <string>

// A test-name-safe form of a case's description, for parameterised tests.
inline std::string CaseName(const std::string& description) {
    std::string name;
    for (char ch : description) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}
