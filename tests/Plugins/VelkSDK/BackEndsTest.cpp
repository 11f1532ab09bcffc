/*
 * Drives the public VelkSDK calls on the Android, iOS and desktop profiles and checks what a
 * recording shop hears. Calls go down through VelkSDK to the back end of the profile. Answers come
 * back through the Java proxy or the VelkIOS callbacks, mostly on a second thread, and reach the
 * shop once frames run. The Java and shop recorders hand over their records and empty them on
 * Take, so each expectation covers only what happened since the one before. Paid orders also go to
 * a file, so several tests kill the process or quit the player and then look at what is left.
 */
#include "Plugins/VelkSDK/Shop.h"
#include "Plugins/VelkSDK/VelkAndroid.h"
#include "Plugins/VelkSDK/VelkIOS.h"
#include "Support/EngineTest.h"
#include "Support/UnhandledErrors.h"

#include <csignal>
#include <thread>

namespace Tech::Velk::SDK::Orvan {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Support::RunFor;
using Support::RunFrames;

template <Host::Profile Profile>
class BackEndTest : public Support::EngineTest {
protected:
    void Configure(Host::PlayerOptions& options) override { options.Device.Profile = Profile; }

    /// Runs `call` on a thread of the native SDK while frames go on, and then lets the main thread do its share.
    static void Native(const std::function<void()>& call) {
        // Frames run while the call may still be busy, so both orders of thread and frame can
        // occur. The join must come before the last two frames: only then is everything that the
        // call handed over there for them to deliver.
        std::jthread thread(call);
        RunFrames();
        thread.join();
        RunFrames(2);
    }

    std::shared_ptr<Support::Shop> Shop = Base::New<Support::Shop>();
};

/// A Java runtime whose one class writes down its calls.
class ScriptedJava : public Host::IJavaRuntime, public Host::IJavaClass {
public:
    std::shared_ptr<Host::JavaProxy> Callback;

    // Empties the log as it returns it, so a call that one expectation has seen cannot satisfy the
    // next.
    std::vector<std::string> Take() { return std::exchange(calls_, {}); }

    // One object is both the runtime and the class it finds, so any class name gets the same log.
    std::shared_ptr<Host::IJavaClass> FindClass(const std::string&) override { return Base::Shared(this); }
    int GetStaticInt(const std::string&) override { return 7; }

private:
    // The proxy passed to "init" is kept as the way back into the plugin and is not logged. Other
    // calls become one line with their arguments, so iapBuy with "a" and "p" reads "iapBuy a p".
    void call(const std::string& method, std::span<const Base::Value> arguments) override {
        if (method == "init") {
            Callback = arguments[0].Get<std::shared_ptr<Host::JavaProxy>>();
            return;
        }
        calls_.push_back(method);
        for (const Base::Value& argument : arguments) {
            calls_.back() += " " + argument.ToString();
        }
    }

    std::vector<std::string> calls_;
};

using AndroidWithoutJava = BackEndTest<Host::Profile::Android>;

class Android : public AndroidWithoutJava {
protected:
    // The runtime has to be set before IAPInit, which looks up the Java class and hands over the
    // proxy. Taking the log here leaves it empty for the test itself.
    void SetUp() override {
        EngineTest::SetUp();
        Host::Java::SetRuntime(Java);
        VelkSDK::IAPInit({"a", "b"}, Shop);
        ASSERT_THAT(Java->Take(), ElementsAre("iapInit"));
    }

    // Valid only after SetUp, since Callback is null until "init" has been called.
    void Answer(const std::string& method, const std::vector<Base::Value>& arguments = {}) {
        Native([&] { Java->Callback->Invoke(method, arguments); });
    }

    std::shared_ptr<ScriptedJava> Java = Base::New<ScriptedJava>();
};

using IOS = BackEndTest<Host::Profile::IOS>;
using Desktop = BackEndTest<Host::Profile::Desktop>;

// The first IAPInit accounts for both errors. The second one and the purchase must add none,
// although no Java class was found.
TEST_F(AndroidWithoutJava, BackEndIsInert) {
    VelkSDK::IAPInit({}, Shop);
    VelkSDK::IAPInit({"a"}, Shop);
    VelkSDK::IAPBuy("a", "p");
    EXPECT_EQ(VelkSDK::Ver(), 0);
    EXPECT_THAT(Logs().Errors(),
                ElementsAre(StartsWith("[VelkSDK][CS] Init java class error, className=velk.sdk.lib.VelkSdkAndroid"),
                            "The IDs of the item are empty"));
}

TEST_F(Android, EachStepOfTheStartIsRetriedAfterFiveSeconds) {
    // After a failure nothing may be sent for 4.5 s, and exactly one request within the next 10 s.
    // A second request in that window would fail the match, so a retry has to wait for the next
    // failure.
    const auto expectRetry = [&](const std::string& failure, const std::string& request) {
        Answer(failure, {3, "offline"});
        RunFor(4500ms);
        EXPECT_THAT(Java->Take(), IsEmpty());
        RunFor(10s);
        EXPECT_THAT(Java->Take(), ElementsAre(request));
    };
    expectRetry("onIapInitError", "iapInit");
    // A second start is refused while the first is under way, and its list is dropped: the goods
    // request below still names a and b, not c.
    VelkSDK::IAPInit({"c"}, nullptr);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Repeatedly initialize IAP"));
    Answer("onIapInitOk");
    EXPECT_THAT(Java->Take(), ElementsAre("iapGoods a,b"));
    expectRetry("onIapGoodsError", "iapGoods a,b");
    EXPECT_FALSE(VelkSDK::IAPReady());

    // Keys match in any case, a number serves as an id and a string as a price. Of "id" and "ID"
    // the value "a" is taken, the unknown field is skipped, and 5000000000 shows that prices may
    // exceed 32 bits.
    Answer("onIapGoodsOk", {R"([{"id":"a","ID":"x","price":5000000000,"new":1},{"Id":2,"Price":"30"}])"});
    EXPECT_TRUE(VelkSDK::IAPReady());
    EXPECT_THAT(Shop->Take(), ElementsAre("items a:5000000000 2:30"));
    EXPECT_THAT(Java->Take(), ElementsAre("iapResume"));
}

// Two unfinished orders and a started purchase each give a reason to ask again, yet only one
// request may follow: none by 2.5 s, one by 7.5 s. A count of 0 ends the chain, and a new purchase
// starts it again.
TEST_F(Android, OnlyOneChainOfResumeRequestsRunsWhileOrdersAreUnfinished) {
    Answer("onResumeOrder", {2});
    Answer("onBuyStart", {"p"});
    RunFor(2500ms);
    EXPECT_THAT(Java->Take(), IsEmpty());
    RunFor(5s);
    EXPECT_THAT(Java->Take(), ElementsAre("iapResume"));

    Answer("onResumeOrder", {0});
    RunFor(5s);
    EXPECT_THAT(Java->Take(), IsEmpty());
    Answer("onBuyStart", {"p"});
    RunFor(3500ms);
    EXPECT_THAT(Java->Take(), ElementsAre("iapResume"));
}

TEST_F(Android, PurchaseFailuresAndSignInResultsReachTheScripts) {
    // Purchases with an empty item or pay ID are answered at once and never get to Java, whose log
    // at the end holds the third one only.
    VelkSDK::IAPBuy("", "");
    VelkSDK::IAPBuy("a", "");
    VelkSDK::IAPBuy("a", "p");
    // A null message reaches the shop as empty text, hence the trailing blank in "error p 6 ".
    Answer("onBuyError", {"p", 6, nullptr});
    Answer("onBuyCancel", {"p"});
    EXPECT_THAT(Shop->Take(),
                ElementsAre("error  -1 Itme's ID is empty", "error  -1 Pay ID is empty", "error p 6 ", "cancel p"));

    // Without a ServerClientID the sign-in fails before Java is called, so just one googleOneTap
    // is logged for two calls of Sign.
    Shop->Sign();
    VelkAndroid::ServerClientID = "client";
    Shop->Sign();
    // An id in the form of a mail address is reported as the mail too, while "42" leaves the mail
    // as "-".
    Answer("onOneTapOk", {"me@example.com", "token"});
    Answer("onOneTapOk", {"42", "token"});
    Answer("onOneTapError", {8, "blocked"});
    Answer("onOneTapCancel");
    EXPECT_THAT(Shop->Take(), ElementsAre("no user -1 Please configure VelkAndroid.ServerClientID first",
                                          "user google me@example.com me@example.com", "user google 42 -",
                                          "no user 8 blocked", "no user -1 User cancels operation"));
    EXPECT_THAT(Java->Take(), ElementsAre("iapBuy a p", "googleOneTap client"));
}

// Three unreadable answers give one logged error each. The start still goes on to iapResume, so
// that paid orders are not held up by a broken list of goods.
TEST_F(Android, BadInputIsLoggedAndUnfinishedOrdersAreStillAskedFor) {
    Answer("onIapGoodsOk", {"[{"});
    Answer("onBuyOk", {"{\"orderId\":"});
    Answer("onBuyOk", {nullptr});
    EXPECT_THAT(Logs().Errors(), SizeIs(3));
    EXPECT_THAT(Java->Take(), ElementsAre("iapResume"));

    // An unknown method and an argument of the wrong type take another way than bad JSON: they
    // surface as unhandled errors, and the shop hears nothing.
    const Support::UnhandledErrors unhandled;
    Answer("onSomethingNew");
    Answer("onResumeOrder", {"two"});
    EXPECT_THAT(unhandled.Messages, SizeIs(2));
    EXPECT_THAT(Shop->Take(), IsEmpty());
}

TEST_F(Android, OrderReportedAfterTheLastFrameIsKept) {
    // No frame runs after Quit, so the order has to be written to the file on the calling thread.
    // The file is therefore read directly instead of waiting for the shop.
    Host::Player::Quit();
    std::jthread([&] {
        Java->Callback->Invoke("onBuyOk", std::vector<Base::Value>{R"({"orderId":"late"})"});
        Java->Callback->Invoke("onIapInitOk", {});
    }).join();
    EXPECT_THAT(OrderFile(VelkIAPStoreModule::SaveDataPath(), VelkIAPStoreModule::Keys()).Orders(),
                ElementsAre(Field(&QueuedOrder::Id, "late")));
}

// Each run starts with a shop that has heard nothing, because what a child process records dies
// with it. Only the file carries over: the first run pays, the second hears the order and dies,
// the third hears it again and settles it, and the fourth hears nothing.
TEST_F(IOS, OrderIsOfferedAfterEachKillUntilItIsSettled) {
    const std::string order = R"({"orderId":"o1"})";

    // Each run of the game is a child process, which ends by SIGKILL only if it heard what it should.
    const auto runAndKill = [&](const std::vector<std::string>& expected, const std::function<void()>& lastAct) {
        const auto run = [&] {
            VelkSDK::IAPInit({"a"}, Shop);
            RunFor(3s);
            if (Shop->Heard == expected) {
                lastAct();
                std::raise(SIGKILL);
            }
        };
        EXPECT_EXIT(run(), KilledBySignal(SIGKILL), "");
    };
    runAndKill({}, [&] { VelkIOS::_onIapBuyOk(order.c_str()); });
    runAndKill({"order o1 " + order}, [] {});
    runAndKill({"order o1 " + order}, [] { VelkSDK::IAPBuyEnd("o1", "p", true); });
    runAndKill({}, [] {});
}

// No frame runs between the callback and the kill, so the callback itself must have saved the
// order before it returned.
TEST_F(IOS, OrderThatComesBeforeTheBackEndOutlastsAKillInTheSameFrame) {
    const auto payAndKill = [] {
        VelkIOS::_onIapBuyOk(R"({"orderId":"early"})");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(payAndKill(), KilledBySignal(SIGKILL), "");
    VelkSDK::IAPInit({"a"}, Shop);
    RunFor(2s);
    EXPECT_THAT(Shop->Take(), ElementsAre(StartsWith("order early")));
}

// The answers arrive before IAPInit has made a back end, and must be held until there is one. The
// order's id is the number 17 under the key "OrderID", and its raw text is passed on unchanged.
TEST_F(IOS, AnswersThatComeBeforeTheBackEndWaitForIt) {
    Native([] {
        VelkIOS::_onIapInitOk("[]");
        VelkIOS::_onIapBuyOk(R"({"OrderID":17})");
    });
    VelkSDK::IAPInit({"a"}, Shop);
    RunFor(2s);
    EXPECT_THAT(Shop->Take(), ElementsAre(R"(order 17 {"OrderID":17})"));
    EXPECT_TRUE(VelkSDK::IAPReady());
}

TEST_F(IOS, CallbacksOfTheSdksThreadReachTheScripts) {
    VelkSDK::IAPInit({"a"}, Shop);
    // Nobody has asked for a sign-in yet, so this result is dropped and "early" is missing from
    // what the shop hears.
    Native([] { VelkIOS::_onSignOk(R"({"type":"early"})"); });
    Shop->Sign();
    Native([] {
        VelkIOS::_onIapInitOk(R"([{"id":"a","price":99}])");
        VelkIOS::_onIapBuyCancel("p1");
        VelkIOS::_onIapBuyError("p2", 4, nullptr);
        VelkIOS::_onSignOk(R"({"type":"ios","id":"u"})");
        VelkIOS::_onSignError(5, "denied");
    });
    EXPECT_TRUE(VelkSDK::IAPReady());
    EXPECT_THAT(Shop->Take(),
                ElementsAre("items a:99", "cancel p1", "error p2 4 ", "user ios u -", "no user 5 denied"));

    Native([] {
        // An init error after a successful start takes the ready state back.
        VelkIOS::_onIapInitError(1, "gone");
        VelkIOS::_onIapBuyOk("]");
        // The cast gives the braced list one element type, since nullptr and the literals would
        // not agree on one. A missing, a broken and an empty result each tell the shop that there
        // is no user.
        for (const char* data : {static_cast<const char*>(nullptr), "{", "{}"}) {
            VelkIOS::_onSignOk(data);
        }
    });
    EXPECT_FALSE(VelkSDK::IAPReady());
    EXPECT_THAT(Shop->Take(), AllOf(SizeIs(3), Each("no user -1 Unable to retrieve user information")));
    EXPECT_THAT(Logs().Errors(), ElementsAre(HasSubstr("Bad JSON"), "[Auth] Sign result is empty",
                                             "[Auth] Bad sign result: {", "[Auth] Bad sign result: {}"));
}

// The sign-in is answered well before the rest: at 2.9 s only the user is there, at 3.1 s the
// items and the order too. An empty item id is kept and shows up as ":10000".
TEST_F(Desktop, StubAnswersAfterThreeSeconds) {
    VelkSDK::IAPInit({"a", "", "b"}, Shop);
    VelkSDK::IAPBuy("a", "p");
    Shop->Sign();
    RunFor(2900ms);
    EXPECT_THAT(Shop->Take(), ElementsAre(StartsWith("user Editor user1234567890")));
    RunFor(200ms);
    EXPECT_TRUE(VelkSDK::IAPReady());
    EXPECT_THAT(Shop->Take(), ElementsAre("items a:10000 :10000 b:10000",
                                          R"(order Order_1704067200000 {"channel":"OrvanEditor","payId":"p",)"
                                          R"("itemId":"a","orderId":"Order_1704067200000","sign":"","token":""})"));

    // With no back end a purchase is silently ignored, whereas Ver has no value to return and
    // throws.
    VelkSDK::SetNative(nullptr);
    VelkSDK::IAPBuy("a", "p");
    EXPECT_THROW(VelkSDK::Ver(), Base::StateError);
}

} // namespace
} // namespace Tech::Velk::SDK::Orvan
