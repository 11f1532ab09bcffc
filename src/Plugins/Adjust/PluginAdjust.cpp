#include "Plugins/Adjust/PluginAdjust.h"

#include "Base/Describe.h"
#include "Host/Assets/Asset.h"
#include "Host/Assets/Resources.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::Orvan::Plugins {
namespace {

using Sys::SafeCall;

constexpr const char* Tag = PluginAdjust::TAG;
constexpr const char* ReceiverName = "Adjust";

struct State {
    std::shared_ptr<Msg::MsgDispatcher> Dispatcher = Base::New<Msg::MsgDispatcher>();
    std::optional<AdjustOptions> Options;
    std::optional<AdjustAttribution> Attr;
    std::vector<Base::Delegate<void(const AdjustAttribution&)>> AttrListeners;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

void sendAdjustAttr(const std::optional<AdjustAttribution>& attr) {
    Log::Debug("{0}Attribution: {1}", Tag, Base::ToJsonText(attr));
    if (attr) {
        state().Attr = attr;

        // A copy, since a listener may add another.
        for (const auto listeners = state().AttrListeners; const auto& listener : listeners) {
            SafeCall::ExectueAction(listener, *attr);
        }
    }
}

void onAttributionChanged(const std::optional<AdjustAttribution>& attr) {
    Log::Debug("{0}AttributionChangedCallback() {1}", Tag, Base::ToJsonText(attr));
    sendAdjustAttr(attr);
}

void onDeferredDeeplink(const std::string& link) {
    Log::Debug("{0}DeferredDeeplinkCallback() {1}", Tag, link);
    PluginAdjust::Msg().SendMsg(PluginAdjust::Msg_DeferredDeeplinkCallback, "data", link);
}

std::function<void(const AdjustOutcome&)> senderOf(std::string_view message) {
    return [message](const AdjustOutcome& outcome) {
        Log::Debug("{0}{1}() {2}", Tag, message.substr(0, message.find('@')), Base::ToJsonText(outcome));
        PluginAdjust::Msg().SendMsg(message, "data", outcome);
    };
}

std::optional<Base::Error> tryTrack(const AdjustEvent& event) {
    return Base::Try([&] { AttributionSdk::Get()->Track(event); });
}

} // namespace

DESCRIBE_TYPE(AdjustConfigRes) {
    type.Field(MEMBER(AppToken)).Field(MEMBER(Sandbox));
}

DESCRIBE_TYPE(PluginAdjust) {}

void PluginAdjust::InitPlugin() {
    const auto sdk = AttributionSdk::Get();
    if (const auto receiver = Host::Scenode::Find(ReceiverName); !receiver || !sdk->HasComponentOn(receiver)) {
        Log::Error("{0}Cannot find Scenode: {1}", TAG, ReceiverName);
    }

    const auto resource = Host::Resources::Load<Host::TextAsset>("adjust");
    if (!resource) {
        Log::Error("{0}Cannot load adjust.bytes", TAG);
        return;
    }
    if (resource->Text().empty()) {
        Log::Error("{0}Adjust config is empty", TAG);
        return;
    }
    const auto config = Base::FromJsonText<AdjustConfigRes>(resource->Text());
    Config(config.AppToken, config.Sandbox ? AdjustEnvironment::Sandbox : AdjustEnvironment::Production,
           config.Sandbox ? AdjustLogLevel::Verbose : AdjustLogLevel::Info);

    Log::Debug("{0}Start Adjust", TAG);
    if (Core::VelkEngine::IsIOS()) {
        sdk->RequestTrackingAuthorization(
            [](int status) { Log::Info("{0}App Tracking Transparency: {1}", TAG, status); });
    }
    sdk->Start(*state().Options);
    sendAdjustAttr(sdk->CurrentAttribution());
}

void PluginAdjust::Config(const std::string& appToken, AdjustEnvironment environment, AdjustLogLevel level) {
    Log::Debug("{0}Config Adjust with {1} mode", TAG, environment);
    if (!state().Options) {
        state().Options = {.AppToken = appToken,
                           .Environment = environment,
                           .MayReadAdServicesInfo = true,
                           .MayReadAdvertisingId = true,
                           .ReceiverName = ReceiverName,
                           .OnLog = [](const std::string& line) { Log::Debug("{0}", line); },
                           .OnAttributionChanged = onAttributionChanged,
                           .OnDeferredDeeplink = onDeferredDeeplink,
                           .OnSessionSuccess = senderOf(Msg_SessionSuccessCallback),
                           .OnSessionFailure = senderOf(Msg_SessionFailureCallback),
                           .OnEventSuccess = senderOf(Msg_EventSuccessCallback),
                           .OnEventFailure = senderOf(Msg_EventFailureCallback)};
    }
    state().Options->LogLevel = level;
}

const std::optional<AdjustOptions>& PluginAdjust::AdjustConfig() {
    return state().Options;
}

Msg::MsgDispatcher& PluginAdjust::Msg() {
    return *state().Dispatcher;
}

std::optional<AdjustAttribution> PluginAdjust::AdjustAttr() {
    return state().Attr;
}

void PluginAdjust::AddAttrListener(const Base::Delegate<void(const AdjustAttribution&)>& callback) {
    auto& listeners = state().AttrListeners;
    if (!callback || std::ranges::find(listeners, callback) != listeners.end()) {
        return;
    }
    listeners.push_back(callback);
    if (const auto attr = AdjustAttr()) {
        SafeCall::ExectueAction(callback, *attr);
    }
}

void PluginAdjust::Track(const std::string& token) {
    if (const auto error = token.empty() ? std::nullopt : tryTrack({.Token = token})) {
        Log::Error(*error, "{0}Adjust track error, token={1}, msg={2}", TAG, token, error->Message());
    }
}

void PluginAdjust::Track(const std::optional<AdjustEvent>& event) {
    if (const auto error = event ? tryTrack(*event) : std::nullopt) {
        Log::Error(*error, "{0}Adjust track error, token={1}, event={2}, msg={3}", TAG, event->Token, event,
                   error->Message());
    }
}

void PluginAdjust::Revenue(const std::string& token, double amount, const std::string& currency,
                           const std::string& tranId) {
    AdjustEvent event{.Token = token, .Revenue = amount, .Currency = currency};
    if (!tranId.empty()) {
        event.TransactionId = tranId;
    }
    if (const auto error = tryTrack(event)) {
        Log::Error(*error, "{0}Adjust track error, token={1}, amount={2}, currency={3}, msg={4}", TAG, token, amount,
                   currency, error->Message());
    }
}

} // namespace Tech::Velk::Orvan::Plugins
