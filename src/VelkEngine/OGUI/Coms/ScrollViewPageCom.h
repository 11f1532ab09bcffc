#pragma once

#include "Host/Ui/ScrollView.h"

#include <string_view>

namespace Tech::Velk::Orvan::OGUI::Coms {

/// Beside a horizontal scroll view: makes it rest on whole pages, which are the children that "Viewport/Content" has
/// when this component is created. With fewer than two pages it does nothing.
class ScrollViewPageCom : public Host::Component, public Host::IDragHandler {
public:
    /// Sent when a drag has changed the page, with the new one as "NowPage".
    static constexpr std::string_view Msg_DragEnd = "DragEnd@ScrollViewPageCom";

    /// The page that is shown, or that the view is on its way to.
    int NowPage() const { return nowPage_; }

    /// Glides to `page`, or to the nearest page that exists.
    void SetNowPage(int page);

    void OnBeginDrag(const Host::PointerEvent& /*event*/) override { isDragged_ = true; }
    void OnDrag(const Host::PointerEvent& /*event*/) override {}
    /// Turns one page if the drag went more than a third of the way there, and else glides back.
    void OnEndDrag(const Host::PointerEvent& event) override;

protected:
    void OnCreate() override;
    /// Goes back to its page if a drag is under way, whose end it would miss.
    void OnDisable() override;

private:
    bool canTurn() const { return scrollRect_ && pageNum_ >= 2; }
    float pagePos(int page) const { return static_cast<float>(page) / static_cast<float>(pageNum_ - 1); }

    Host::Ref<Host::ScrollView> scrollRect_;
    int pageNum_ = 0;
    int nowPage_ = 0;
    bool isDragged_ = false;
    /// Where the last drag let go, until the glide that follows it has ended.
    std::optional<float> contentPos_;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
