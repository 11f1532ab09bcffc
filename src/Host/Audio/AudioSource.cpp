#include "Host/Audio/AudioSource.h"

#include "Base/Describe.h"
#include "Host/Audio/Mixer.h"

#include <algorithm>

namespace Host {

DESCRIBE_TYPE(AudioSource) {
    type.Field(MEMBER(Clip)).Field(MEMBER(Loop));
    type.Property("Volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("Mute", &AudioSource::Mute, &AudioSource::SetMute);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? std::min(volume, 1.0F) : 0;
    if (voice_) {
        voice_->SetVolume(audibleVolume());
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    SetVolume(volume_);
}

void AudioSource::Play() {
    Stop();
    if (Clip && IsActiveAndEnabled()) {
        voice_ = std::make_shared<Voice>(Clip->sound_, Loop, audibleVolume());
    }
}

void AudioSource::Stop() {
    voice_.reset();
}

bool AudioSource::IsPlaying() const {
    return voice_ && voice_->IsPlaying();
}

} // namespace Host
