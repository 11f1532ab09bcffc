#include "Base/Json.h"
#include "Host/Device/Device.h"
#include "Plugins/AIHelp/PluginAIHelp.h"
#include "Plugins/AIHelp/SupportSdk.h"
#include "Plugins/Adjust/PluginAdjust.h"
#include "Plugins/Firebase/MessagingSdk.h"
#include "Plugins/Firebase/PluginFirebase.h"
#include "Support/HostTest.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Core/VelkPlugins.h"

#include <gmock/gmock.h>

#include <thread>

namespace Tech::Velk::Orvan::Plugins {
namespace {

using namespace testing;
using Logger::VelkLogType;
using Support::RunFrames;

/// Leaves it to each test to start the plug-in that it is about, so that the log of that start can be seen.
template <Host::Profile Profile>
class ServiceTest : public Support::HostTest {
protected:
    void Configure(Host::PlayerOptions& options) override { options.Device.Profile = Profile; }

    template <class Service, class Sdk>
    std::shared_ptr<Sdk> Install() {
        const auto sdk = Base::New<Sdk>();
        sdk->Answers = false;
        sdk->OnRequest = [this](const std::string& request) { Hear(request); };
        Service::Install(sdk);
        return sdk;
    }

    void Hear(std::string text) {
        // Requests and callbacks both pass through here, so any that arrives on another thread
        // fails the test.
        EXPECT_TRUE(Base::MainLoop::IsMainThread()) << text;
        heard_.push_back(std::move(text));
    }

    std::vector<std::string> Take() { return std::exchange(heard_, {}); }

    // Assigned to OnRequest to make each request to the SDK throw.
    static void Fail(const std::string& /*request*/) { throw Base::Error("broken"); }

    Support::LogCapture Logs;

private:
    std::vector<std::string> heard_;
};

class Attribution : public ServiceTest<Host::Profile::IOS> {
protected:
    static void Start(std::string_view config) {
        // InitPlugin looks for this Scenode first and then for the resource, so both must exist
        // before it runs.
        Host::Scenode::New("Adjust");
        Support::PutFile(Host::Device::AppDir() / "resources/adjust.bytes", config);
        PluginAdjust().InitPlugin();
    }

    // Installed by the initialiser, hence before the test body can start the plug-in.
    std::shared_ptr<OfflineAttributionSdk> Sdk = Install<AttributionSdk, OfflineAttributionSdk>();
};

class Messaging : public ServiceTest<Host::Profile::Android> {
protected:
    /// Calls `raise` on a thread of the SDK while frames go on.
    static void OnSdkThread(const std::function<void()>& raise) {
        std::jthread thread(raise);
        RunFrames();
        // Joining before the second run of frames means that whatever the thread posted to the
        // main loop, even at its very end, is delivered before this returns.
        thread.join();
        RunFrames();
    }

    void Start() {
        Core::VelkEngine::Start();
        // Discards the log of the start. The requests made during it stay in the heard list until
        // Take.
        Logs = {};
    }

    std::shared_ptr<OfflineMessagingSdk> Sdk = Install<MessagingSdk, OfflineMessagingSdk>();
};

using MessagingInEditor = ServiceTest<Host::Profile::Editor>;
using CustomerSupport = ServiceTest<Host::Profile::Desktop>;

class ShippedPlugins : public ServiceTest<Host::Profile::Desktop> {
protected:
    // Uses the app folder of the source tree, so the plug-in list and resources are the shipped
    // ones.
    void Configure(Host::PlayerOptions& options) override { options.Device.AppDir = Support::SourceDir() / "app"; }
};

TEST_F(ShippedPlugins, AreFoundAndStartOfflineWithoutAnError) {
    Host::Scenode::New("Adjust");
    Core::VelkPlugins::Init();
    EXPECT_THAT(Core::VelkPlugins::Plugins(), SizeIs(4));
    EXPECT_THAT(Logs.Errors(), IsEmpty());
    // value() throws if the plug-in never got its configuration, so this also shows that Adjust
    // started.
    EXPECT_EQ(PluginAdjust::AdjustConfig().value().Environment, AdjustEnvironment::Sandbox);
    EXPECT_EQ(PluginAdjust::AdjustConfig().value().LogLevel, AdjustLogLevel::Verbose);
}

TEST_F(Attribution, StaysUnstartedWithoutItsResource) {
    // Without the Scenode only the first error is logged. Start("") then adds the Scenode and an
    // empty resource, which accounts for the other two.
    PluginAdjust().InitPlugin();
    Start("");
    EXPECT_FALSE(Sdk->Options);
    EXPECT_THAT(Logs.Errors(), ElementsAre("[Adjust] Cannot find Scenode: Adjust", "[Adjust] Cannot load adjust.bytes",
                                           "[Adjust] Adjust config is empty"));
}

TEST_F(Attribution, StartsFromItsResourceAndKeepsTheFirstToken) {
    // "Sandbox":false selects Production. The log level is not given and comes out as Info.
    Start(R"({"AppToken":"app","Sandbox":false})");
    EXPECT_EQ(Sdk->Options.value().Environment, AdjustEnvironment::Production);
    EXPECT_EQ(Sdk->Options->LogLevel, AdjustLogLevel::Info);
    EXPECT_THAT(Logs.Messages(VelkLogType::Info), ElementsAre("[Adjust] App Tracking Transparency: 0"));

    // A second configuration keeps the token "app" but does change the log level.
    PluginAdjust::Config("other", AdjustEnvironment::Sandbox, AdjustLogLevel::Verbose);
    EXPECT_EQ(PluginAdjust::AdjustConfig()->AppToken, "app");
    EXPECT_EQ(PluginAdjust::AdjustConfig()->LogLevel, AdjustLogLevel::Verbose);
}

TEST_F(Attribution, ListenersHearTheKnownAttributionAndEachChange) {
    // Kept in a variable so that the very same delegate can be added twice; it must still hear
    // each change once.
    const Base::Delegate<void(const AdjustAttribution&)> listener = [this](auto& attr) { Hear(attr.Network); };
    // A listener that throws must not keep the later ones from hearing.
    PluginAdjust::AddAttrListener([](auto&) { throw Base::Error("script"); });
    Sdk->Attribution = {.Network = "first"};
    Start("{}");
    PluginAdjust::AddAttrListener(listener);
    PluginAdjust::AddAttrListener(listener);
    // An empty attribution is not passed on, so "second" directly follows "first".
    Sdk->Options->OnAttributionChanged(std::nullopt);
    Sdk->Options->OnAttributionChanged(AdjustAttribution{.Network = "second"});
    EXPECT_THAT(Take(), ElementsAre("first", "second"));
}

TEST_F(Attribution, OutcomesAndLinksAreSentAsMessages) {
    Start("{}");
    // The handlers are copied out of Options, which Start has to fill first.
    const std::pair<std::string, std::function<void(const AdjustOutcome&)>> cases[] = {
        {"EventSuccess", Sdk->Options->OnEventSuccess},
        {"EventFailure", Sdk->Options->OnEventFailure},
        {"SessionSuccess", Sdk->Options->OnSessionSuccess},
        {"SessionFailure", Sdk->Options->OnSessionFailure}};
    for (const auto& [name, raise] : cases) {
        // Leaves a listener for the current name only, so an outcome sent under a wrong name would
        // not be heard.
        PluginAdjust::Msg().ClearListener();
        PluginAdjust::Msg().AddListener(name + "Callback@AdjustCom", [this](Msg::MsgData* msg) {
            Hear(msg->GetData<AdjustOutcome>("data").Message);
        });
        raise({.Message = name});
        EXPECT_THAT(Take(), ElementsAre(name));
    }
    PluginAdjust::Msg().AddListener("DeferredDeeplinkCallback@AdjustCom",
                                    [this](Msg::MsgData* msg) { Hear(msg->GetString("data")); });
    Sdk->Options->OnDeferredDeeplink("game://gift");
    EXPECT_THAT(Take(), ElementsAre("game://gift"));
}

TEST_F(Attribution, EventsAreTrackedAndFailuresOnlyLogged) {
    // An empty or absent token sends nothing, so the first request is Track(a).
    PluginAdjust::Track("");
    PluginAdjust::Track(std::nullopt);
    PluginAdjust::Track("a");
    PluginAdjust::Revenue("b", 0.99, "EUR");
    PluginAdjust::Revenue("c", 5, "USD", "t1");
    EXPECT_THAT(Take(), ElementsAre("Track(a)", "Track(b 0.99 EUR)", "Track(c 5 USD #t1)"));

    // From here each request throws. The caller must not notice, and the log names the token and
    // whatever else that overload was given.
    Sdk->OnRequest = Fail;
    PluginAdjust::Track("a");
    PluginAdjust::Track(AdjustEvent{.Token = "b"});
    PluginAdjust::Revenue("c", 5, "USD");
    EXPECT_THAT(Logs.Errors(), ElementsAre("[Adjust] Adjust track error, token=a, msg=broken",
                                           "[Adjust] Adjust track error, token=b, event=b, msg=broken",
                                           "[Adjust] Adjust track error, token=c, amount=5, currency=USD, msg=broken"));
}

TEST_F(Messaging, StartChecksDependenciesAndSubscribes) {
    Start();
    EXPECT_THAT(Take(), ElementsAre("Listen()", "CheckDependencies()", "RequestToken()", "Subscribe(all)"));
    // None of the four requests waited for an answer. An outdated dependency or an empty token is
    // logged as an error and leaves App unset, but a later good answer still sets it.
    OnSdkThread([&] {
        Sdk->OnDependencyAnswer(DependencyStatus::Outdated);
        Sdk->OnTokenAnswer("");
    });
    EXPECT_FALSE(PluginFirebase::App());
    OnSdkThread([&] { Sdk->OnDependencyAnswer(DependencyStatus::Available); });
    EXPECT_TRUE(PluginFirebase::App());

    Sdk->OnRequest = Fail;
    PluginFirebase().InitPlugin();
    EXPECT_THAT(Logs.Errors(), ElementsAre("Could not resolve all Firebase dependencies: Outdated",
                                           "Get firebase token error : ", "Cannot init firebase messaging : broken"));
}

TEST_F(MessagingInEditor, DoesNotStart) {
    Install<MessagingSdk, OfflineMessagingSdk>();
    PluginFirebase().InitPlugin();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Messaging, TokenReachesEachCallbackOnTheMainThreadAndNeverTheLog) {
    Start();
    Take();
    // Registered first and throwing, to show that the callbacks after it are still served.
    PluginFirebase::GetMessageToken([](auto&) { throw Base::Error("script"); });
    PluginFirebase::GetMessageToken([this](auto& token) { Hear("early " + token); });
    OnSdkThread([&] { Sdk->OnTokenAnswer("secret1"); });
    // Registered when a token is already known. It hears secret1 and secret2 once each but not
    // secret3, although Token() moves on to that.
    PluginFirebase::GetMessageToken([this](auto& token) { Hear("late " + token); });
    OnSdkThread([&] {
        Sdk->OnToken(std::nullopt);
        for (const char* token : {"secret1", "secret2", "secret3"}) {
            Sdk->OnToken(token);
        }
    });
    EXPECT_THAT(Take(), ElementsAre("early secret1", "late secret1", "late secret2"));
    EXPECT_EQ(PluginFirebase::Token(), "secret3");
    EXPECT_THAT(Logs.Messages(VelkLogType::Debug), Contains(StartsWith("Get firebase token : ")));
    for (const VelkLogType level : {VelkLogType::Debug, VelkLogType::Info, VelkLogType::Error}) {
        // Each test token contains "secret", so one search covers them all. The Debug line about
        // the token must exist, but without its value.
        EXPECT_THAT(Logs.Messages(level), Not(Contains(HasSubstr("secret"))));
    }
}

TEST_F(Messaging, PushMessagesReachTheHandlerAsJsonOnTheMainThread) {
    Start();
    Take();
    PluginFirebase::MessageHandler = [this](const Base::Json& message) { Hear(message.dump()); };
    OnSdkThread([&] {
        // "z" stands before "a" to show that the data keeps its order instead of being sorted.
        Sdk->OnMessage(PushMessage{"1", PushNotification{"Hi", "Gift"}, {{"z", "1"}, {"a", "2"}}});
        Sdk->OnMessage(PushMessage{.Id = "2"});
        Sdk->OnMessage(std::nullopt);
    });
    // Fields that are not set are left out rather than written as null, and an absent message
    // becomes an empty object.
    EXPECT_THAT(Take(), ElementsAre(R"({"messageId":"1","title":"Hi","body":"Gift","data":{"z":"1","a":"2"}})",
                                    R"({"messageId":"2"})", "{}"));
}

TEST_F(Messaging, AnalyticsValuesKeepTheirKindAndFailuresGoNoFurther) {
    // The list is read in pairs of name and value. The name 7 becomes text, a null name becomes
    // empty, 1 << 40 needs more than 32 bits, and the last "odd" has no value and is dropped.
    PluginFirebase::LogEvent("e", {"a", 3, "b", 1.5F, 7, std::int64_t{1} << 40, nullptr, true, "n", nullptr, "odd"});
    EXPECT_THAT(Take(),
                ElementsAre("LogEvent(e, a=integer 3, b=real 1.5, 7=integer 1099511627776, =text True, n=null)"));

    Sdk->OnRequest = Fail;
    PluginFirebase::LogEvent("e");
    PluginFirebase::SetUserId("u");
    PluginFirebase::SetUserProperty("n", "v");
    // These failures are logged at Debug level, not as errors.
    EXPECT_THAT(Logs.Messages(VelkLogType::Debug), AllOf(SizeIs(3), Each(EndsWith("error : broken"))));
}

TEST_F(CustomerSupport, EvenAFailedStartIsFinal) {
    const auto sdk = Install<SupportSdk, OfflineSupportSdk>();
    const auto callback = [this](bool isSuccess, auto& message) { Hear(Base::Format("{0} {1}", isSuccess, message)); };
    PluginAIHelp::Init(callback, "secret", "example.com", "id", "ja");
    // Until the SDK answers, the plug-in does not count as initialised.
    EXPECT_FALSE(PluginAIHelp::IsInited());
    sdk->OnInitAnswer(false, "down");
    EXPECT_TRUE(PluginAIHelp::IsInited());

    // The failed answer has settled the matter, so this call sends no second Init request and the
    // callback is not called again.
    PluginAIHelp::Init(callback, "secret", "example.com", "id");
    PluginAIHelp::SetUserInfo("u", "Ann", "s", "vip", {{"level", 3}});
    // Null custom data is sent as empty text, hence nothing after the last comma.
    PluginAIHelp::SetUserInfo("u", "Ann", "s", "vip", nullptr);
    EXPECT_THAT(Take(), ElementsAre("Init(secret, example.com, id, ja)", "False down",
                                    R"(SetUser(u, Ann, s, vip, {"level":3}))", "SetUser(u, Ann, s, vip, )"));
    EXPECT_THAT(Logs.Messages(VelkLogType::Info), Not(Contains(HasSubstr("secret"))));
}

} // namespace
} // namespace Tech::Velk::Orvan::Plugins
