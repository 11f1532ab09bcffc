#pragma once

#include "Host/Scene/Component.h"
#include "Host/Ui/PointerEvents.h"

// A developer's scene for trying resources and web requests by hand: `zemlox --scene test`. Its server is the
// development server that the version record's `InitURL` points to. Start-up and the game never come here.

/// Starts the framework with all log levels open, and fetches the resource list and the bundle index.
class TestScene : public Host::Component {
protected:
    void OnStart() override;
};

/// On "btnRequest" a click prints the server's time; on "btnLoadAsset" it loads and downloads a banner.
class TestSceneEvents : public Host::Component, public Host::IClickHandler {
public:
    void OnPointerClick(const Host::PointerEvent& event) override;
};
