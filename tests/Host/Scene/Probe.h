#pragma once

#include "Host/Scene/Scene.h"
#include "Support/HostTest.h"

#include <gmock/gmock.h>

#include <map>

namespace Host {

/// What the probes have been told, as "<name>.<notification>".
inline std::vector<std::string> told;

/// What a probe does when it is told that, once.
inline std::map<std::string, std::function<void()>> reactions;

inline std::vector<std::string> TakeTold() {
    return std::exchange(told, {});
}

class Probe : public Component {
    void tell(const std::string& notification) {
        told.push_back(Name() + "." + notification);
        if (const auto reaction = reactions.extract(told.back())) {
            reaction.mapped()();
        }
    }

    void OnCreate() override { tell("Create"); }
    void OnEnable() override { tell("Enable"); }
    void OnStart() override { tell("Start"); }
    void OnEarlyUpdate() override { tell("Early"); }
    void OnFixedUpdate() override { tell("Fixed"); }
    void OnUpdate() override { tell("Update"); }
    void OnLateUpdate() override { tell("Late"); }
    void OnDisable() override { tell("Disable"); }
    void OnDestroy() override { tell("Destroy"); }
    void OnPause(bool isPaused) override { tell(isPaused ? "Pause" : "Resume"); }
    void OnQuit() override { tell("Quit"); }
};

inline Ref<Scenode> NewNode(std::string name, const Ref<Scenode>& parent = nullptr) {
    const auto node = Scenode::New(std::move(name));
    if (parent) {
        node->GetTransform()->SetParent(parent->GetTransform());
    }
    return node;
}

inline Ref<Scenode> NewProbe(std::string name, const Ref<Scenode>& parent = nullptr) {
    const auto node = NewNode(std::move(name), parent);
    node->AddComponent<Probe>();
    return node;
}

} // namespace Host
