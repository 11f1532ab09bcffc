#pragma once

#include "VelkEngine/Audio/AudioChannel.h"

namespace Tech::Velk::Orvan::Audio {

/// Plays audio clips on a small pool of channels that share a volume and a mute switch. A failure is logged and gives
/// null; so does a clip for which no channel is free. Make it with `Base::New`. Main thread only.
class AudioManager : public virtual Base::Object {
public:
    int MaxChannelCount = 8;

    /// `go` gets the channels' audio sources.
    explicit AudioManager(Host::Ref<Host::Scenode> go) : scenode_(std::move(go)) {}

    const Host::Ref<Host::Scenode>& Scenode() const { return scenode_; }
    const std::vector<std::shared_ptr<AudioChannel>>& Channels() const { return channels_; }

    /// From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    std::shared_ptr<AudioChannel> Play(const std::string& name, bool loop = false);

    /// The channel takes the token over. A token that is not played stays the caller's.
    std::shared_ptr<AudioChannel> Play(const std::shared_ptr<Assets::AssetRef>& clip, bool loop = false);

    /// Downloads the clip if need be. It is not played if `StopAll` or `Dispose` was called meanwhile.
    Base::Task<std::shared_ptr<AudioChannel>> PlayAsync(std::string name, bool loop = false);

    void StopAll();

    /// Stops and removes all channels. The manager may be used again.
    void Dispose();

private:
    std::shared_ptr<AudioChannel> playLoaded(const std::string& name, const std::shared_ptr<Assets::AssetRef>& clip,
                                             bool loop);
    std::shared_ptr<AudioChannel> findFreeChannel();

    std::vector<std::shared_ptr<AudioChannel>> channels_;
    Host::Ref<Host::Scenode> scenode_;
    float volume_ = 1;
    bool mute_ = false;
    /// The game time of the last stop, in milliseconds.
    std::int64_t timeLock_ = 0;
};

} // namespace Tech::Velk::Orvan::Audio
