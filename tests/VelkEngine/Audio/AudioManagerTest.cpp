/*
 * Checks how AudioManager shares out its channels and returns clip tokens, using one half-second
 * clip in a bundle of its own. Play takes a clip by name or a token from the caller, and answers
 * with the channel or null. Simulated time is then run on until clips end, and the token count in
 * the store's dump shows whether the manager has let go.
 */
#include "VelkEngine/Audio/AudioManager.h"

#include "Support/Bundles.h"
#include "Support/EngineTest.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Assets/AssetBus.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Audio {
namespace {

using namespace std::chrono_literals;
using Assets::AssetBundleStore;
using Support::RunFor;
using testing::ElementsAre;

class AudioManagerTest : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Support::AddBundle("sounds", {{"ping.wav", Support::WavFile(500ms)}});
        Manager = Base::New<AudioManager>(Host::Scenode::New());
    }

    // With 8 the expected text is the heading and a line "ping (8)"; with 0 it is the heading
    // alone, as the store leaves out assets without tokens.
    static void expectTokens(int count) {
        EXPECT_EQ(AssetBundleStore::Dump(), count > 0 ? Base::Format("sounds:\n\tping ({0})\n", count) : "sounds:\n");
    }

    std::shared_ptr<AudioManager> Manager;
};

TEST_F(AudioManagerTest, NinthClipIsNotPlayedAndEndedChannelsAreReused) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Manager->Play("ping")->AudioCom()->IsPlaying());
    }
    EXPECT_EQ(Manager->Play("ping"), nullptr);
    EXPECT_THAT(Logs().Messages(Support::LogCapture::Level::Info), ElementsAre("Max audio channel number : 8"));
    // Still eight: the refused ninth call must not leave a token behind.
    expectTokens(8);

    // Well past the 500 ms of the clip, so all eight channels are free and the next Play takes the
    // first of them.
    RunFor(1200ms);
    expectTokens(0);
    EXPECT_EQ(Manager->Play("ping"), Manager->Channels().front());
}

TEST_F(AudioManagerTest, VolumeReachesIdleChannelsWhenTheyNextPlayAndMuteAtOnce) {
    const auto playing = Manager->Play("ping", true)->AudioCom();
    const auto idle = Manager->Play("ping")->AudioCom();
    // After 600 ms the single clip has ended while the loop plays on. The volume then reaches the
    // loop at once and the idle channel at its next Play, but the mute reaches both.
    RunFor(600ms);
    Manager->SetVolume(0.25F);
    Manager->SetMute(true);

    EXPECT_EQ(playing->Volume(), 0.25F);
    EXPECT_EQ(idle->Volume(), 1);
    EXPECT_TRUE(playing->Mute() && idle->Mute());
    Manager->Play("ping");
    EXPECT_EQ(idle->Volume(), 0.25F);
}

TEST_F(AudioManagerTest, TokenOfAClipThatJustEndedPlaysAgain) {
    const auto token = Assets::AssetBus::LoadAsset("ping");
    const auto channel = Manager->Play(token);
    // The clip has ended, but the caller's token has to remain usable: the same channel takes it
    // again without disposing it.
    RunFor(600ms);
    EXPECT_EQ(Manager->Play(token), channel);
    EXPECT_TRUE(channel->AudioCom()->IsPlaying());
    EXPECT_FALSE(token->IsDisposed());
}

TEST_F(AudioManagerTest, LoopHoldsItsClipUntilTheManagerIsDisposed) {
    const auto source = Manager->Play("ping", true)->AudioCom();
    // Thirty lengths of the clip, so a loop mistaken for an ended clip would have lost its token.
    RunFor(15s);
    expectTokens(1);
    Manager->Dispose();
    expectTokens(0);
    EXPECT_FALSE(source);
    // Dispose destroys the sources but does not retire the manager, which can play again.
    EXPECT_TRUE(Manager->Play("ping")->AudioCom()->IsPlaying());
}

TEST_F(AudioManagerTest, ClipThatCannotBePlayedIsReleasedUnlessItIsTheCallers) {
    const auto mine = Assets::AssetBus::LoadAsset("ping");
    Manager->Scenode()->SetActive(false);
    Manager->Play("ping");
    Host::Destroy(Manager->Scenode());
    EXPECT_EQ(Manager->Play("ping"), nullptr);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Audio Channel is not active",
                                             "The Scenode to which the sound was added has been destroyed"));

    EXPECT_EQ(Manager->Play(mine), nullptr);
    // The one token left is the caller's own. Those that the manager loaded by name for the failed
    // plays have been returned.
    expectTokens(1);
    EXPECT_EQ(Manager->Play("missing"), nullptr);
    EXPECT_EQ(Logs().Errors().back(), "Cannot find AudioClip : missing");
}

} // namespace
} // namespace Tech::Velk::Orvan::Audio
