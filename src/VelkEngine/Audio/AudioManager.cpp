/*
 * Finds a free channel for a clip, brings it up to the current volume and mute, and lets it play.
 * Loads by name go through `playLoaded`, which answers for the token they brought, while a token
 * passed in from outside is left to its caller if no channel takes it. `StopAll` leaves a time
 * mark, against which `PlayAsync` checks its own start after the wait. Channels stay in the list
 * for reuse until `Dispose`, or until their source is found destroyed.
 */
#include "VelkEngine/Audio/AudioManager.h"

#include "VelkEngine/Assets/AssetBus.h"
#include "VelkEngine/Core/GameTime.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Audio {

using Assets::AssetBus;
using Assets::AssetRef;

void AudioManager::SetVolume(float volume) {
    if (std::exchange(volume_, volume) == volume) {
        return;
    }
    for (const auto& channel : channels_) {
        // Idle channels are passed over, as `Play` sets the volume before each clip.
        if (channel->isPlaying()) {
            channel->AudioCom()->SetVolume(volume);
        }
    }
}

void AudioManager::SetMute(bool mute) {
    if (std::exchange(mute_, mute) == mute) {
        return;
    }
    for (const auto& channel : channels_) {
        if (channel->AudioCom()) {
            channel->AudioCom()->SetMute(mute);
        }
    }
}

std::shared_ptr<AudioChannel> AudioManager::Play(const std::string& name, bool loop) {
    return playLoaded(name, AssetBus::LoadAsset(name, &Base::Type::Of<Host::AudioClip>()), loop);
}

std::shared_ptr<AudioChannel> AudioManager::Play(const std::shared_ptr<AssetRef>& clip, bool loop) {
    if (!clip) {
        return nullptr;
    }
    std::shared_ptr<AudioChannel> channel;
    const auto error = Base::Try([&] {
        channel = findFreeChannel();
        // `findFreeChannel` has logged the reason when it gives null.
        if (channel) {
            channel->AudioCom()->SetVolume(volume_);
            channel->AudioCom()->SetMute(mute_);
            // The channel may refuse the clip and is returned all the same; `playLoaded` therefore
            // compares tokens.
            channel->Play(clip, loop);
        }
    });
    if (error) {
        Log::Error(*error, "Play audio error");
        return nullptr;
    }
    return channel;
}

Base::Task<std::shared_ptr<AudioChannel>> AudioManager::PlayAsync(std::string name, bool loop) {
    const std::int64_t requested = Core::GameTime::GetMSTimeStamp();
    const auto clip = co_await AssetBus::LoadAssetAsync(name, &Base::Type::Of<Host::AudioClip>());
    // Asked for at 5000 and stopped at 5200, the clip is dropped; with the last stop at 4000 it
    // plays. A failed load goes on to `playLoaded`, which logs it.
    if (clip && requested < timeLock_) {
        clip->Dispose();
        co_return nullptr;
    }
    co_return playLoaded(name, clip, loop);
}

/// Plays a clip whose token is the manager's own, and so must be released here unless a channel takes it.
std::shared_ptr<AudioChannel> AudioManager::playLoaded(const std::string& name, const std::shared_ptr<AssetRef>& clip,
                                                       bool loop) {
    if (!clip) {
        Log::Error("Cannot find AudioClip : {0}", name);
        return nullptr;
    }
    auto channel = Play(clip, loop);
    if (!channel || channel->assetHandler_.Target() != clip) {
        clip->Dispose();
    }
    return channel;
}

void AudioManager::StopAll() {
    timeLock_ = Core::GameTime::GetMSTimeStamp();
    for (const auto& channel : channels_) {
        channel->Stop();
    }
}

void AudioManager::Dispose() {
    StopAll();
    // The list is emptied before the sources go, and `scenode_` is kept, so a later `Play` can add
    // new channels.
    for (const auto& channel : std::exchange(channels_, {})) {
        Host::Destroy(channel->AudioCom());
    }
}

std::shared_ptr<AudioChannel> AudioManager::findFreeChannel() {
    // A channel whose source someone has destroyed would be the first free one for ever, and never play.
    std::erase_if(channels_, [](const auto& channel) { return !channel->AudioCom(); });
    for (const auto& channel : channels_) {
        if (!channel->isPlaying()) {
            return channel;
        }
    }
    // With the limit at 8, a ninth sound gets null while eight play. Lowering the limit stops
    // additions but removes no channel.
    if (std::ssize(channels_) >= MaxChannelCount) {
        Log::Info("Max audio channel number : {0}", MaxChannelCount);
        return nullptr;
    }
    if (!scenode_) {
        Log::Error("The Scenode to which the sound was added has been destroyed");
        return nullptr;
    }
    return channels_.emplace_back(Base::New<AudioChannel>(scenode_->AddComponent<Host::AudioSource>()));
}

} // namespace Tech::Velk::Orvan::Audio
