#pragma once

#include "Base/Value.h"
#include "VelkLite/Logger/Log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tech::Velk::Msg {

/// A message: a name and named properties.
///
///     MsgData msg("Paid@Shop", "item", item, "price", 30);
///     const int price = msg.GetInt("price");
///
/// The getters never convert: a missing property, or one of another type, is logged and gives the type's default.
class MsgData {
public:
    /// `props` is pairs of a name and any value.
    template <class... Props>
    explicit MsgData(std::string_view msgName, Props&&... props) : name_(msgName) {
        static_assert(sizeof...(Props) % 2 == 0, "Properties come in pairs of a name and a value");
        props_.reserve(sizeof...(Props) / 2);
        setAll(std::forward<Props>(props)...);
    }

    /// Set by a listener to keep the message from the listeners after it.
    bool IsCanceled = false;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Replaces an earlier value.
    MsgData& SetData(std::string_view propName, Base::Value value);
    bool HasData(std::string_view propName) const;

    Base::Value GetData(std::string_view propName) const;

    /// `T` is a plain type, or a handle for an object. A property that is null gives the default silently.
    template <class T>
    T GetData(std::string_view propName) const {
        const Base::Value value = GetData(propName);
        if (std::optional<T> held = value.TryGet<T>()) {
            return *std::move(held);
        }
        if (!value.IsNull()) {
            Log::Error("MsgData({0}).{1}'s type not {2}, real type : {3}", name_, propName,
                       Base::Value::TypeHeldFor<T>(), value.GetType().Name());
        }
        return T();
    }

    int GetInt(std::string_view propName) const { return GetData<int>(propName); }
    float GetFloat(std::string_view propName) const { return GetData<float>(propName); }
    double GetDouble(std::string_view propName) const { return GetData<double>(propName); }
    std::string GetString(std::string_view propName) const { return GetData<std::string>(propName); }

    /// "MsgData(Paid@Shop,item=gem,price=30)"
    std::string ToString() const;

private:
    using Prop = std::pair<std::string, Base::Value>;

    void setAll() {}

    template <class V, class... Rest>
    void setAll(std::string_view propName, V&& value, Rest&&... rest) {
        SetData(propName, Base::Value(std::forward<V>(value)));
        setAll(std::forward<Rest>(rest)...);
    }

    std::string name_;
    std::vector<Prop> props_; // A message has a handful, for which a search beats a map.
};

} // namespace Tech::Velk::Msg
