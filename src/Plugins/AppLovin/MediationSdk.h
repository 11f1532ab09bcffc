#pragma once

#include "Base/Event.h"
#include "Host/Scene/Math.h"
#include "Plugins/Service.h"

#include <map>
#include <set>

namespace Tech::Velk::AppLovin {

enum class ADType { None, Banner, Inter, Reward };

/// An advert: the property "ad" of the components' messages.
struct ADInfo {
    std::string UnitID;
    std::string Network;

    /// Empty if the network does not tell.
    std::string CreativeID;
    double Revenue = 0;

    std::string ToString() const;
};

struct ADError {
    int Code = 0;
    std::string Message;

    std::string ToString() const;
};

struct ADReward {
    std::string Label;
    int Amount = 0;

    std::string ToString() const;
};

/// What can happen to the adverts of one type.
struct ADEvents {
    Base::Event<const ADInfo&> Loaded;
    Base::Event<const ADError&> LoadFailed;
    Base::Event<const ADInfo&> Displayed;
    Base::Event<const ADError&, const ADInfo&> DisplayFailed;
    Base::Event<const ADInfo&> Clicked;
    Base::Event<const ADReward&, const ADInfo&> ReceivedReward;
    Base::Event<const ADInfo&> Hidden;
    Base::Event<const ADInfo&> RevenuePaid;
};

/// What the advert components need of a mediation service. It raises its events on the main thread.
class IMediationSdk : public virtual Base::Object {
public:
    Base::Event<> Initialized;
    ADEvents& Events(ADType type) { return events_[type]; }

    virtual void SetUserID(const std::string& userID) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void ShowDebugger() = 0;

    // Full-screen adverts.
    virtual void Load(ADType type, const std::string& unitID) = 0;
    virtual bool IsReady(ADType type, const std::string& unitID) = 0;
    virtual void Show(ADType type, const std::string& unitID) = 0;

    /// Hidden, at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& unitID, Host::Color background) = 0;
    virtual void SetBannerVisible(const std::string& unitID, bool isVisible) = 0;

    /// Of a banner as wide as the screen, in 160ths of an inch.
    virtual float BannerHeight() = 0;

private:
    std::map<ADType, ADEvents> events_;
};

/// Draws nothing: every advert loads, and is watched to its end within a frame.
class OfflineMediationSdk : public IMediationSdk, public Orvan::Plugins::OfflineSdk {
public:
    /// The types of which an advert is loaded.
    std::set<ADType> Ready;

    void SetUserID(const std::string& userID) override { note("SetUserID({0})", userID); }
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void SetKey(const std::string& key) override { note("SetKey({0})", key); }
    void Initialize() override;
    void ShowDebugger() override { note("ShowDebugger()"); }
    void Load(ADType type, const std::string& unitID) override;
    bool IsReady(ADType type, const std::string& /*unitID*/) override { return Ready.contains(type); }
    void Show(ADType type, const std::string& unitID) override;
    void CreateBanner(const std::string& unitID, Host::Color background) override;
    void SetBannerVisible(const std::string& unitID, bool isVisible) override;
    float BannerHeight() override { return 50; }

private:
    void answer(std::function<void()> events);
};

using MediationSdk = Orvan::Plugins::Service<IMediationSdk, OfflineMediationSdk>;

} // namespace Tech::Velk::AppLovin
