/*
 * Imitates the push and analytics service by noting calls and answering with fixed values. The
 * callbacks it receives stay in public fields, where they can be called by hand; with `Answers`
 * set, the two requests are also answered through `MainThreadCallback`.
 */
#include "Plugins/Firebase/MessagingSdk.h"

#include "VelkEngine/Threads/MainThreadCallback.h"

namespace Tech::Velk::Orvan::Plugins {
namespace {

using Threads::MainThreadCallback;

/// Shows the kind of the value too.
struct ValueText {
    // `std::visit` needs an overload that accepts each alternative of `AnalyticsParameter::Value`,
    // so a new alternative needs one here.
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(std::int64_t number) const { return Base::Format("integer {0}", number); }
    std::string operator()(double number) const { return Base::Format("real {0}", number); }
    std::string operator()(const std::string& text) const { return "text " + text; }
};

} // namespace

void OfflineMessagingSdk::Listen(TokenCallback onToken, MessageCallback onMessage) {
    note("Listen()");
    // A second `Listen` replaces both callbacks.
    OnToken = std::move(onToken);
    OnMessage = std::move(onMessage);
}

void OfflineMessagingSdk::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
    note("CheckDependencies()");
    // Copied, since the lambda below takes the original by move.
    OnDependencyAnswer = onAnswer;
    if (Answers) {
        MainThreadCallback::Add([onAnswer = std::move(onAnswer)] { onAnswer(DependencyStatus::Available); });
    }
}

void OfflineMessagingSdk::RequestToken(TokenCallback onAnswer) {
    note("RequestToken()");
    OnTokenAnswer = onAnswer;
    if (Answers) {
        MainThreadCallback::Add([onAnswer = std::move(onAnswer)] { onAnswer("offline-token"); });
    }
}

void OfflineMessagingSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Each parameter brings its own leading comma, so an event "buy" with the integer n = 1 is
    // noted as "LogEvent(buy, n=integer 1)", and without parameters as "LogEvent(buy)".
    std::string texts;
    for (const AnalyticsParameter& parameter : parameters) {
        texts += Base::Format(", {0}={1}", parameter.Name, std::visit(ValueText(), parameter.Value));
    }
    note("LogEvent({0}{1})", name, texts);
}

void OfflineMessagingSdk::SetUserProperty(const std::string& name, const std::string& property) {
    note("SetUserProperty({0}, {1})", name, property);
}

} // namespace Tech::Velk::Orvan::Plugins
