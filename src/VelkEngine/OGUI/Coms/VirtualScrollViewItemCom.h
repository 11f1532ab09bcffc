#pragma once

#include "VelkEngine/OGUI/Coms/ScrollViewItemCom.h"
#include "VelkEngine/OGUI/Coms/SimpleGameOjectPool.h"

#include <map>

namespace Tech::Velk::Orvan::OGUI::Coms {

/// A list of any length that has objects only for the rows in view, and one more at each end.
///
///     list->ItemShow.Add([this](int index, const Host::Ref<Host::Scenode>& item) { fill(item, scores_[index]); });
///     list->SetCapacity(std::ssize(scores_));
///     list->RefreshList();
///
/// The content carries a vertical layout group, of which only the padding and the spacing are used: the list disables
/// it, and the content size fitter, and places the items itself. The template is anchored at its top.
class VirtualScrollViewItemCom : public ScrollViewItemCom {
public:
    using SimpleGameOjectPool = Coms::SimpleGameOjectPool;
    using ItemEvent = Base::Event<int, const Host::Ref<Host::Scenode>&>;

    /// At each scroll step, `ItemHide` is raised for the rows that leave and then `ItemShow` for every row that has an
    /// object, new or not. A listener may refresh or destroy the list; its failure is reported.
    ItemEvent ItemShow;
    ItemEvent ItemHide;

    /// The number of rows. Setting it resizes the content; the items follow at the next scroll step.
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity);

    float GetItemHeight() const { return TemplateHeight(); }

    /// The anchored y of a row's object.
    float GetHeightValue(int index);

    /// Takes a scroll step now; from the `OnEnable` of a row, as soon as the step that enables it is over.
    void RefreshList();

protected:
    void OnStart() override { setUp(); }

private:
    /// From `First` up to, but without, `End`.
    struct Range {
        int First = 0;
        int End = 0;
    };

    /// Before the first frame, or earlier if the list is used earlier.
    void setUp();
    double rowPitch() const;
    Range visibleRange();
    bool hideOneOutside(Range range);
    void show(int index);

    int capacity_ = 0;
    float itemHeight_ = 0;
    float scrollRectHeight_ = -1;
    Host::Ref<Host::ScrollView> scrollRect_;
    Host::Ref<Host::RectTransform> rectTransform_;
    Host::Ref<Host::VerticalLayoutGroup> layout_;
    SimpleGameOjectPool gameOjectPool_{[this] { return AddItem(); }};
    std::map<int, Host::Ref<Host::Scenode>> itemGODict_;
    std::uint64_t stepsBegun_ = 0;
    bool isTakingRow_ = false;
    bool isStepOwed_ = false;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
