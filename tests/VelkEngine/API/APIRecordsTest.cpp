/*
 * Reads store products from JSON and checks the price in millionths, the display text, and how
 * unreadable items end. Prices are compared as whole numbers, so a rounding slip of a single
 * millionth fails the test.
 */
#include "VelkEngine/API/APIRecords.h"

#include "Base/Json.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace VelkSdk {
namespace {

TEST(APIProduct, PriceIsExactInMillionths) {
    // A price may be a number or a string: "8.2" gives 8'200'000. An empty object is still a
    // product, with price 0 and no currency.
    const std::tuple<const char*, std::int64_t, const char*> cases[] = {
        {R"({"currency": "USD", "price": 0.99})", 990'000, "USD0.99"},
        {R"({"currency": "USD", "price": 4.99})", 4'990'000, "USD4.99"},
        {R"({"currency": "EUR", "price": "8.2"})", 8'200'000, "EUR8.2"},
        {R"({"currency": "IDR", "price": 1599000})", 1'599'000'000'000, "IDR1599000"},
        {R"({})", 0, "0"},
    };
    for (const auto& [json, price, text] : cases) {
        const auto product = APIProduct::FromIOSData(Base::ParseJson(json));
        EXPECT_EQ(product->Price, price) << json;
        EXPECT_EQ(product->PriceStr, text);
    }
}

TEST(APIProduct, ItemThatCannotBeReadGivesNull) {
    const Support::LogCapture log;
    // 1e30 would be 1e36 millionths, while std::int64_t ends near 9.2e18.
    for (const char* json : {"null", "[]", R"({"price": 1e30})"}) {
        EXPECT_EQ(APIProduct::FromIOSData(Base::ParseJson(json)), nullptr) << json;
    }
    const auto error = testing::StartsWith("Create APIProduct error : ");
    // Three items give null, but only two of them log an error.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(error, error));
}

} // namespace
} // namespace VelkSdk
