#include "VelkEngine/API/APIRecords.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace VelkSdk {
namespace {

constexpr double MillionthsPerUnit = 1e6;

/// Its millionths still fit into 64 bits.
constexpr double MaxPrice = 9e12;

std::string textOf(const Base::Json& item, const char* key) {
    const Base::Json member = item.value(key, Base::Json());
    return member.is_string() ? member.get<std::string>() : member.is_null() ? std::string() : Base::JsonText(member);
}

std::shared_ptr<APIProduct> readProduct(const Base::Json& item) {
    // A double, rounded: neither a float nor truncation keeps 4.99 at 4,990,000 millionths.
    const double price = Base::ParseNumber<double>(textOf(item, "price")).value_or(0);
    if (!(std::abs(price) <= MaxPrice)) {
        throw Base::FormatError("The price is out of range");
    }
    const std::string currency = textOf(item, "currency");
    return std::make_shared<APIProduct>(APIProduct{
        .ID = textOf(item, "id"),
        .Name = textOf(item, "title"),
        .Type = "iOS Product",
        .Desc = textOf(item, "desc"),
        .Price = std::llround(price * MillionthsPerUnit),
        .PriceStr = fmt::format("{}{:.7G}", currency, price),
        .Currency = currency,
        .Data = item,
    });
}

} // namespace

std::shared_ptr<APIProduct> APIProduct::FromIOSData(const Base::Json& json) {
    std::shared_ptr<APIProduct> product;
    if (const auto error = Base::Try([&] { product = json.is_null() ? nullptr : readProduct(json); })) {
        Tech::Velk::Log::Error(*error, "Create APIProduct error : {0}", error->Message());
    }
    return product;
}

} // namespace VelkSdk
