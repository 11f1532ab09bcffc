#pragma once

#include "Base/Bytes.h"
#include "Base/Clock.h"

#include <memory>
#include <optional>

struct Mix_Chunk;

// What lies behind `AudioClip` and `AudioSource`. The mixer starts when the first sound is decoded.
namespace Host {

/// Whether to look for a sound device; without this call the host stays silent. Before the first sound is decoded.
void UseSoundDevice(bool use);

/// Samples in the mixer's format.
class Sound {
public:
    /// Throws `Base::FormatError`.
    explicit Sound(Base::ByteSpan file);

    Base::Duration Length() const { return length_; }

private:
    friend class Voice;

    std::shared_ptr<Mix_Chunk> chunk_;
    Base::Duration length_;
};

/// One playing of a sound, which ends at the latest with this object.
class Voice {
public:
    Voice(std::shared_ptr<Sound> sound, bool loop, float volume);
    ~Voice();

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetVolume(float volume);
    bool IsPlaying() const;

private:
    bool isAudible() const;

    std::shared_ptr<Sound> sound_;
    /// The mixer channel that is this voice's alone; none without a device.
    std::optional<int> channel_;
    /// When a voice without a channel counts as ended.
    Base::Duration end_;
};

} // namespace Host
