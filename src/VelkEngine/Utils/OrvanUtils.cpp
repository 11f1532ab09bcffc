#include "VelkEngine/Utils/OrvanUtils.h"

#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Utils {

OrvanUtils::Node OrvanUtils::FindScenode(std::string_view name, bool required) {
    Node found = Host::Scenode::Find(name);
    if (!found && required) {
        Log::Error("Cannot find Scenode : {0}", name);
    }
    return found;
}

OrvanUtils::Node OrvanUtils::FindScenode(const Host::Ref<Host::Transform>& t, std::string_view name, bool required) {
    if (const auto found = t ? t->Find(name) : nullptr) {
        return found->GetScenode();
    }
    if (required) {
        Log::Error("Cannot find Scenode : {0} at {1}", name, t ? t->Name() : std::string());
    }
    return nullptr;
}

std::string OrvanUtils::GetFullName(const Host::Ref<Host::Transform>& tf) {
    if (!tf) {
        return {};
    }
    return tf->Parent() ? GetFullName(tf->Parent()) + "." + tf->Name() : tf->Name();
}

Host::Ref<Host::Component> OrvanUtils::getComponent(const Node& go, const Base::Type& type, bool required) {
    if (!go) {
        if (required) {
            Log::Error("Get component {0} error, Scenode is null", type);
        }
        return nullptr;
    }
    auto component = go->GetComponent(type);
    if (!component && required) {
        Log::Error("Get component {0} error at {1}", type, go);
    }
    return component;
}

} // namespace Tech::Velk::Orvan::Utils
