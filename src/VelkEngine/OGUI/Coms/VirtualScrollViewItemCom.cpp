/*
 * Scrolls a long list with few objects by giving rows an object from a pool as they come into view
 * and taking it back as they leave. A scroll event or a direct call leads to `RefreshList`, which
 * works out the visible range, hides the rows outside it and then shows those inside. Listeners
 * run in the middle of this and may change the list, so state is read again after each of them.
 */
#include "VelkEngine/OGUI/Coms/VirtualScrollViewItemCom.h"

#include "Base/Describe.h"
#include "VelkLite/Sys/DeferAction.h"

#include <algorithm>
#include <cmath>

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(VirtualScrollViewItemCom) {}

void VirtualScrollViewItemCom::SetCapacity(int capacity) {
    setUp();
    capacity_ = capacity;
    const Host::Insets padding = layout_->Padding();
    // The last row has no spacing after it. Five rows of 100 with spacing 10 and padding 20 at
    // both ends make 110 * 5 - 10 + 40 = 580.
    const double height = capacity > 0 ? rowPitch() * capacity - layout_->Spacing() + padding.Top + padding.Bottom : 0;
    rectTransform_->SetSizeDelta({rectTransform_->SizeDelta().x, height});
}

float VirtualScrollViewItemCom::GetHeightValue(int index) {
    setUp();
    return static_cast<float>(-rowPitch() * index - layout_->Padding().Top);
}

void VirtualScrollViewItemCom::RefreshList() {
    // A row that is being enabled is not on record yet, so a step taken now would fetch another in its place.
    isStepOwed_ = isTakingRow_;
    if (isStepOwed_) {
        return;
    }
    setUp();
    const Range range = visibleRange();

    // A listener that refreshes the list does all the work anew, and what is left of this step is out of date.
    const std::uint64_t step = ++stepsBegun_;
    const auto isCurrent = [&] { return step == stepsBegun_ && !IsDestroyed(); };
    // Rows leave one at a time, with a fresh lookup for each, because a listener may change the
    // map and make a kept iterator invalid.
    while (isCurrent() && hideOneOutside(range)) {
    }
    for (int index = range.First; index < std::min(range.End, capacity_) && isCurrent(); ++index) {
        show(index);
    }
    if (isStepOwed_ && !IsDestroyed()) {
        RefreshList();
    }
}

void VirtualScrollViewItemCom::setUp() {
    // `rectTransform_` doubles as the mark that setup is done, so the scroll listener is added
    // only once.
    if (rectTransform_) {
        return;
    }
    layout_ = FindVerticalLayout();
    scrollRect_ = FindScrollView();
    itemHeight_ = TemplateHeight();
    rectTransform_ = Host::RectTransform::Of(GetScenode());

    layout_->SetEnabled(false);
    if (const auto fitter = GetScenode()->GetComponent<Host::ContentSizeFitter>()) {
        fitter->SetEnabled(false);
    }
    scrollRect_->ValueChanged.Add([self = Host::Ref(this)](Host::Vector2) {
        if (self) {
            self->RefreshList();
        }
    });
}

double VirtualScrollViewItemCom::rowPitch() const {
    return static_cast<double>(itemHeight_) + layout_->Spacing();
}

VirtualScrollViewItemCom::Range VirtualScrollViewItemCom::visibleRange() {
    // The height is measured until it is positive and then kept. The rebuild comes first because
    // the view may not have been laid out yet.
    if (scrollRectHeight_ <= 0) {
        const auto view = Host::RectTransform::Of(scrollRect_->GetScenode());
        Host::LayoutController::RebuildNow(view);
        scrollRectHeight_ = view->GetRect().height;
    }
    const double pitch = rowPitch();
    const double top = static_cast<double>(rectTransform_->AnchoredPosition().y) - layout_->Padding().Top;
    // Written as a negation so that NaN sizes also end in the empty range, which hides every row.
    if (capacity_ <= 0 || !(itemHeight_ > 0 && pitch > 0) || !std::isfinite(top + pitch + scrollRectHeight_)) {
        return {};
    }
    // Clamping comes before the cast, since a double beyond the range of `int` must not be
    // converted.
    const auto rowAt = [&](double y, int rowsBeyond) {
        return static_cast<int>(std::clamp<double>(std::trunc(y / pitch) + rowsBeyond, 0, capacity_));
    };
    // With pitch 110, top 230, view height 300 and 20 rows, this gives 2 - 1 = 1 and 4 + 2 = 6, so
    // rows 1 to 5.
    return {rowAt(top, -1), rowAt(top + scrollRectHeight_, 2)};
}

bool VirtualScrollViewItemCom::hideOneOutside(Range range) {
    const bool isFirstOutside = !itemGODict_.empty() && itemGODict_.begin()->first < range.First;
    const auto leaving = isFirstOutside ? itemGODict_.begin() : itemGODict_.lower_bound(range.End);
    if (leaving == itemGODict_.end()) {
        return false;
    }
    // The row leaves the map before `ItemHide` is raised, so a listener that refreshes the list
    // cannot hide it a second time.
    const auto row = itemGODict_.extract(leaving);
    if (row.mapped()) {
        Base::TryOrReport([&] { ItemHide(row.key(), row.mapped()); });
        gameOjectPool_.Recycle(row.mapped());
    }
    return true;
}

void VirtualScrollViewItemCom::show(int index) {
    auto item = itemGODict_[index];
    if (!item) {
        const Sys::DeferAction taking([this] { isTakingRow_ = true; }, [this] { isTakingRow_ = false; });
        item = gameOjectPool_.Get();
        itemGODict_[index] = item;
        Host::RectTransform::Of(item)->SetAnchoredPosition({0, GetHeightValue(index)});
    }
    // The row may have shortened the list.
    if (index < capacity_) {
        Base::TryOrReport([&] { ItemShow(index, item); });
    }
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
