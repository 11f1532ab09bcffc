#pragma once

#include "VelkEngine/OGUI/Coms/ASwitchStateCom.h"

#include <functional>
#include <map>

namespace Tech::Velk::Orvan::OGUI::Coms {

/// A tab bar. Selecting tab `i` puts `panelSwitch` in state `i`, that tab's group in state 1 and the others in 0.
class TabPageCom : public Host::Component {
public:
    Host::Ref<SwitchStateGroupCom> panelSwitch;
    /// One for each tab. Those that have a `Host::Button` when this component is created select their tab on a click.
    std::vector<Host::Ref<SwitchStateGroupCom>> buttons;

    /// Selects a tab, whatever interceptor it has. An index that is no tab is ignored, here and below.
    void SwitchTabPage(int index);

    /// Makes a click on the tab run `newClickAct`, which may be empty, instead of selecting it.
    void AddInterceptor(int index, std::function<void()> newClickAct);
    void RemoveInterceptor(int index);

protected:
    void OnCreate() override;

private:
    bool isTab(int index) const { return index >= 0 && index < std::ssize(buttons); }
    void onTabClicked(int index);

    std::map<int, std::function<void()>> interceptDict_;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
