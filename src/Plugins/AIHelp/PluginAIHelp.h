#pragma once

#include "Base/JsonRecord.h"
#include "VelkEngine/Core/IGamePlugin.h"

namespace Tech::Velk::Orvan::Plugins {

/// In-game customer support. The scripts start it. Main thread only.
class PluginAIHelp : public Core::IGamePlugin {
public:
    /// `callback`, which may be null, gets the SDK's answer. Does nothing at all once `IsInited`.
    static void Init(std::function<void(bool isSuccess, const std::string& message)> callback,
                     const std::string& appKey, const std::string& appDomain, const std::string& appId,
                     const std::string& lang = {});

    /// Whether the SDK has answered, even with a failure.
    static bool IsInited();

    /// Opens the support screen of that entrance.
    static void ShowRPA(const std::string& entranceId);
    static void SetLang(const std::string& lang);

    /// Tells the support staff who is asking. `customData` may be JSON's null.
    static void SetUserInfo(const std::string& userId, const std::string& username, const std::string& serverId,
                            const std::string& tags, const Base::Json& customData);

    void InitPlugin() override {}
};

} // namespace Tech::Velk::Orvan::Plugins
