/*
 * Puts a token in the handler, plays its clip and registers with the frame bus, whose calls to
 * `OnFrame` release the token once the sound has ended.
 */
#include "VelkEngine/Audio/AudioChannel.h"

#include "VelkEngine/Frames/FrameBus.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Audio {

void AudioChannel::Play(std::shared_ptr<Assets::AssetRef> asset, bool loop) {
    // Both refusals come before the handler takes the token, which is why it stays the caller's.
    if (!asset || !audioCom_) {
        return;
    }
    if (!audioCom_->IsActiveAndEnabled()) {
        Log::Error("Audio Channel is not active");
        return;
    }
    assetHandler_.Set(std::move(asset));
    const auto token = assetHandler_.Get();
    audioCom_->Clip = token ? token->AsAudioClip() : nullptr;
    audioCom_->Loop = loop;
    audioCom_->Play();
    Frames::FrameBus::Add(Base::Shared(this));
}

void AudioChannel::Stop() {
    if (audioCom_) {
        audioCom_->Stop();
    }
    assetHandler_.Dispose();
    Frames::FrameBus::Remove(this);
}

float AudioChannel::OnFrame(float /*time*/) {
    // Asks the source, not the clip's length, so a looping clip keeps its token until `Stop`. A
    // destroyed source counts as ended.
    if (isPlaying()) {
        return 1;
    }
    assetHandler_.Dispose();
    return -1;
}

} // namespace Tech::Velk::Orvan::Audio
