/*
 * Turns one item of the iOS store's JSON into an `APIProduct`. `readProduct` throws for an item it
 * cannot use, and `FromIOSData` turns that into a log line and a null result.
 */
#include "VelkEngine/API/APIRecords.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/LooseJson.h"

#include <fmt/format.h>

#include <cmath>

namespace VelkSdk {
namespace {

namespace LooseJson = Tech::Velk::Utils::LooseJson;

constexpr double MillionthsPerUnit = 1e6;

/// Its millionths still fit into 64 bits.
constexpr double MaxPrice = 9e12;

std::shared_ptr<APIProduct> readProduct(const Base::Json& item) {
    if (!item.is_object()) {
        throw Base::FormatError("The item is no object");
    }
    const auto textOf = [&item](std::string_view key) { return LooseJson::TextOf(LooseJson::Member(item, key)); };

    // A double, rounded: neither a float nor truncation keeps 4.99 at 4,990,000 millionths.
    const double price = Base::ParseNumber<double>(textOf("price")).value_or(0);
    // Written as a negated comparison so that NaN is refused too; `std::llround` gives no defined
    // value for it.
    if (!(std::abs(price) <= MaxPrice)) {
        throw Base::FormatError("The price is out of range");
    }
    const std::string currency = textOf("currency");
    // A price of 4.50 in USD gives `Price` 4500000 and `PriceStr` "USD4.5", since the G format
    // drops trailing zeros.
    return std::make_shared<APIProduct>(APIProduct{
        .ID = textOf("id"),
        .Name = textOf("title"),
        .Type = "iOS Product",
        .Desc = textOf("desc"),
        .Price = std::llround(price * MillionthsPerUnit),
        .PriceStr = fmt::format("{}{:.7G}", currency, price),
        .Currency = currency,
        .Data = item,
    });
}

} // namespace

std::shared_ptr<APIProduct> APIProduct::FromIOSData(const Base::Json& json) {
    std::shared_ptr<APIProduct> product;
    // After an error `product` is still null, as the assignment never took place.
    if (const auto error = Base::Try([&] { product = json.is_null() ? nullptr : readProduct(json); })) {
        Tech::Velk::Log::Error(*error, "Create APIProduct error : {0}", error->Message());
    }
    return product;
}

} // namespace VelkSdk
