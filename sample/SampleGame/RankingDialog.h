#pragma once

#include "Host/Ui/Graphic.h"
#include "VelkEngine/OGUI/Coms/ScrollViewPageCom.h"
#include "VelkEngine/OGUI/Coms/VirtualScrollViewItemCom.h"
#include "VelkLite/Msg/MsgData.h"
#include "Zemlox/UI/IDialog.h"

namespace Velk::Zemlox::SampleGame {

/// Two pages, turned by a swipe or by their tabs: a long list of players, and the player's own record.
class RankingDialog : public UI::IDialog {
public:
    /// The view keeps to the safe area, and these fill what lies above and below it.
    std::vector<Host::Color> SideColors() const override;

    void OnCreate(const Host::Ref<Host::Scenode>& ui) override;
    void OnDestroy() override;

    void OnClick_AllTab() { turnTo(0); }
    void OnClick_YouTab() { turnTo(1); }
    void OnClick_Reset();
    void OnClick_Close();

private:
    DESCRIBES_PRIVATE_MEMBERS(RankingDialog);

    void turnTo(int page);
    void refresh(MsgData* msg = nullptr);

    // Filled from the view before `OnCreate`.
    Host::Ref<ScrollViewPageCom> pager_;
    Host::Ref<VirtualScrollViewItemCom> rows_;
    Host::Ref<Host::Image> allTab_;
    Host::Ref<Host::Image> youTab_;
    Host::Ref<Host::Text> summary_;
};

} // namespace Velk::Zemlox::SampleGame
