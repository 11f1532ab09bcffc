#pragma once

#include "Base/Bytes.h"
#include "Base/Clock.h"
#include "Host/Scene/Object.h"

namespace Host {

class Sound;

/// A sound, decoded into memory.
class AudioClip : public Object {
public:
    /// Throws `Base::FormatError` unless `file` is WAV, Ogg Vorbis or MP3.
    explicit AudioClip(Base::ByteSpan file);

    Base::Duration Length() const;

private:
    friend class AudioSource;

    std::shared_ptr<Sound> sound_;
};

} // namespace Host
