#pragma once

#include "Base/JsonRecord.h"
#include "Base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

// Plain records in which scripts keep what a platform's SDK tells them.
namespace VelkSdk {

struct APIError {
    APIError(int code, std::string message) : Code(code), Message(std::move(message)) {}

    int Code;
    std::string Message;
};

struct APIPayResult {
    int Code = 0;
    std::string ProductId;
    std::string TranId;
    std::string Msg;
    Base::Value Data;
};

struct APIProduct {
    std::string ID;
    std::string Name;
    std::string Type;
    std::string Desc;
    /// In millionths of the currency's unit.
    std::int64_t Price = 0;
    std::string PriceStr;
    std::string Currency;
    /// The record that the product was made from.
    Base::Value Data;

    /// Reads an item of the iOS store: "id", "title", "desc", "price" and "currency", each of which may be missing.
    /// Null for a null node and, with an error line, for an item that cannot be read.
    static std::shared_ptr<APIProduct> FromIOSData(const Base::Json& json);
};

struct APIUser {
    std::string Username;
    std::string UserId;
    std::string UserType;
    std::string Mail;
    Base::Value Data;
};

} // namespace VelkSdk
