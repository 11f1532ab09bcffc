#pragma once

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/Object.h"
#include "Base/Text.h"

#include <functional>

// No outside service's SDK is linked. Each plug-in talks to a narrow interface instead, behind which stands an offline
// stand-in until a port installs the real thing.
namespace Tech::Velk::Orvan::Plugins {

/// Holds the SDK of one service. Main thread only.
template <class Sdk, class Offline>
class Service {
public:
    Service() = delete;

    static std::shared_ptr<Sdk> Get() { return current(); }

    /// Call it before the engine starts.
    static void Install(std::shared_ptr<Sdk> sdk) {
        if (!sdk) {
            throw Base::ArgumentError("The SDK is null");
        }
        current() = std::move(sdk);
    }

private:
    static std::shared_ptr<Sdk>& current() {
        static Base::Immortal<std::shared_ptr<Sdk>> instance(Base::New<Offline>());
        return *instance;
    }
};

/// What the offline stand-ins have in common. None of them uses the network.
class OfflineSdk {
public:
    /// Whether it answers requests by itself, with success, in the next frame. A test turns this off to answer them.
    bool Answers = true;

    /// Told of each request, as in "Load(Inter, unit)". What it throws is the request's failure.
    std::function<void(const std::string& request)> OnRequest;

protected:
    template <class... Args>
    void note(Base::FormatText<sizeof...(Args)> request, const Args&... args) const {
        if (OnRequest) {
            OnRequest(Base::Format(request, args...));
        }
    }
};

} // namespace Tech::Velk::Orvan::Plugins
