/*
 * Connects the messaging and analytics SDK to the game. `InitPlugin` registers the listeners, then
 * asks for the token and subscribes to a topic. A token can arrive through the listener or as the
 * answer to the request; both paths end in `onTokenReceived`, which stores it and serves the
 * waiting callbacks. The token and the callback list have no lock, so those SDK callbacks are
 * first moved to the main thread. The application object is set on whatever thread the SDK
 * answers, under a mutex.
 */
#include "Plugins/Firebase/PluginFirebase.h"

#include "Base/Describe.h"
#include "Base/Json.h"
#include "Base/MainLoop.h"
#include "Plugins/Firebase/MessagingSdk.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Threads/MainThreadCallback.h"
#include "VelkLite/Sys/SafeCall.h"

#include <mutex>

namespace Tech::Velk::Orvan::Plugins {
namespace {

using TokenListener = std::function<void(const std::string&)>;

/// Stands for the token in log lines: whoever has the token can address this installation.
constexpr const char* MaskedToken = "********";

struct State {
    std::optional<std::string> Token;
    // Each entry is used once: `onTokenReceived` empties the list when a new token comes.
    std::vector<TokenListener> TokenCallbacks;

    // Guards `App` alone, because the answer to the dependency check is not moved to the main
    // thread.
    std::mutex AppMutex;
    std::shared_ptr<Base::Object> App;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

/// `handler` as a callback that the SDK may call on any thread.
template <class T>
std::function<void(const T&)> onMainThread(void (*handler)(const T&)) {
    return [handler](const T& argument) {
        if (Base::MainLoop::IsMainThread()) {
            handler(argument);
        } else {
            // `argument` is captured by copy, since the SDK's reference may be gone by the time
            // the main thread runs this.
            Threads::MainThreadCallback::Add([handler, argument] { handler(argument); });
        }
    };
}

void tell(const TokenListener& callback, const std::string& token) {
    // The token is no argument of the guard, which would log it along with a failure.
    Sys::SafeCall::ExectueAction([&] { callback(token); }, "GetMessageToken");
}

void onTokenReceived(const std::optional<std::string>& token) {
    // The same token may come by both paths. The second arrival changes nothing and leaves waiting
    // callbacks waiting.
    if (token && token != state().Token) {
        // Stored before the callbacks run, so that `Token()` called from one of them already gives
        // the new value.
        state().Token = token;
        // The list is taken out first: a callback that registers again goes into the fresh list,
        // for the next token, and does not disturb this loop.
        for (const TokenListener& callback : std::exchange(state().TokenCallbacks, {})) {
            tell(callback, *token);
        }
    }
}

void onTokenAnswer(const std::optional<std::string>& token) {
    // No value and an empty text are the same failure. A token stored earlier stays.
    if (token.value_or("").empty()) {
        Log::Error("Get firebase token error : ");
        return;
    }
    Log::Debug("Get firebase token : {0}", MaskedToken);
    onTokenReceived(token);
}

void onMessageReceived(const std::optional<PushMessage>& message) {
    Base::Json record = Base::Json::object();
    if (message) {
        record["messageId"] = message->Id;
        if (message->Notification) {
            record["title"] = message->Notification->Title;
            record["body"] = message->Notification->Body;
        }
        for (const auto& [key, value] : message->Data) {
            record["data"][key] = value;
        }
    }
    Log::Info("Received a new message : {0}", record);
    // Called through a copy, so that a handler may replace `MessageHandler` while it runs.
    if (const auto handler = PluginFirebase::MessageHandler) {
        handler(record);
    }
}

/// The value as a `Wide`, if it is one of the `Narrow` types.
template <class Wide, class... Narrow>
std::optional<Wide> widened(const Base::Value& value) {
    // Stays empty if no type matches. For an `int` 3 and `Wide` as `std::int64_t`, the `int` step
    // sets 3 and the later steps keep it.
    std::optional<Wide> result;
    ((result = value.Peek<Narrow>() ? std::optional<Wide>(*value.Peek<Narrow>()) : result), ...);
    return result;
}

// Integers are tried first, then floating-point numbers, then text: 3 stays an integer, 1.5 a
// real, and a boolean becomes text. A null leaves `Value` as it was constructed.
AnalyticsParameter toParameter(const Base::Value& name, const Base::Value& value) {
    AnalyticsParameter parameter{.Name = name.ToString()};
    if (const auto integer = widened<std::int64_t, int, long, long long>(value)) {
        parameter.Value = *integer;
    } else if (const auto real = widened<double, float, double>(value)) {
        parameter.Value = *real;
    } else if (!value.IsNull()) {
        parameter.Value = value.ToString();
    }
    return parameter;
}

} // namespace

DESCRIBE_TYPE(PluginFirebase) {}

void PluginFirebase::InitPlugin() {
    if (Core::VelkEngine::InEditor()) {
        return;
    }
    // One guard covers the whole sequence, so a step that throws also skips those after it.
    // `CheckFirebaseSDK` catches its own errors and does not stop the token request.
    const auto error = Base::Try([] {
        MessagingSdk::Get()->Listen(onMainThread(onTokenReceived), onMainThread(onMessageReceived));
        if (Core::VelkEngine::IsAndroid()) {
            CheckFirebaseSDK();
        }
        MessagingSdk::Get()->RequestToken(onMainThread(onTokenAnswer));
        Subscribe("all");
    });
    if (error) {
        Log::Error(*error, "Cannot init firebase messaging : {0}", error->Message());
    }
}

void PluginFirebase::CheckFirebaseSDK() {
    // Holds the SDK itself, because `MessagingSdk::Get()` is for the main thread and the answer
    // may come on another.
    const auto onAnswer = [sdk = MessagingSdk::Get()](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            Log::Error("Could not resolve all Firebase dependencies: {0}", status);
            return;
        }
        const std::scoped_lock lock(state().AppMutex);
        state().App = sdk->DefaultApp();
    };
    if (const auto error = Base::Try([&] { MessagingSdk::Get()->CheckDependencies(onAnswer); })) {
        Log::Error(*error, "Cannot init firebase : {0}", error->Message());
    }
}

std::shared_ptr<Base::Object> PluginFirebase::App() {
    const std::scoped_lock lock(state().AppMutex);
    return state().App;
}

std::optional<std::string> PluginFirebase::Token() {
    return state().Token;
}

void PluginFirebase::GetMessageToken(TokenListener callback) {
    if (!callback) {
        return;
    }
    if (const auto token = Token()) {
        tell(callback, *token);
    }
    state().TokenCallbacks.push_back(std::move(callback));
}

void PluginFirebase::Subscribe(const std::string& topic) {
    MessagingSdk::Get()->Subscribe(topic);
}

void PluginFirebase::LogEvent(const std::string& name, const std::vector<Base::Value>& data) {
    const auto error = Base::Try([&] {
        std::vector<AnalyticsParameter> parameters;
        // Steps over whole pairs; a name without a value at the end is dropped. With three
        // elements, i = 0 passes (1 < 3) and i = 2 does not (3 < 3). Adding to `i` also avoids the
        // unsigned wrap of `size() - 1` on empty data.
        for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
            parameters.push_back(toParameter(data[i], data[i + 1]));
        }
        MessagingSdk::Get()->LogEvent(name, parameters);
    });
    if (error) {
        Log::Debug("Firebase log event error : {0}", error->Message());
    }
}

void PluginFirebase::SetUserId(const std::string& userId) {
    if (const auto error = Base::Try([&] { MessagingSdk::Get()->SetUserId(userId); })) {
        Log::Debug("Firebase set user id error : {0}", error->Message());
    }
}

void PluginFirebase::SetUserProperty(const std::string& name, const std::string& property) {
    if (const auto error = Base::Try([&] { MessagingSdk::Get()->SetUserProperty(name, property); })) {
        Log::Debug("Firebase set user property error : {0}", error->Message());
    }
}

} // namespace Tech::Velk::Orvan::Plugins
