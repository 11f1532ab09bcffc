#include "Plugins/VelkSDK/Shop.h"
#include "Plugins/VelkSDK/VelkAndroid.h"
#include "Plugins/VelkSDK/VelkJavaResultCallback.h"
#include "Support/EngineTest.h"

#include <jni.h>

#include <thread>

/// The machine handles faults of its own making, and frees nothing before the process ends.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "handle_segv=0:detect_leaks=0";
}

namespace Tech::Velk::SDK::Orvan {
namespace {

using namespace testing;
using Support::RunUntil;

class Jvm : public Support::EngineTest {
protected:
    void Configure(Host::PlayerOptions& options) override { options.Device.Profile = Host::Profile::Android; }

    void SetUp() override {
        EngineTest::SetUp();

        // JavaVMOption stores bare pointers, so these strings must stay alive and unmoved until
        // the machine has been created.
        std::vector<std::string> texts{
            "-Djava.class.path=" CLASS_PATH, "-Xcheck:jni", "-Xint", "-Xmx32m", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) {
            options.push_back({.optionString = text.data()});
        }
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &env, &arguments), JNI_OK);
        // The machine calls this itself only for libraries that Java loads; here the bridge is
        // linked in, so the test does it.
        ASSERT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
        StandIn = Host::Java::FindClass("velk.sdk.lib.VelkSdkAndroid");
    }

    // Returns everything heard, not just `count` texts, so a surplus answer fails the caller's
    // ElementsAre.
    std::vector<std::string> Hear(std::size_t count) {
        RunUntil([&] { return Shop->Heard.size() >= count; });
        return Shop->Take();
    }

    std::shared_ptr<VelkJavaResultCallback> NewResult() {
        return Base::New<VelkJavaResultCallback>(
            [this](const std::string& result) { Shop->Heard.push_back(result); },
            [this](int code, const std::string& msg) { Shop->Heard.push_back(Base::Format("{0} {1}", code, msg)); });
    }

    std::shared_ptr<Host::IJavaClass> StandIn;
    std::shared_ptr<Support::Shop> Shop = Base::New<Support::Shop>();
};

TEST_F(Jvm, AndroidBackEndSellsAndSignsIn) {
    EXPECT_EQ(VelkSDK::Ver(), 42);
    VelkSDK::Review();
    EXPECT_EQ(StandIn->GetStaticInt("reviews"), 1);

    VelkSDK::IAPInit({"gems", "💎"}, Shop);
    // The numbers match the lengths in UTF-16 units: 4 for "gems", 2 for the single emoji.
    EXPECT_THAT(Hear(1), ElementsAre("items gems:4 💎:2"));
    EXPECT_THAT(Logs().Messages(Logger::VelkLogType::Info),
                Contains("[VelkSDK][CS] IAP module initialization failed, code=2, err=not yet"));

    for (const std::string payId : {"1", "2"}) {
        VelkSDK::IAPBuy("gems", payId);
        EXPECT_THAT(Hear(1), ElementsAre(Base::Format(R"(order o-{0} {{"orderId":"o-{0}"}})", payId)));
        VelkSDK::IAPBuyEnd("o-" + payId, payId, true);
    }
    VelkSDK::IAPBuy("sold_out", "3");
    EXPECT_THAT(Hear(2), ElementsAre("error 3 -4 ", "cancel 3"));

    VelkAndroid::ServerClientID = "me";
    Shop->Sign();
    EXPECT_THAT(Hear(1), ElementsAre("user google me@example.com me@example.com"));
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(Jvm, TextsCrossWholeFromAnyThread) {
    // The explicit length keeps the zero byte. JNI's modified UTF-8 encodes zero and the emoji
    // differently from standard UTF-8.
    const std::string text = std::string("a\0b", 3) + "é店💎";
    std::jthread([&] { StandIn->CallStatic("echo", text, -7, NewResult()); }).join();
    EXPECT_THAT(Hear(2), ElementsAre(text, "-7 other"));
}

TEST_F(Jvm, JavaFailuresBecomeErrorsAndLeaveTheBridgeUsable) {
    const auto failsWith = [](const char* text) { return ThrowsMessage<Host::JavaError>(HasSubstr(text)); };
    EXPECT_THAT([&] { StandIn->CallStatic("fail", "boom"); }, failsWith("IllegalStateException: boom"));
    EXPECT_THAT([&] { StandIn->CallStatic("fail", 1); }, failsWith("NoSuchMethod"));
    EXPECT_THAT([&] { StandIn->GetStaticInt("missing"); }, failsWith("NoSuchField"));
    EXPECT_THAT([&] { Host::Java::FindClass("no.Such"); }, failsWith("ClassNotFound"));
    EXPECT_THROW(StandIn->CallStatic("fail", 1.5), Base::ArgumentError);
    // A Java exception left pending would spoil the next JNI call, so a plain read must still work
    // after all the failures.
    EXPECT_EQ(StandIn->GetStaticInt("ver"), 42);
}

TEST_F(Jvm, ProxyLivesForAsLongAsJavaHoldsIt) {
    // Only a weak pointer comes back, so once this returns, a proxy lives on only if something
    // beyond the test holds it.
    const auto handOver = [&] {
        const auto result = NewResult();
        StandIn->CallStatic("keep", result);
        return std::weak_ptr(result);
    };
    const auto dropped = handOver();
    const auto kept = handOver();
    Host::Java::FindClass("java.lang.System")->CallStatic("gc");

    StandIn->CallStatic("echo", "alive", 0, kept.lock());
    // The answer says "kept", where a new callback got "other" in the test above.
    EXPECT_THAT(Hear(2), ElementsAre("alive", "0 kept"));
    EXPECT_TRUE(dropped.expired());
}

} // namespace
} // namespace Tech::Velk::SDK::Orvan
