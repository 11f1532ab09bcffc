#pragma once

#include "Host/Scene/Scenode.h"
#include "Host/Scene/Transform.h"
#include "VelkEngine/Core/Namespaces.h"

#include <limits>

namespace Tech::Velk::Orvan::Utils {

/// Lookups that answer null for what is missing, and log an error as well if it is `required`.
class OrvanUtils {
public:
    OrvanUtils() = delete;

    using Node = Host::Ref<Host::Scenode>;

    /// Stand for "no position".
    static constexpr Host::Vector2 NullVector2{std::numeric_limits<float>::lowest()};
    static constexpr Host::Vector3 NullVector3{std::numeric_limits<float>::lowest()};

    /// An active object anywhere in the scene, by name or path.
    static Node FindScenode(std::string_view name, bool required = true);

    /// The object at a path under `t`, active or not.
    static Node FindScenode(const Host::Ref<Host::Transform>& t, std::string_view name, bool required = true);

    /// The names from the root down: "Root.Body.Hand". Empty for null.
    static std::string GetFullName(const Host::Ref<Host::Transform>& tf);

    template <std::derived_from<Host::Component> T>
    static Host::Ref<T> GetComponent(const Node& go, bool required = true) {
        return getComponent(go, Base::Type::Of<T>(), required).template As<T>();
    }

    template <std::derived_from<Host::Component> T>
    static Host::Ref<T> GetComponent(std::string_view name, bool required = true) {
        const Node go = FindScenode(name, required);
        return go ? GetComponent<T>(go, required) : nullptr;
    }

    template <std::derived_from<Host::Component> T>
    static Host::Ref<T> GetComponent(const Host::Ref<Host::Transform>& t, std::string_view name, bool required = true) {
        const Node go = FindScenode(t, name, required);
        return go ? GetComponent<T>(go, required) : nullptr;
    }

    template <std::derived_from<Host::Component> T>
    static Host::Ref<T> GetOrNewComponent(const Node& go) {
        const Host::Ref<T> component = GetComponent<T>(go, false);
        return component || !go ? component : go->AddComponent<T>();
    }

    template <std::derived_from<Host::Component> T>
    static Host::Ref<T> GetOrNewComponent(std::string_view name, bool required = true) {
        return GetOrNewComponent<T>(FindScenode(name, required));
    }

    template <std::derived_from<Host::Component> T>
    static Host::Ref<T> GetOrNewComponent(const Host::Ref<Host::Transform>& t, std::string_view name,
                                          bool required = true) {
        return GetOrNewComponent<T>(FindScenode(t, name, required));
    }

    template <class T>
    static bool HasComponent(const Node& go) {
        return getComponent(go, Base::Type::Of<T>(), false) != nullptr;
    }

private:
    static Host::Ref<Host::Component> getComponent(const Node& go, const Base::Type& type, bool required);
};

} // namespace Tech::Velk::Orvan::Utils
