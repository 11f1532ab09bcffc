#pragma once

#include "Host/Audio/AudioSource.h"
#include "VelkEngine/Assets/AssetRefHandler.h"
#include "VelkEngine/Frames/IOnFrame.h"

namespace Tech::Velk::Orvan::Audio {

/// One audio source, with the token of the clip that it plays. The token is released within a second of the end.
class AudioChannel : public Frames::IOnFrame {
public:
    explicit AudioChannel(Host::Ref<Host::AudioSource> audioCom) : audioCom_(std::move(audioCom)) {}

    const Host::Ref<Host::AudioSource>& AudioCom() const { return audioCom_; }

    /// Takes the token, releasing that of the clip before, and plays its clip. If the source is gone or not active,
    /// the token stays the caller's.
    void Play(std::shared_ptr<Assets::AssetRef> asset, bool loop = false);

    /// Stops at once and releases the token.
    void Stop();

    float OnFrame(float time) override;

private:
    friend class AudioManager;

    bool isPlaying() const { return audioCom_ && audioCom_->IsPlaying(); }

    Assets::AssetRefHandler assetHandler_;
    Host::Ref<Host::AudioSource> audioCom_;
};

} // namespace Tech::Velk::Orvan::Audio
