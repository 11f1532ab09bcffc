#pragma once

#include "Base/Delegate.h"
#include "Base/JsonRecord.h"
#include "VelkEngine/Core/IGamePlugin.h"

namespace Tech::Velk::Orvan::Plugins {

/// Push messages and analytics. Messaging starts with the engine, except in the editor, and subscribes to the topic
/// "all". Main thread only, callbacks included.
class PluginFirebase : public Core::IGamePlugin {
public:
    /// Gets each push message as an object: "messageId", "title" and "body" if it has a notification, and "data" if it
    /// has any.
    [[clang::no_destroy]] static inline Base::Delegate<void(const Base::Json& message)> MessageHandler;

    /// The address of this installation for push messages, once it is known. A secret: keep it out of logs.
    static std::optional<std::string> Token();

    /// Calls `callback` at once if the token is known, and in any case once more, with the next new token.
    static void GetMessageToken(std::function<void(const std::string& token)> callback);

    static void Subscribe(const std::string& topic);

    /// `data` is pairs of a name and a value: `LogEvent("level_up", {"level", 3, "time", 1.5})`. Signed integers of 32
    /// and 64 bits and floating-point numbers stay numbers; anything else is sent as its text form.
    ///
    /// Here and in the next two, a failure of the SDK is only a debug line.
    static void LogEvent(const std::string& name, const std::vector<Base::Value>& data = {});
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& property);

    /// The SDK's application object. Null until `CheckFirebaseSDK` has had a good answer.
    static std::shared_ptr<Base::Object> App();

    /// Has the SDK check its dependencies. Done at start on Android.
    static void CheckFirebaseSDK();

    void InitPlugin() override;
};

} // namespace Tech::Velk::Orvan::Plugins
