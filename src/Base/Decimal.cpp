/*
 * Keeps a number as a 96-bit count of units split over two fields, and joins them in 128 bits to
 * print or compare. Parsing takes out the sign and the point, then keeps as many decimal places as
 * still fit; printing puts the point back. Comparison first drops trailing zeros after the point.
 */
#include "Base/Decimal.h"

#include "Base/Error.h"
#include "Base/Strings.h"
#include "Base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Base {
namespace {

using Wide = unsigned __int128;

constexpr Wide MaxUnits = (Wide{1} << 96) - 1;

Wide join(std::uint32_t high, std::uint64_t low) {
    return Wide{high} << 64 | low;
}

/// The number that the first `count` digits make, rounded by the others. Nothing if it needs more than 96 bits.
std::optional<Wide> roundedUnits(std::string_view digits, std::size_t count) {
    Wide units = 0;
    for (const char digit : digits.substr(0, count)) {
        units = units * 10 + static_cast<unsigned>(digit - '0');
        if (units > MaxUnits) {
            return std::nullopt;
        }
    }
    if (const std::string_view rest = digits.substr(count); !rest.empty() && rest.front() >= '5') {
        const bool isHalf = rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
        // An exact half goes to the even neighbor: "25" cut to one digit gives 2, and "35" gives
        // 4. With anything but zeros after the 5 it rounds up, so "251" gives 3.
        units += isHalf ? units % 2 : 1;
    }
    // Rounding up can carry the largest value past 96 bits, so the limit is tested again.
    return units <= MaxUnits ? std::optional(units) : std::nullopt;
}

std::pair<Wide, int> withoutTrailingZeros(Wide units, int scale) {
    for (; scale > 0 && units % 10 == 0; --scale) {
        units /= 10;
    }
    return {units, scale};
}

} // namespace

static_assert(sizeof(Decimal) == 16);

// Subtracting from 0 as unsigned gives the magnitude even of the smallest `int64_t`, whose
// negation does not fit the signed type.
Decimal::Decimal(std::int64_t units, int scale)
    : low_(units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units)),
      scale_(static_cast<std::uint8_t>(scale)),
      isNegative_(units < 0) {
    if (scale < 0 || scale > MaxScale) {
        throw ArgumentError(Format("A decimal cannot have the scale {0}", scale));
    }
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = Trim(text);
    const bool hasMinus = text.starts_with('-');
    if (hasMinus || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Without a point this is the text's length, and `erase` removes nothing. A second point
    // survives and fails the digit check.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string digits = std::string(text).erase(point, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }

    for (int scale = static_cast<int>(std::min<std::size_t>(digits.size() - point, MaxScale)); scale >= 0; --scale) {
        if (const auto units = roundedUnits(digits, point + static_cast<std::size_t>(scale))) {
            Decimal number(0, scale);
            number.low_ = static_cast<std::uint64_t>(*units);
            number.high_ = static_cast<std::uint32_t>(*units >> 64);
            number.isNegative_ = hasMinus && *units != 0;
            return number;
        }
    }
    return std::nullopt;
}

std::string Decimal::ToString() const {
    // Padding to `scale_` + 1 digits leaves one before the point: 5 units at scale 2 become "005",
    // then "0.05".
    std::string text = fmt::format("{:0{}}", join(high_, low_), scale_ + 1);
    if (scale_ > 0) {
        text.insert(text.size() - scale_, ".");
    }
    return isNegative_ ? "-" + text : text;
}

bool Decimal::operator==(const Decimal& other) const {
    return isNegative_ == other.isNegative_ && withoutTrailingZeros(join(high_, low_), scale_) ==
                                                   withoutTrailingZeros(join(other.high_, other.low_), other.scale_);
}

} // namespace Base
