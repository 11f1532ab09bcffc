/*
 * Runs full-screen adverts through one playback slot that all components share, so a second advert
 * is refused while one is in progress. `Play` claims the slot and asks the SDK to show; the SDK's
 * events then fill in the advert, and its reward, closing, display error or timeout frees the slot
 * and gives the caller a result. Alongside this, each component keeps an advert loaded: a closing
 * or a failed display starts the next load, and a failed load is repeated after a growing delay.
 * Outside the editor this relies on `onSdkReady` having subscribed to the events.
 */
#include "Plugins/AppLovin/BaseADCom.h"

#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Sys/SafeCall.h"
#include "VelkLite/Utils/TimeUtils.h"

namespace Tech::Velk::AppLovin {
namespace {

using Orvan::Core::VelkEngine;
using Sys::SafeCall;

/// The full-screen advert in progress.
struct Playback {
    ADType Type = ADType::None;
    // Zero means that the slot is free, so assigning a default `Playback` ends the playback.
    int StartTime = 0;
    ADCallback Callback;

    /// Absent until it is on the screen.
    std::optional<ADInfo> AD;
};

Playback& playback() {
    static Base::Immortal<Playback> instance;
    return *instance;
}

} // namespace

bool BaseADCom::IsPlaying() {
    return playback().StartTime > 0;
}

void BaseADCom::Play(ADCallback callback) {
    if (unitID_.empty()) {
        Log::Error("{0}Unit ID is empty", kind_.Tag);
        SafeCall::ExectueAction(callback, ADResultCode::Failed);
        return;
    }
    if (!MediationSdk::Get()->IsReady(kind_.Type, unitID_)) {
        SafeCall::ExectueAction(callback, ADResultCode::NotReady);
        return;
    }

    // The callback of an advert that has timed out may destroy the entity.
    const auto self = Owner();
    const int now = Utils::TimeUtils::GetTimeStamp();
    // Must come before the check below, so that a stuck advert gives up the slot. Its callback may
    // play an advert itself and take the slot again, in which case this call ends with `Playing`.
    checkTimeout(now);
    if (IsPlaying()) {
        SafeCall::ExectueAction(callback, ADResultCode::Playing);
        return;
    }

    // The slot is claimed before the SDK is asked, so that its events find the playback. The
    // callback has moved into the slot, which is why a failing `show` reports through
    // `execCallback`.
    setCallback(kind_.Type, std::move(callback), now);
    if (const auto error = Base::Try([&] { show(); })) {
        Log::Error(*error, "{0}Play exception : {1}", kind_.Tag, error->Message());
        execCallback(ADResultCode::Failed, std::nullopt);
    }
}

void BaseADCom::show() {
    if (VelkEngine::InEditor()) {
        Log::Info("(Start Play {0} AD on Editor Mode)", kind_.Type);
        // The captured pointer keeps the component alive through the delay. No display is
        // pretended, so the playback's `AD` stays absent and no `PlayStart` message is sent.
        VelkEngine::DelayInvoke(1, [self = Base::Shared(this)] {
            Log::Info("(End Play {0} AD on Editor Mode)", self->kind_.Type);
            self->pretendWatched();
        });
    } else {
        Log::Debug("{0}Start play", kind_.Tag);
        MediationSdk::Get()->Show(kind_.Type, unitID_);
    }
}

void BaseADCom::setCallback(ADType type, ADCallback callback, int now) {
    playback() = {.Type = type, .StartTime = now, .Callback = std::move(callback)};
}

void BaseADCom::showAD(ADType type, const ADInfo& info) {
    // A display that comes after its playback has ended, or while another kind holds the slot,
    // must not be recorded on that playback.
    if (IsPlaying() && playback().Type == type) {
        Log::Debug("Show AD, type={0}, AD={1}", type, info);
        playback().AD = info;
    } else {
        Log::Error("Bad show AD call, startTime={0}, type={1}, showType={2}, AD={3}", playback().StartTime,
                   playback().Type, type, info);
    }
}

void BaseADCom::execCallback(ADResultCode result, const OptionalAD& info) {
    // A late or repeated end finds the slot free and is dropped, which keeps the callback to a
    // single call.
    if (!IsPlaying()) {
        return;
    }
    // Taken first, so that the callback finds the screen free and may play the next advert.
    const Playback ended = std::exchange(playback(), {});
    // A mismatch is only logged, and the current playback still gets the result. An end without a
    // creative ID cannot be compared.
    if (info && ended.AD && !info->CreativeID.empty() && info->CreativeID != ended.AD->CreativeID) {
        Log::Error("[MaxSDK] Diff AD callback, playing={0}, call={1}", ended.AD, info);
    }
    Log::Debug("[MaxSDK] Callback, result={0}, AD={1}", result, info);
    SafeCall::ExectueAction(ended.Callback, result);
}

void BaseADCom::checkTimeout(int now) {
    if (!IsPlaying()) {
        return;
    }
    const int elapsed = now - playback().StartTime;
    // Both limits count from `Play`, not from the display. An advert requested at second 100 times
    // out from 105 if it has not appeared, and from 700 if it has.
    if (!playback().AD && elapsed >= AD_SHOW_TIMEOUT) {
        Log::Error("[MaxSDK] AD show timeout, type={0}, time={1}S", playback().Type, elapsed);
        execCallback(ADResultCode::Timeout, std::nullopt);
    } else if (elapsed >= AD_PLAY_TIMEOUT) {
        Log::Error("[MaxSDK] AD play timeout, type={0}, time={1}S", playback().Type, elapsed);
        execCallback(ADResultCode::Timeout, std::nullopt);
    }
}

void BaseADCom::onSdkReady() {
    Log::Debug("{0}Init {1}ADCom", kind_.Tag, kind_.Type);
    const auto self = Base::Shared(this);
    ADEvents& events = MediationSdk::Get()->Events(kind_.Type);
    events.Loaded.Add({self, &BaseADCom::loaded});
    events.LoadFailed.Add({self, &BaseADCom::loadFailed});
    events.Displayed.Add({self, &BaseADCom::onDisplayed});
    events.DisplayFailed.Add({self, &BaseADCom::displayFailed});
    events.Hidden.Add({self, &BaseADCom::hidden});
    events.RevenuePaid.Add({self, &BaseADCom::revenuePaid});
    // Comes after the subscriptions, so that the outcome of this first load is heard.
    loadAD();
}

void BaseADCom::loadAD() {
    if (!unitID_.empty()) {
        Log::Debug("{0}Start load ...", kind_.Tag);

        // Guarded, since the advert that has just ended still owes its caller a result.
        SafeCall::ExectueAction([&] { MediationSdk::Get()->Load(kind_.Type, unitID_); });
    }
}

void BaseADCom::loaded(const ADInfo& ad) {
    Log::Debug("{0}... Load OK, AD={1}", kind_.Tag, ad);
    // The next failure starts again with the shortest delay.
    retryTimes_ = 0;
}

void BaseADCom::loadFailed(const ADError& error) {
    constexpr int maxDoublings = 6;
    Log::Debug("{0}Load failed, error={1}", kind_.Tag, error);
    // Counted before the delay is computed, so failures in a row wait 2, 4, 8, 16, 32 and then 64
    // each time. The cap also keeps the shift small.
    retryTimes_ = std::min(retryTimes_ + 1, maxDoublings);
    VelkEngine::DelayInvoke(static_cast<float>(1 << retryTimes_), [self = Base::Shared(this)] { self->loadAD(); });
}

void BaseADCom::onDisplayed(const ADInfo& ad) {
    Log::Debug("{0}Show AD", kind_.Tag);
    showAD(kind_.Type, ad);
    send(kind_.PlayStart, "ad", ad);
}

void BaseADCom::displayFailed(const ADError& error, const ADInfo& ad) {
    Log::Error("{0}Show error, error={1}, AD={2}", kind_.Tag, error, ad);
    // The next load is requested before the callback runs, since the callback may call `Play`
    // again.
    loadAD();
    execCallback(ADResultCode::Failed, ad);
}

void BaseADCom::hidden(const OptionalAD& ad) {
    Log::Debug("{0}Hide AD", kind_.Tag);
    loadAD();
    // The subclass chooses the result, as a closed advert is a success for one kind and perhaps a
    // failure for another.
    onHidden(ad);
}

void BaseADCom::revenuePaid(const ADInfo& ad) {
    send(kind_.AdRevenuePaid, "ad", ad);
}

} // namespace Tech::Velk::AppLovin

std::string Base::TextForm<Tech::Velk::AppLovin::ADResultCode>::Of(Tech::Velk::AppLovin::ADResultCode code) {
    using enum Tech::Velk::AppLovin::ADResultCode;
    switch (code) {
    case Success:
        return "Success";
    case Failed:
        return "Failed";
    case NotReady:
        return "NotReady";
    case Playing:
        return "Playing";
    case Timeout:
        return "Timeout";
    }
    // Reached only by a value outside the enumeration: 7 becomes "7".
    return std::to_string(static_cast<int>(code));
}
