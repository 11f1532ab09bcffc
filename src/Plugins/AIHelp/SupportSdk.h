#pragma once

#include "Plugins/Service.h"
#include "VelkEngine/Threads/MainThreadCallback.h"

namespace Tech::Velk::Orvan::Plugins {

struct SupportUser {
    std::string UserId;
    std::string UserName;
    std::string ServerId;
    std::string Tags;

    /// JSON, or empty.
    std::string CustomData;
};

/// What `PluginAIHelp` needs of a customer-support service. It answers on the main thread.
class ISupportSdk : public virtual Base::Object {
public:
    using InitCallback = std::function<void(bool isSuccess, const std::string& message)>;

    virtual void Init(const std::string& appKey, const std::string& appDomain, const std::string& appId,
                      const std::string& lang, InitCallback onAnswer) = 0;
    virtual void Show(const std::string& entranceId) = 0;
    virtual void SetLanguage(const std::string& lang) = 0;
    virtual void SetUser(const SupportUser& user) = 0;
};

/// Starts, and shows nothing.
class OfflineSupportSdk : public ISupportSdk, public OfflineSdk {
public:
    /// The callback of the latest `Init`, for tests to call.
    InitCallback OnInitAnswer;

    void Init(const std::string& appKey, const std::string& appDomain, const std::string& appId,
              const std::string& lang, InitCallback onAnswer) override {
        note("Init({0}, {1}, {2}, {3})", appKey, appDomain, appId, lang);
        OnInitAnswer = onAnswer;
        if (Answers) {
            Threads::MainThreadCallback::Add([onAnswer = std::move(onAnswer)] { onAnswer(true, "offline"); });
        }
    }

    void Show(const std::string& entranceId) override { note("Show({0})", entranceId); }
    void SetLanguage(const std::string& lang) override { note("SetLanguage({0})", lang); }

    void SetUser(const SupportUser& user) override {
        note("SetUser({0}, {1}, {2}, {3}, {4})", user.UserId, user.UserName, user.ServerId, user.Tags, user.CustomData);
    }
};

using SupportSdk = Service<ISupportSdk, OfflineSupportSdk>;

} // namespace Tech::Velk::Orvan::Plugins
