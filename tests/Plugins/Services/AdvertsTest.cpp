/*
 * Drives MaxSDKCom against an offline mediation SDK whose events the tests raise by hand. SDK
 * requests, entity messages and play results all land in one Trace, so their relative order is
 * checked too. Start brings the SDK up and clears the Trace, and Take empties it, so each
 * expectation covers only what came after the last one. Clock::Advance moves the time for
 * timeouts, while RunFor lets delayed work run.
 */
#include "Plugins/AppLovin/MaxSDKCom.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Tech::Velk::AppLovin {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Support::RunFor;

class Adverts : public Support::EngineTest {
protected:
    void Configure(Host::PlayerOptions& options) override {
        options.Device.Screen.Dpi = 320;
        // Read from a member, so that a derived fixture can choose another profile in its
        // constructor.
        options.Device.Profile = Profile;
    }

    void SetUp() override {
        EngineTest::SetUp();
        Sdk->Answers = false;
        Sdk->Ready = {ADType::Inter, ADType::Reward};
        Sdk->OnRequest = [this](const std::string& request) { Trace.push_back(request); };
        MediationSdk::Install(Sdk);

        Entity = Base::New<Orvan::Entity::GameEntity>();
        Max = Entity->NewCom<MaxSDKCom>();
        for (const char* name : {"PlayStart@InterADCom", "PlayEnd@InterADCom", "AdRevenuePaid@InterADCom",
                                 "PlayStart@RewardADCom", "PlayEnd@RewardADCom", "Reward@RewardADCom",
                                 "ShowBanner@BannerADCom", "HideBanner@BannerADCom", "AdRevenuePaid@BannerADCom"}) {
            // Capturing the pointer is enough, as it refers to a string literal that outlives the
            // loop.
            Entity->AddListener(name, [this, name](Msg::MsgData*) { Trace.emplace_back(name); });
        }
    }

    void Start() {
        Max->Init("key", "i", "r", "b");
        Sdk->Initialized();
        Trace.clear();
    }

    ADCallback Result(const std::string& name, const std::function<void()>& then = [] {}) {
        return [=, this](ADResultCode code) {
            // The result is recorded before `then` runs, so whatever a callback starts appears
            // after it in the Trace.
            Trace.push_back(Base::Format("{0}: {1}", name, code));
            then();
        };
    }

    std::vector<std::string> Take() { return std::exchange(Trace, {}); }

    Host::Profile Profile = Host::Profile::Desktop;
    std::shared_ptr<OfflineMediationSdk> Sdk = Base::New<OfflineMediationSdk>();
    // These references point into Sdk, which therefore has to be declared before them.
    ADEvents& Inter = Sdk->Events(ADType::Inter);
    ADEvents& Reward = Sdk->Events(ADType::Reward);
    std::shared_ptr<Orvan::Entity::GameEntity> Entity;
    std::shared_ptr<MaxSDKCom> Max;

    /// Requests to the SDK, messages and results, in their order.
    std::vector<std::string> Trace;
};

class AdvertsInEditor : public Adverts {
protected:
    AdvertsInEditor() { Profile = Host::Profile::Editor; }
};

TEST_F(Adverts, SdkStartsOnceAndThenAdvertsLoad) {
    Max->Init("key", "i", "", "b", "user");
    Max->Init("other", "x", "x", "x");
    const auto banner = Entity->GetCom<BannerADCom>();
    // Before the SDK is up the banner has no height, and this call sends no request.
    banner->SetIsShow(true);
    EXPECT_EQ(banner->GetBannerPixelHeight(), 0);
    EXPECT_THAT(Take(), ElementsAre("SetUserID(user)", "SetDataProcessingOptions()", "SetKey(key)", "Initialize()"));

    Sdk->Initialized();
    EXPECT_TRUE(Max->InitOK());
    EXPECT_EQ(banner->GetBannerPixelHeight(), 100);
    banner->SetIsShow(true);
    Sdk->Events(ADType::Banner).RevenuePaid({});
    banner->SetIsShow(false);
    EXPECT_THAT(Take(), ElementsAre("Load(Inter, i)", StartsWith("CreateBanner(b"), "SetBannerVisible(b, True)",
                                    "ShowBanner@BannerADCom", "AdRevenuePaid@BannerADCom", "SetBannerVisible(b, False)",
                                    "HideBanner@BannerADCom"));

    // The unit ID for rewarded adverts was empty in Init, so nothing was loaded for them and
    // playing fails at once.
    Max->PlayRewardAD(Result("no unit"));
    EXPECT_THAT(Take(), ElementsAre("no unit: Failed"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("[MaxSDK] Repeated initialization", "[MaxSDK.Reward] Unit ID is empty"));
}

TEST_F(Adverts, InterstitialSucceedsWhenClosedAndBlocksOthersUntilThen) {
    Start();
    Max->PlayInterAD(Result("first"));
    Max->PlayRewardAD(Result("second"));
    Inter.Displayed({});
    Inter.RevenuePaid({});
    // Closing requests the next advert first, then reports Success, then sends PlayEnd.
    Inter.Hidden({});
    Sdk->Ready.clear();
    Max->PlayInterAD(Result("third"));
    EXPECT_THAT(Take(),
                ElementsAre("Show(Inter, i)", "second: Playing", "PlayStart@InterADCom", "AdRevenuePaid@InterADCom",
                            "Load(Inter, i)", "first: Success", "PlayEnd@InterADCom", "third: NotReady"));
}

TEST_F(Adverts, RewardedAdvertSucceedsOnlyWithItsReward) {
    Start();
    Max->PlayRewardAD(Result("watched"));
    Reward.Displayed({});
    Reward.ReceivedReward({}, {});
    // The result was already given with the reward, so closing must not report a second one.
    Reward.Hidden({});
    EXPECT_THAT(Take(), ElementsAre("Show(Reward, r)", "PlayStart@RewardADCom", "watched: Success",
                                    "Reward@RewardADCom", "Load(Reward, r)", "PlayEnd@RewardADCom"));

    Max->PlayRewardAD(Result("skipped"));
    Reward.Displayed({});
    Reward.Hidden({});
    EXPECT_THAT(Take(), ElementsAre(_, _, "Load(Reward, r)", "PlayEnd@RewardADCom", "skipped: Failed"));
}

TEST_F(Adverts, ClosingARewardedAdvertDoesNotEndTheOneThatItsCallbackStarted) {
    Start();
    Max->PlayRewardAD(Result("first", [&] { Max->PlayInterAD(Result("second")); }));
    Reward.Displayed({});
    Reward.ReceivedReward({}, {});
    // By now the callback has started an interstitial. Closing the rewarded advert must leave it
    // running, or "second" would fail.
    Reward.Hidden({});
    Inter.Displayed({});
    Inter.Hidden({});
    EXPECT_THAT(Take(),
                AllOf(Contains("first: Success"), Contains("second: Success"), Not(Contains(EndsWith("Failed")))));
}

TEST_F(Adverts, StuckAdvertTimesOutAtTheNextPlayAndItsCallbackMayPlayAgain) {
    Start();
    Max->PlayInterAD(Result("unseen", [&] { Max->PlayInterAD(Result("unclosed")); }));
    // An advert that has not appeared after 5 seconds counts as stuck, but this is noticed only at
    // the next play. That play first reports "unseen: Timeout", whose callback starts another
    // interstitial, and so "late" itself finds an advert playing.
    Base::Clock::Advance(5s);
    Max->PlayRewardAD(Result("late"));
    EXPECT_THAT(Take(), ElementsAre("Show(Inter, i)", "unseen: Timeout", "Show(Inter, i)", "late: Playing"));

    Inter.Displayed({});
    // Once displayed, an advert has 600 seconds: at 599 another play is refused, at 600 the old
    // one times out and "last" is shown.
    Base::Clock::Advance(599s);
    Max->PlayRewardAD(Result("early"));
    Base::Clock::Advance(1s);
    Max->PlayRewardAD(Result("last"));
    EXPECT_THAT(Take(), ElementsAre(_, "early: Playing", "unclosed: Timeout", "Show(Reward, r)"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("[MaxSDK] AD show timeout, type=Inter, time=5S",
                                             "[MaxSDK] AD play timeout, type=Inter, time=600S"));
}

TEST_F(Adverts, FailuresOfTheSdkReachTheCallerOnce) {
    Start();
    // Replaces the tracing handler, so requests no longer appear in the Trace. Every request
    // except showing the interstitial throws, including the reload after a failure.
    Sdk->OnRequest = [](const std::string& request) {
        if (request != "Show(Inter, i)") {
            throw Base::Error("broken");
        }
    };
    Max->PlayInterAD(Result("refused"));
    Inter.DisplayFailed({}, {});
    // The failure has already been reported, so this event must not report it again.
    Inter.Hidden({});
    Max->PlayRewardAD(Result("thrown"));
    EXPECT_THAT(Take(), ElementsAre("refused: Failed", "PlayEnd@InterADCom", "thrown: Failed"));
    // A flag left set would block every later advert.
    EXPECT_FALSE(BaseADCom::IsPlaying());
}

TEST_F(Adverts, ReloadDelayDoublesUpTo64SecondsAndStartsOverAfterALoad) {
    Start();
    // Checks the delay from both sides: nothing 100 ms before it ends, exactly one load by 100 ms
    // after.
    const auto expectReloadAfter = [&](int seconds) {
        Inter.LoadFailed({});
        RunFor(std::chrono::seconds(seconds) - 100ms);
        EXPECT_THAT(Take(), IsEmpty()) << seconds;
        RunFor(200ms);
        EXPECT_THAT(Take(), ElementsAre("Load(Inter, i)")) << seconds;
    };
    // The second 64 shows that the doubling stops there.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) {
        expectReloadAfter(seconds);
    }
    Inter.Loaded({});
    expectReloadAfter(2);
}

TEST_F(Adverts, EventsAfterTheEntityIsGoneStillEndTheAdvertButSendNothing) {
    Start();
    Max->PlayInterAD(Result("orphan"));
    // The fixture lets go of the entity but still holds Max, so SDK events continue to reach the
    // component.
    std::exchange(Entity, nullptr)->Destroy();
    Inter.Displayed({});
    Inter.Hidden({});
    Max->PlayInterAD(Result("after"));
    // The reload and the result still come, without PlayStart or PlayEnd. A new play fails.
    EXPECT_THAT(Take(), ElementsAre("Show(Inter, i)", "Load(Inter, i)", "orphan: Success", "after: Failed"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("[MaxSDK] MaxSDKCom was accidentally destroyed"));
}

TEST_F(Adverts, OfflineStandInPlaysAnAdvertByItself) {
    Sdk->Answers = true;
    Sdk->Ready.clear();
    Max->Init("key", "i", "r", "b");
    RunFor(200ms);
    Max->PlayRewardAD(Result("offline"));
    RunFor(200ms);
    EXPECT_THAT(Take(), Contains("offline: Success"));
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(AdvertsInEditor, AdvertIsPretendedForASecond) {
    Start();
    Max->PlayRewardAD(Result("pretended"));
    RunFor(900ms);
    EXPECT_THAT(Take(), IsEmpty());
    RunFor(200ms);
    // In the editor no Show request is made and no PlayStart is sent; the outcome arrives between
    // 900 and 1100 ms.
    EXPECT_THAT(Take(),
                ElementsAre("pretended: Success", "Reward@RewardADCom", "Load(Reward, r)", "PlayEnd@RewardADCom"));
}

} // namespace
} // namespace Tech::Velk::AppLovin
