#pragma once

#include "Host/Scene/Scenode.h"
#include "Plugins/Service.h"

namespace Tech::Velk::Orvan::Plugins {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Info };

/// Where the player came from.
struct AdjustAttribution {
    std::string Network;
    std::string Campaign;
    std::string AdGroup;
    std::string Creative;
};

/// How the report of a session or an event went.
struct AdjustOutcome {
    std::string Message;

    /// Empty for a session.
    std::string EventToken;
    bool WillRetry = false;
};

struct AdjustEvent {
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;

    /// Lets the service drop a purchase that is reported twice.
    std::optional<std::string> TransactionId;

    std::string ToString() const;
};

struct AdjustOptions {
    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    bool MayReadAdServicesInfo = false;
    bool MayReadAdvertisingId = false;

    /// The scene object to which the platform sends its callbacks.
    std::string ReceiverName;

    // Called on the main thread, except for the first, which takes any.
    std::function<void(const std::string& line)> OnLog;
    std::function<void(const std::optional<AdjustAttribution>&)> OnAttributionChanged;
    std::function<void(const std::string& link)> OnDeferredDeeplink;
    std::function<void(const AdjustOutcome&)> OnSessionSuccess;
    std::function<void(const AdjustOutcome&)> OnSessionFailure;
    std::function<void(const AdjustOutcome&)> OnEventSuccess;
    std::function<void(const AdjustOutcome&)> OnEventFailure;
};

/// What `PluginAdjust` needs of an attribution service.
class IAttributionSdk : public virtual Base::Object {
public:
    /// Whether `receiver` carries the component through which this SDK hears from the platform.
    virtual bool HasComponentOn(const Host::Ref<Host::Scenode>& receiver) = 0;

    /// Asks the player's leave to track, on iOS. The answer is the system's status number.
    virtual void RequestTrackingAuthorization(std::function<void(int status)> onAnswer) = 0;

    virtual void Start(const AdjustOptions& options) = 0;
    virtual std::optional<AdjustAttribution> CurrentAttribution() = 0;
    virtual void Track(const AdjustEvent& event) = 0;
};

/// Drops all events. It needs no component, and nobody is asked for leave to track.
class OfflineAttributionSdk : public IAttributionSdk, public OfflineSdk {
public:
    /// What it was started with; tests call the callbacks in here.
    std::optional<AdjustOptions> Options;
    std::optional<AdjustAttribution> Attribution;

    bool HasComponentOn(const Host::Ref<Host::Scenode>& /*receiver*/) override { return true; }
    void RequestTrackingAuthorization(std::function<void(int)> onAnswer) override { onAnswer(0); }
    void Start(const AdjustOptions& options) override { Options = options; }
    std::optional<AdjustAttribution> CurrentAttribution() override { return Attribution; }
    void Track(const AdjustEvent& event) override { note("Track({0})", event); }
};

using AttributionSdk = Service<IAttributionSdk, OfflineAttributionSdk>;

} // namespace Tech::Velk::Orvan::Plugins
