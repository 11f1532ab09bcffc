/*
 * Keeps a message's properties in a vector that is searched from the front by name. Since
 * `SetData` is what adds to it, names stay unique and keep the order in which they were first set.
 */
#include "VelkLite/Msg/MsgData.h"

#include <algorithm>

namespace Tech::Velk::Msg {

MsgData& MsgData::SetData(std::string_view propName, Base::Value value) {
    if (const auto found = std::ranges::find(props_, propName, &Prop::first); found != props_.end()) {
        found->second = std::move(value);
    } else {
        props_.emplace_back(propName, std::move(value));
    }
    return *this;
}

bool MsgData::HasData(std::string_view propName) const {
    return std::ranges::find(props_, propName, &Prop::first) != props_.end();
}

Base::Value MsgData::GetData(std::string_view propName) const {
    if (const auto found = std::ranges::find(props_, propName, &Prop::first); found != props_.end()) {
        return found->second;
    }
    Log::Error("MsgData({0}).{1} not found", name_, propName);
    // The null value tells the typed `GetData` to return its default without logging a second
    // time. Call `HasData` first where a property may rightly be absent.
    return {};
}

std::string MsgData::ToString() const {
    std::string text = "MsgData(" + name_;
    for (const auto& [name, value] : props_) {
        text += Base::Format(",{0}={1}", name, value);
    }
    return text + ")";
}

} // namespace Tech::Velk::Msg
