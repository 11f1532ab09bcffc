/*
 * Turns clicks on tabs into state numbers for switch groups. `OnCreate` hooks up the buttons, and
 * a click then either runs the tab's interceptor or goes on to `SwitchTabPage`. That only writes
 * `State`, which each group applies in its next frame.
 */
#include "VelkEngine/OGUI/Coms/TabPageCom.h"

#include "Base/Describe.h"
#include "Host/Ui/Button.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(TabPageCom) {
    type.Field(MEMBER(panelSwitch)).Field(MEMBER(buttons));
}

void TabPageCom::SwitchTabPage(int index) {
    if (!isTab(index)) {
        return;
    }
    if (panelSwitch) {
        panelSwitch->State = index;
    }
    for (int tab = 0; isTab(tab); ++tab) {
        if (buttons[tab]) {
            buttons[tab]->State = tab == index ? 1 : 0;
        }
    }
}

void TabPageCom::AddInterceptor(int index, std::function<void()> newClickAct) {
    if (isTab(index)) {
        // Replaces an earlier interceptor of the same tab.
        interceptDict_[index] = std::move(newClickAct);
    }
}

void TabPageCom::RemoveInterceptor(int index) {
    interceptDict_.erase(index);
}

void TabPageCom::OnCreate() {
    if (!panelSwitch) {
        return;
    }
    for (int tab = 0; isTab(tab); ++tab) {
        if (const auto button = buttons[tab] ? buttons[tab]->GetScenode()->GetComponent<Host::Button>() : nullptr) {
            // The handler stays with the button, which may outlive this component, so it tests its
            // reference before the call.
            button->OnClick.Add([self = Host::Ref(this), tab] {
                if (self) {
                    self->onTabClicked(tab);
                }
            });
        }
    }
}

void TabPageCom::onTabClicked(int index) {
    // An empty function still counts as found, so such a click neither runs anything nor selects
    // the tab.
    const auto found = interceptDict_.find(index);
    if (found == interceptDict_.end()) {
        SwitchTabPage(index);
    } else if (const auto interceptor = found->second) { // A copy, since it may remove itself.
        interceptor();
    }
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
