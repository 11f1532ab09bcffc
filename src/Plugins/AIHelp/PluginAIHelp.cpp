#include "Plugins/AIHelp/PluginAIHelp.h"

#include "Base/Describe.h"
#include "Base/Json.h"
#include "Plugins/AIHelp/SupportSdk.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Plugins {
namespace {

bool isInited = false;

} // namespace

DESCRIBE_TYPE(PluginAIHelp) {}

void PluginAIHelp::Init(ISupportSdk::InitCallback callback, const std::string& appKey, const std::string& appDomain,
                        const std::string& appId, const std::string& lang) {
    if (isInited) {
        return;
    }
    auto onAnswer = [callback = std::move(callback)](bool isSuccess, const std::string& message) {
        isInited = true;
        Log::Info("Init AIHelp Calllback, isSuccess={0}, message={1}", isSuccess, message);
        if (callback) {
            callback(isSuccess, message);
        }
    };
    Log::Info("Init AIHelp, appDomain={0}, appId={1}", appDomain, appId);
    SupportSdk::Get()->Init(appKey, appDomain, appId, lang, std::move(onAnswer));
}

bool PluginAIHelp::IsInited() {
    return isInited;
}

void PluginAIHelp::ShowRPA(const std::string& entranceId) {
    SupportSdk::Get()->Show(entranceId);
}

void PluginAIHelp::SetLang(const std::string& lang) {
    SupportSdk::Get()->SetLanguage(lang);
}

void PluginAIHelp::SetUserInfo(const std::string& userId, const std::string& username, const std::string& serverId,
                               const std::string& tags, const Base::Json& customData) {
    SupportSdk::Get()->SetUser({.UserId = userId,
                                .UserName = username,
                                .ServerId = serverId,
                                .Tags = tags,
                                .CustomData = customData.is_null() ? "" : Base::JsonText(customData)});
}

} // namespace Tech::Velk::Orvan::Plugins
