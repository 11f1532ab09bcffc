#include "VelkEngine/Utils/OrvanExtension.h"

#include "Host/Scene/Layers.h"
#include "VelkEngine/Utils/OrvanUtils.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "VelkLite/Logger/Log.h"

#include <optional>

namespace Tech::Velk::Orvan {
namespace {

using Node = OrvanExtension::Node;

/// The active objects below `self`, parents first. A walk that destroys some must test each handle.
std::vector<Node> activeDescendants(const Node& self) {
    std::vector<Node> nodes;
    for (const auto& transform : self->GetComponentsInChildren<Host::Transform>()) {
        if (Node node = transform->GetScenode(); node != self) {
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

Host::Ref<AnimatorEventCom> findEventCom(const Host::Ref<Host::Animator>& animator) {
    return animator ? animator->GetScenode()->GetComponent<AnimatorEventCom>() : nullptr;
}

/// The layer of that name. An unknown one is logged and gives nothing, so that a misspelt name changes no object.
std::optional<int> namedLayer(std::string_view name) {
    const int layer = Host::Layers::Find(name);
    if (layer < 0) {
        Log::Error("Cannot find layer : {0}", name);
        return std::nullopt;
    }
    return layer;
}

/// Whether `layer` is a layer's number. One that is not is logged, so that a script's slip changes no object.
bool numberedLayer(int layer) {
    if (layer < 0 || layer >= Host::Layers::Count) {
        Log::Error("There is no layer {0}", layer);
        return false;
    }
    return true;
}

} // namespace

Node OrvanExtension::Find(const Node& self, std::string_view name) {
    return self ? Utils::OrvanUtils::FindScenode(self->GetTransform(), name, false) : nullptr;
}

Node OrvanExtension::FindChildByName(const Node& self, std::string_view name) {
    if (Node found = Find(self, name)) {
        return found;
    }
    for (const auto& child : self->GetTransform()->Children()) {
        if (Node found = FindChildByName(child->GetScenode(), name)) {
            return found;
        }
    }
    return nullptr;
}

Node OrvanExtension::GetOrNewChild(const Node& self, std::string_view name) {
    Node child = Find(self, name);
    if (self && !child) {
        child = Host::Scenode::New(std::string(name));
        if (UIExtension::RectTransform(self)) {
            child->AddComponent<Host::RectTransform>();
        }
        AddChild(self, child);
    }
    return child;
}

void OrvanExtension::AddChild(const Node& self, const Node& child, int index) {
    if (!self || !child) {
        return;
    }
    child->GetTransform()->SetParent(self->GetTransform());
    if (index >= 0) {
        child->GetTransform()->SetSiblingIndex(index);
    }
    if (const auto rect = UIExtension::RectTransform(child)) {
        UIExtension::Reset(rect);
    } else {
        Reset(child->GetTransform());
    }
}

bool OrvanExtension::IsChild(const Node& self, const Node& go) {
    if (!self || !go) {
        return false;
    }
    for (auto parent = go->GetTransform()->Parent(); parent; parent = parent->Parent()) {
        if (parent == self->GetTransform()) {
            return true;
        }
    }
    return false;
}

void OrvanExtension::RemoveChild(const Node& self, const Node& go) {
    // Destroying detaches at once. To detach first would wake an object that lay under an inactive one.
    if (IsChild(self, go)) {
        Host::Destroy(go);
    }
}

void OrvanExtension::RemoveChildWithPrefix(const Node& self, std::string_view prefix) {
    if (!self) {
        return;
    }
    for (const Node& node : activeDescendants(self)) {
        if (node && node->Name().starts_with(prefix)) {
            Host::Destroy(node);
        }
    }
}

void OrvanExtension::Reset(const Host::Ref<Host::Transform>& self) {
    if (self) {
        self->SetLocalPosition(Host::Vector3(0));
        self->SetLocalScale(Host::Vector3(1));
        self->SetLocalRotation(Host::Quaternion());
    }
}

std::string OrvanExtension::FullName(const Node& self) {
    return Utils::OrvanUtils::GetFullName(self ? self->GetTransform() : nullptr);
}

Host::Ref<Host::Component> OrvanExtension::GetOrNewComponent(const Node& self, const Base::Type& type) {
    if (!self) {
        return nullptr;
    }
    const auto component = self->GetComponent(type);
    return component ? component : self->AddComponent(type);
}

void OrvanExtension::SetMaskLayer(const Node& self, std::string_view layerName) {
    if (!self) {
        return;
    }
    if (const auto layer = namedLayer(layerName)) {
        SetMaskLayer(self, *layer);
    }
}

void OrvanExtension::ChangeMaskLayer(const Node& self, int src, int dst) {
    if (!self || (src >= 0 && !numberedLayer(src)) || !numberedLayer(dst)) {
        return;
    }
    const auto change = [&](const Node& node) {
        if (src < 0 || node->Layer() == src) {
            node->SetLayer(dst);
        }
    };
    change(self);
    std::ranges::for_each(activeDescendants(self), change);
}

void OrvanExtension::ChangeMaskLayer(const Node& self, std::string_view fromLayer, std::string_view toLayer) {
    if (!self) {
        return;
    }
    // An unknown source is not taken for "any": a misspelt name would move every object.
    const auto src = fromLayer.empty() ? std::optional(-1) : namedLayer(fromLayer);
    const auto dst = namedLayer(toLayer);
    if (src && dst) {
        ChangeMaskLayer(self, *src, *dst);
    }
}

void OrvanExtension::AddEventListener(const Host::Ref<Host::Animator>& self,
                                      const AnimatorEventCom::Callback& callback) {
    if (self) {
        Com<AnimatorEventCom>(self->GetScenode())->AddEventCallback(callback);
    }
}

void OrvanExtension::AddEventListener(const Host::Ref<Host::Animator>& self, const std::string& animationName,
                                      const AnimatorEventCom::Callback& callback) {
    if (self) {
        Com<AnimatorEventCom>(self->GetScenode())->AddEventCallback(animationName, callback);
    }
}

void OrvanExtension::RemoveEventListener(const Host::Ref<Host::Animator>& self,
                                         const AnimatorEventCom::Callback& callback) {
    if (const auto com = findEventCom(self)) {
        com->RemoveEventCallback(callback);
    }
}

void OrvanExtension::RemoveEventListener(const Host::Ref<Host::Animator>& self, const std::string& animationName,
                                         const AnimatorEventCom::Callback& callback) {
    if (const auto com = findEventCom(self)) {
        com->RemoveEventCallback(animationName, callback);
    }
}

std::optional<Threads::AsyncOperationAwaiter>
OrvanExtension::GetAwaiter(std::shared_ptr<Host::AsyncOperation> operation) {
    if (!operation) {
        return std::nullopt;
    }
    return Threads::AsyncOperationAwaiter(std::move(operation));
}

} // namespace Tech::Velk::Orvan
