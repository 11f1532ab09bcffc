#include "Host/Audio/AudioClip.h"

#include "Host/Audio/Mixer.h"

namespace Host {

AudioClip::AudioClip(Base::ByteSpan file) : sound_(std::make_shared<Sound>(file)) {}

Base::Duration AudioClip::Length() const {
    return sound_->Length();
}

} // namespace Host
