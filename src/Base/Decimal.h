#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// An exact decimal number in 128 bits: a sign, a 96-bit whole number, and a scale that tells how many of its digits
/// follow the point. The scale is kept, so 1.50 equals 1.5 and still prints as "1.50".
class Decimal {
public:
    static constexpr int MaxScale = 28;

    Decimal() = default;

    /// `units` / 10^`scale`: `Decimal(150, 2)` is 1.50. Throws `ArgumentError` for a scale outside 0 to `MaxScale`.
    explicit Decimal(std::int64_t units, int scale = 0);

    /// Takes digits with an optional sign and point, and white space around them. Decimal places that do not fit are
    /// rounded, halves to even. Gives nothing for any other text and for a number that is too large.
    [[nodiscard]] static std::optional<Decimal> Parse(std::string_view text);

    int Scale() const { return scale_; }
    std::string ToString() const;

    /// By value, whatever the scales.
    bool operator==(const Decimal& other) const;

private:
    std::uint64_t low_ = 0;
    std::uint32_t high_ = 0;
    std::uint8_t scale_ = 0;
    bool isNegative_ = false; ///< Never for zero.
};

} // namespace Base
