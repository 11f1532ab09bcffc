#pragma once

#include "Host/Audio/AudioClip.h"
#include "Host/Scene/Component.h"

namespace Host {

class Voice;

/// Plays one clip at a time, and stops when it is disabled or destroyed. Without a sound device, and in a headless
/// host, nothing is heard and playback follows the host's clock.
class AudioSource : public Component {
public:
    /// Both are read by `Play`.
    Ref<AudioClip> Clip;
    bool Loop = false;

    /// From 0 to 1. Both settings take effect at once.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    /// Starts the clip from its beginning. Without a clip, or while the source is not active, it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    float audibleVolume() const { return mute_ ? 0 : volume_; }

    std::shared_ptr<Voice> voice_;
    float volume_ = 1;
    bool mute_ = false;
};

} // namespace Host
