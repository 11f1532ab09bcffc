#include "Host/Audio/Mixer.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/MainLoop.h"
#include "Base/Text.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <new>
#include <vector>

namespace Host {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BytesPerSecond = SampleRate * Speakers * sizeof(Sint16);
constexpr int BufferFrames = 1024;

struct State {
    bool WantsDevice = false;
    bool IsOpen = false;
    bool HasDevice = false;
    int ChannelCount = 0;
    std::vector<int> FreeChannels;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

bool tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // No changes are allowed: SDL converts for a device that wants another format.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void openMixer() {
    State& mixer = state();
    if (mixer.IsOpen) {
        return;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    mixer.HasDevice = mixer.WantsDevice && tryOpen();
    if (!mixer.HasDevice) {
        // The decoders work only while the mixer is open, so it gets a device that plays nothing.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!tryOpen()) {
            throw Base::StateError(Base::Format("Cannot start the mixer: {0}", SDL_GetError()));
        }
    }
    mixer.IsOpen = true;
    Base::MainLoop::AtShutdown([] {
        state() = {};
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
}

int takeChannel() {
    State& mixer = state();
    if (mixer.FreeChannels.empty()) {
        Mix_AllocateChannels(mixer.ChannelCount + 1);
        return mixer.ChannelCount++;
    }
    const int channel = mixer.FreeChannels.back();
    mixer.FreeChannels.pop_back();
    return channel;
}

} // namespace

void UseSoundDevice(bool use) {
    state().WantsDevice = use;
}

Sound::Sound(Base::ByteSpan file) {
    if (file.empty() || file.size() > INT_MAX) {
        throw Base::FormatError("Cannot decode the sound: it is empty or too large");
    }
    openMixer();
    SDL_RWops* const source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!source) {
        throw std::bad_alloc();
    }
    // Closed here: asked to close it, the mixer leaks it when it does not know the format.
    Mix_Chunk* const chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!chunk) {
        throw Base::FormatError(Base::Format("Cannot decode the sound: {0}", SDL_GetError()));
    }
    chunk_.reset(chunk, Mix_FreeChunk);
    length_ = Base::FromSeconds(static_cast<double>(chunk->alen) / BytesPerSecond);
}

Voice::Voice(std::shared_ptr<Sound> sound, bool loop, float volume)
    : sound_(std::move(sound)), end_(loop ? Base::Duration::max() : Base::Clock::Now() + sound_->Length()) {
    if (state().HasDevice) {
        channel_ = takeChannel();
        SetVolume(volume);
        Mix_PlayChannel(*channel_, sound_->chunk_.get(), loop ? -1 : 0);
    }
}

Voice::~Voice() {
    if (isAudible()) {
        Mix_HaltChannel(*channel_);
        state().FreeChannels.push_back(*channel_);
    }
}

bool Voice::isAudible() const {
    return channel_ && state().HasDevice;
}

void Voice::SetVolume(float volume) {
    if (isAudible()) {
        Mix_Volume(*channel_, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

bool Voice::IsPlaying() const {
    return isAudible() ? Mix_Playing(*channel_) != 0 : Base::Clock::Now() < end_;
}

} // namespace Host
