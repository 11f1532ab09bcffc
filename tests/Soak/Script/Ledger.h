#pragma once

#include <string>

/// The save with this number. Each has a length and a filling of its own, so that a mixture of two is neither.
inline std::string LedgerText(int number) {
    return std::to_string(number) + ' ' + std::string(number % 7 * 40'000, static_cast<char>('a' + number % 26));
}
