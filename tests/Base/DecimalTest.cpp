#include "Base/Decimal.h"

#include "Base/Error.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Decimal, TextKeepsEveryDigitAndTheScaleAsFarAsTheyFit) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.50", "1.50"},
        {" +007 ", "7"},
        {"-.050", "-0.050"},
        {"3.", "3"},
        {"-0.00", "0.00"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
        {"7.9228162514264337593543950336", "7.922816251426433759354395034"},
        {"79228162514264337593543950335.4", "79228162514264337593543950335"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000035", "0.0000000000000000000000000004"},
        {"0.000000000000000000000000000251", "0.0000000000000000000000000003"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Decimal::Parse(text).value().ToString(), expected);
    }
    EXPECT_EQ(Decimal(INT64_MIN, 2).ToString(), "-92233720368547758.08");
}

TEST(Decimal, RefusesWhatIsNoNumberOrTooLarge) {
    for (const char* text : {"", ".", "-", "--1", "1.2.3", "1e3", "1,5", "1 2", "79228162514264337593543950336",
                             "79228162514264337593543950335.5"}) {
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    }
    EXPECT_THROW(Decimal(1, 29), ArgumentError);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(Decimal(150, 2), Decimal(15, 1));
    EXPECT_EQ(Decimal(0, 5), Decimal());
    EXPECT_NE(Decimal(150), Decimal(15));
    EXPECT_NE(Decimal(-15), Decimal(15));
}

} // namespace
} // namespace Base
