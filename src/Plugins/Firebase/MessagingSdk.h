#pragma once

#include "Plugins/Service.h"

#include <variant>

namespace Tech::Velk::Orvan::Plugins {

struct PushNotification {
    std::string Title;
    std::string Body;
};

struct PushMessage {
    std::string Id;
    std::optional<PushNotification> Notification;
    std::vector<std::pair<std::string, std::string>> Data;
};

struct AnalyticsParameter {
    std::string Name;

    /// The first is a text parameter without a value.
    std::variant<std::monostate, std::int64_t, double, std::string> Value;
};

enum class DependencyStatus { Available, Missing, Outdated, Disabled };

/// What `PluginFirebase` needs of a push and analytics service. It may call back on any thread.
class IMessagingSdk : public virtual Base::Object {
public:
    using TokenCallback = std::function<void(const std::optional<std::string>& token)>;
    using MessageCallback = std::function<void(const std::optional<PushMessage>& message)>;

    virtual void Listen(TokenCallback onToken, MessageCallback onMessage) = 0;

    /// Checks the system services that the SDK needs on Android, and mends what it can.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;

    /// The SDK's own application object, for a port's code. Any thread.
    virtual std::shared_ptr<Base::Object> DefaultApp() = 0;

    virtual void RequestToken(TokenCallback onAnswer) = 0;
    virtual void Subscribe(const std::string& topic) = 0;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
};

/// Has a fixed token, receives no messages and drops all events.
class OfflineMessagingSdk : public IMessagingSdk, public OfflineSdk {
public:
    // The callbacks that it was given, for tests to call.
    TokenCallback OnToken;
    MessageCallback OnMessage;
    TokenCallback OnTokenAnswer;
    std::function<void(DependencyStatus)> OnDependencyAnswer;

    void Listen(TokenCallback onToken, MessageCallback onMessage) override;
    void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    std::shared_ptr<Base::Object> DefaultApp() override { return Owner(); }
    void RequestToken(TokenCallback onAnswer) override;
    void Subscribe(const std::string& topic) override { note("Subscribe({0})", topic); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserId(const std::string& userId) override { note("SetUserId({0})", userId); }
    void SetUserProperty(const std::string& name, const std::string& property) override;
};

using MessagingSdk = Service<IMessagingSdk, OfflineMessagingSdk>;

} // namespace Tech::Velk::Orvan::Plugins
