/*
 * Plays generated sound clips through audio sources and checks when playback ends and what reaches
 * the output. Without a sound device the clock alone decides when a clip is over. The device tests
 * name an SDL driver in the environment first and then call UseSoundDevice, because SDL reads the
 * name when its audio starts.
 */
#include "Host/Audio/AudioSource.h"

#include "Base/Files.h"
#include "Host/Assets/Asset.h"
#include "Host/Audio/Mixer.h"
#include "Host/Scene/Scenode.h"
#include "Support/Bundles.h"
#include "Support/HostTest.h"
#include "Support/Paths.h"

#include <algorithm>
#include <cstring>

namespace Host {
namespace {

using namespace std::chrono_literals;

class AudioSourceTest : public Support::HostTest {
protected:
    static Ref<AudioSource> newSource(Base::Duration length) {
        const auto source = Scenode::New()->AddComponent<AudioSource>();
        source->Clip = NewAsset<AudioClip>(Base::AsBytes(Support::WavFile(length)));
        return source;
    }
};

TEST_F(AudioSourceTest, HeadlessPlaybackFollowsTheClock) {
    const auto once = newSource(500ms);
    const auto looping = newSource(500ms);
    looping->Loop = true;
    once->Play();
    looping->Play();

    // The clip lasts 500 ms, so 480 ms is just before its end and 480 + 40 = 520 ms just after it.
    Support::RunFor(480ms);
    EXPECT_TRUE(once->IsPlaying());
    Support::RunFor(40ms);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    looping->GetScenode()->SetActive(false);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioSourceTest, MissingDeviceFallsBackToTheClock) {
    ::setenv("SDL_AUDIODRIVER", "none-such", 1);
    UseSoundDevice(true);
    const auto source = newSource(10s);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Support::PassTime(11s);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SamplesReachTheDeviceAtTheirVolume) {
    const auto recording = Support::NewTempDir() / "speaker.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    UseSoundDevice(true);

    const auto source = newSource(200ms);
    const auto muted = newSource(200ms);
    source->SetVolume(0.5F);
    muted->SetMute(true);
    source->Play();
    muted->Play();
    Support::WaitUntil([&] { return !source->IsPlaying(); });

    // SDL's disk driver writes the mixed output to this file as raw samples, read here as 16 bits
    // each.
    const Base::Bytes bytes = Base::ReadAllBytes(recording);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    ASSERT_FALSE(samples.empty());
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    // Volume 0.5 turns the tone's peak of 16384 into 8192. The muted source plays at the same
    // time, so any sound from it would raise the peak.
    EXPECT_NEAR(std::ranges::max(samples), 8192, 100); // The tone is at half of the full scale.
}

TEST_F(AudioSourceTest, FileThatIsNoSoundIsRefused) {
    EXPECT_THROW(NewAsset<AudioClip>(Base::AsBytes("this is no sound at all")), Base::FormatError);
}

} // namespace
} // namespace Host
