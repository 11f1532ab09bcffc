/*
 * Brings a horizontal scroll view to rest on a page, with positions as fractions from 0 for the
 * first page to 1 for the last. The end of a drag records where the content stands, picks a page
 * and leaves the glide to `SetNowPage`, which other code can call as well.
 */
#include "VelkEngine/OGUI/Coms/ScrollViewPageCom.h"

#include "Base/Describe.h"
#include "Host/Tween/Tween.h"
#include "VelkLite/Msg/MsgBus.h"

#include <algorithm>

namespace Tech::Velk::Orvan::OGUI::Coms {
namespace {

constexpr float GlideSeconds = 0.5F;

} // namespace

DESCRIBE_TYPE(ScrollViewPageCom) {}

void ScrollViewPageCom::SetNowPage(int page) {
    if (!canTurn()) {
        return;
    }
    // Read before `nowPage_` changes, because the fallback is the position of the old page.
    const float from = contentPos_.value_or(pagePos(nowPage_));
    nowPage_ = std::clamp(page, 0, pageNum_ - 1);

    const auto step = [view = scrollRect_](float position) {
        if (view) {
            view->SetHorizontalNormalizedPosition(position);
        }
    };
    Host::Tween::To(this, from, pagePos(nowPage_), GlideSeconds, step).SetEase(Host::Ease::OutCubic).OnComplete([this] {
        contentPos_.reset();
    });
}

void ScrollViewPageCom::OnEndDrag(const Host::PointerEvent& /*event*/) {
    isDragged_ = false;
    if (!canTurn()) {
        return;
    }
    scrollRect_->StopMovement();
    contentPos_ = scrollRect_->NormalizedPosition().x;

    const int oldPage = nowPage_;
    const float offset = *contentPos_ - pagePos(oldPage);
    // With 5 pages, a page is 0.25 wide and the threshold about 0.083. Letting go at 0.35 from
    // page 1 is an offset of 0.1, which turns to page 2.
    const float threshold = pagePos(1) / 3;
    SetNowPage(offset > threshold ? oldPage + 1 : offset < -threshold ? oldPage - 1 : oldPage);
    // `SetNowPage` clamps, so a pull beyond the first or last page sends nothing.
    if (nowPage_ != oldPage) {
        Msg::MsgBus::SendMsg(Msg_DragEnd, "NowPage", nowPage_);
    }
}

void ScrollViewPageCom::OnCreate() {
    scrollRect_ = GetScenode()->GetComponent<Host::ScrollView>();
    const auto content = GetTransform()->Find("Viewport/Content");
    pageNum_ = content ? content->ChildCount() : 0;
}

void ScrollViewPageCom::OnDisable() {
    // The exchange comes first so that the flag is cleared even when there are too few pages to
    // turn.
    if (std::exchange(isDragged_, false) && canTurn()) {
        contentPos_ = scrollRect_->NormalizedPosition().x;
        SetNowPage(nowPage_);
    }
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
