#include "Plugins/VelkSDK/Data/Records.h"

#include "Base/Describe.h"
#include "Base/Json.h"
#include "Base/Strings.h"

namespace Tech::Velk::SDK::Orvan::Data {
namespace {

using Base::Json;

/// `value` as the kind of node that `field` takes, if it can be read as one.
Json convertedFor(const Base::Field& field, const Json& value) {
    if (field.ValueType() == Base::Type::Of<std::string>()) {
        return value.is_number() || value.is_boolean() ? Json(Base::JsonText(value)) : value;
    }
    const auto number = value.is_string() ? Base::ParseNumber<std::int64_t>(value.get<std::string>()) : std::nullopt;
    return number ? Json(*number) : value;
}

/// The member of that name, else the first whose name differs from it only in letter case.
const Json* memberFor(const Json& object, const std::string& name) {
    if (const auto exact = object.find(name); exact != object.end()) {
        return &*exact;
    }
    for (const auto& [key, value] : object.items()) {
        if (Base::EqualsIgnoreCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

// An order that is refused over a detail of its form has been paid for all the same.
template <class Record>
Record readLeniently(const Json& json) {
    if (!json.is_object()) {
        return Base::JsonReader(json).As<Record>();
    }
    Json members = Json::object();
    for (const Base::Field* field : Base::Type::Of<Record>().Fields()) {
        if (const Json* value = memberFor(json, field->Name())) {
            members[field->Name()] = convertedFor(*field, *value);
        }
    }
    return Base::JsonReader(members).As<Record>();
}

} // namespace

DESCRIBE_TYPE(VelkIAPItemInfo) {
    type.Field(MEMBER(id)).Field(MEMBER(name)).Field(MEMBER(type)).Field(MEMBER(desc));
    type.Field(MEMBER(price)).Field(MEMBER(priceStr)).Field(MEMBER(currency));
}

DESCRIBE_TYPE(VelkIAPOrderInfo) {
    type.Field(MEMBER(channel)).Field(MEMBER(payId)).Field(MEMBER(itemId)).Field(MEMBER(orderId));
    type.Field(MEMBER(sign)).Field(MEMBER(token));
}

DESCRIBE_TYPE(VelkSignUserInfo) {
    type.Field(MEMBER(type)).Field(MEMBER(id)).Field(MEMBER(name)).Field(MEMBER(email));
}

DESCRIBE_TYPE(VelkIAPOrderRecord) {
    type.Field(MEMBER(Order)).Field(MEMBER(Data)).Field(MEMBER(retryTimes)).Field(MEMBER(nextRetryTime));
}

std::vector<VelkIAPItemInfo> VelkIAPItemInfo::ListFromJson(std::string_view text) {
    std::vector<VelkIAPItemInfo> items;
    for (const Json& item : Base::FromJsonText<std::vector<Json>>(text)) {
        items.push_back(readLeniently<VelkIAPItemInfo>(item));
    }
    return items;
}

VelkIAPOrderInfo VelkIAPOrderInfo::FromJson(std::string_view text) {
    return readLeniently<VelkIAPOrderInfo>(Base::ParseJson(text));
}

VelkSignUserInfo VelkSignUserInfo::FromJson(std::string_view text) {
    return readLeniently<VelkSignUserInfo>(Base::ParseJson(text));
}

} // namespace Tech::Velk::SDK::Orvan::Data
