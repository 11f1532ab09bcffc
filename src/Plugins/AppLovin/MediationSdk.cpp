/*
 * Gives adverts, errors and rewards their text for logs, and imitates the mediation SDK offline.
 * Offline calls are noted, and loading, showing and starting also raise their events, through
 * `answer` rather than directly. `Ready` links the calls: a load adds the type and a show removes
 * it.
 */
#include "Plugins/AppLovin/MediationSdk.h"

#include "Base/Strings.h"
#include "VelkEngine/Core/VelkEngine.h"

namespace Tech::Velk::AppLovin {
namespace {

ADInfo offlineAD(const std::string& unitID) {
    // The creative ID stays empty, so `execCallback` has nothing to compare.
    return {.UnitID = unitID, .Network = "Offline"};
}

} // namespace

std::string ADInfo::ToString() const {
    return Base::Format("AD(unit={0}, network={1}, creative={2}, revenue={3})", UnitID, Network, CreativeID, Revenue);
}

std::string ADError::ToString() const {
    return Base::Format("{0} ({1})", Message, Code);
}

std::string ADReward::ToString() const {
    return Base::Format("{0} x {1}", Amount, Label);
}

void OfflineMediationSdk::SetDataProcessingOptions(const std::vector<std::string>& options) {
    note("SetDataProcessingOptions({0})", Base::Join(options, ", "));
}

void OfflineMediationSdk::Initialize() {
    note("Initialize()");
    answer([this] { Initialized(); });
}

void OfflineMediationSdk::Load(ADType type, const std::string& unitID) {
    note("Load({0}, {1})", type, unitID);
    answer([this, type, ad = offlineAD(unitID)] {
        // Marked before the event, so that a handler of `Loaded` can play the advert at once.
        Ready.insert(type);
        Events(type).Loaded(ad);
    });
}

void OfflineMediationSdk::Show(ADType type, const std::string& unitID) {
    note("Show({0}, {1})", type, unitID);
    answer([this, type, ad = offlineAD(unitID)] {
        // Used up before the events, since the handlers of `Hidden` request the next load.
        Ready.erase(type);
        Events(type).Displayed(ad);
        if (type == ADType::Reward) {
            // Must precede `Hidden`, or `RewardADCom` would end the advert with `Failed`.
            Events(type).ReceivedReward({.Label = "Offline", .Amount = 1}, ad);
        }
        Events(type).Hidden(ad);
    });
}

void OfflineMediationSdk::CreateBanner(const std::string& unitID, Host::Color background) {
    note("CreateBanner({0}, {1})", unitID, background);
}

void OfflineMediationSdk::SetBannerVisible(const std::string& unitID, bool isVisible) {
    note("SetBannerVisible({0}, {1})", unitID, isVisible);
}

void OfflineMediationSdk::answer(std::function<void()> events) {
    if (Answers) {
        // Holding the owner keeps alive the object whose bare `this` the events have captured.
        Orvan::Core::VelkEngine::DelayInvoke(0, [self = Owner(), events = std::move(events)] { events(); });
    }
}

} // namespace Tech::Velk::AppLovin
