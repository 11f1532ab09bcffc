#pragma once

#include "Plugins/Adjust/AttributionSdk.h"
#include "VelkEngine/Core/IGamePlugin.h"
#include "VelkLite/Msg/MsgDispatcher.h"

namespace Tech::Velk::Orvan::Plugins {

/// The built-in resource "adjust".
struct AdjustConfigRes {
    std::string AppToken;
    bool Sandbox = false;
};

/// Attribution and event tracking. Starts with the engine. Main thread only.
class PluginAdjust : public Core::IGamePlugin {
public:
    static constexpr const char* TAG = "[Adjust] ";

    // Sent on `Msg()`. The property "data" is an `AdjustOutcome`, or for the last the link's text.
    static constexpr const char* Msg_EventSuccessCallback = "EventSuccessCallback@AdjustCom";
    static constexpr const char* Msg_EventFailureCallback = "EventFailureCallback@AdjustCom";
    static constexpr const char* Msg_SessionSuccessCallback = "SessionSuccessCallback@AdjustCom";
    static constexpr const char* Msg_SessionFailureCallback = "SessionFailureCallback@AdjustCom";
    static constexpr const char* Msg_DeferredDeeplinkCallback = "DeferredDeeplinkCallback@AdjustCom";

    static Velk::Msg::MsgDispatcher& Msg();

    /// The latest attribution, once there is one.
    static std::optional<AdjustAttribution> AdjustAttr();

    /// Calls `callback` with each attribution from now on, and at once if one is known. An empty callback, and one
    /// that is registered already, are ignored.
    static void AddAttrListener(const Base::Delegate<void(const AdjustAttribution&)>& callback);

    // A failure of the SDK is logged and goes no further. `Track` ignores an empty token and an absent event.
    static void Track(const std::string& token);
    static void Track(const std::optional<AdjustEvent>& event);
    static void Revenue(const std::string& token, double amount, const std::string& currency,
                        const std::string& tranId = {});

    /// Prepares the options with which the SDK starts. The token and environment of the first call stay.
    static void Config(const std::string& appToken, AdjustEnvironment environment, AdjustLogLevel level);

    /// Absent before the first `Config`.
    static const std::optional<AdjustOptions>& AdjustConfig();

    void InitPlugin() override;
};

} // namespace Tech::Velk::Orvan::Plugins
