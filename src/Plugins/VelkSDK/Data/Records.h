#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the native SDK and the scripts exchange. Each record is described, so `Base::ToJsonText` writes it; an absent
// text is JSON's null.
//
// The `FromJson` functions read what the native side sends, and are lenient about it: a key may differ from its field
// in letter case, and a number may stand for a text or a text for a number. They throw `Base::FormatError`.
namespace Tech::Velk::SDK::Orvan::Data {

/// An item of the store.
struct VelkIAPItemInfo {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> type;
    std::optional<std::string> desc;

    /// In whatever unit the SDK reports.
    std::int64_t price = 0;

    /// The price as the store shows it.
    std::optional<std::string> priceStr;
    std::optional<std::string> currency;

    static std::vector<VelkIAPItemInfo> ListFromJson(std::string_view text);
};

/// A paid order. Nothing in the client checks `sign` or `token`: that is for the game's server.
struct VelkIAPOrderInfo {
    std::optional<std::string> channel;

    /// The game's own id of the payment, as given to `IAPBuy`.
    std::optional<std::string> payId;
    std::optional<std::string> itemId;
    std::optional<std::string> orderId;
    std::optional<std::string> sign;
    std::optional<std::string> token;

    static VelkIAPOrderInfo FromJson(std::string_view text);
};

struct VelkSignUserInfo {
    std::optional<std::string> type;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> email;

    static VelkSignUserInfo FromJson(std::string_view text);
};

/// An order that waits to be settled.
struct VelkIAPOrderRecord {
    VelkIAPOrderInfo Order;

    /// The order as the native SDK sent it.
    std::optional<std::string> Data;

    /// The failed results so far.
    std::int32_t retryTimes = 0;

    /// The order is offered only after this Unix time, in milliseconds.
    std::int64_t nextRetryTime = 0;
};

} // namespace Tech::Velk::SDK::Orvan::Data
