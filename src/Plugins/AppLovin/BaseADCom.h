#pragma once

#include "Plugins/AppLovin/AMediationCom.h"

namespace Tech::Velk::AppLovin {

enum class ADResultCode { Success = 0, Failed = 1000, NotReady = 1001, Playing = 1002, Timeout = 1003 };

using ADCallback = std::function<void(ADResultCode)>;

/// A kind of full-screen advert. Keeps one loaded, and lets only one advert of any kind play at a time.
class BaseADCom : public AMediationCom {
public:
    // In seconds: how long an advert may take to appear, and to end.
    static constexpr int AD_SHOW_TIMEOUT = 5;
    static constexpr int AD_PLAY_TIMEOUT = 600;

    void Init(std::string unitID) { SetUnitID(std::move(unitID)); }
    const std::string& UnitID() const { return unitID_; }
    void SetUnitID(std::string unitID) { unitID_ = std::move(unitID); }

    /// Shows the advert. `callback` is called exactly once, perhaps before this returns, and may play another.
    ///
    /// There is no timer: an advert that is stuck ends with `Timeout` only at the next `Play`.
    void Play(ADCallback callback);

    static bool IsPlaying();

protected:
    /// What tells the kinds apart in logs and messages.
    struct Kind {
        ADType Type;
        const char* Tag;
        const char* PlayStart;
        const char* AdRevenuePaid;
    };

    /// Absent for the pretended advert of the editor.
    using OptionalAD = std::optional<ADInfo>;

    explicit BaseADCom(Kind kind) : kind_(kind) {}

    void onSdkReady() override;
    virtual void onDisplayed(const ADInfo& ad);

    /// Ends the advert, whose successor is already being loaded.
    virtual void onHidden(const OptionalAD& ad) = 0;

    /// Acts as if the advert had been watched to its end.
    virtual void pretendWatched() { hidden(std::nullopt); }

    static void setCallback(ADType type, ADCallback callback, int now);
    static void showAD(ADType type, const ADInfo& info);
    static void execCallback(ADResultCode result, const OptionalAD& info);
    static void checkTimeout(int now);

private:
    void loadAD();
    void show();
    void loaded(const ADInfo& ad);
    void loadFailed(const ADError& error);
    void displayFailed(const ADError& error, const ADInfo& ad);
    void hidden(const OptionalAD& ad);
    void revenuePaid(const ADInfo& ad);

    const Kind kind_;
    std::string unitID_;

    /// The load failures in a row.
    int retryTimes_ = 0;
};

} // namespace Tech::Velk::AppLovin

template <>
struct Base::TextForm<Tech::Velk::AppLovin::ADResultCode> {
    static std::string Of(Tech::Velk::AppLovin::ADResultCode code);
};
