#pragma once

#include "Host/Tween/Tween.h"
#include "Host/Ui/LayoutGroups.h"
#include "Host/Ui/ScrollView.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

/// On the content of a vertical scroll view, anchored at the viewport's top: makes items from a template and scrolls
/// to them. An operation throws `Base::StateError` if it needs a template, scroll view or layout group that is missing.
class ScrollViewItemCom : public Host::Component {
public:
    /// Where in the view an item comes to rest.
    enum class MoveType { Top, Center, Bottom };

    Host::Ref<Host::Scenode> ItemTemplate;

    /// A new copy of the template, as the content's last child.
    Host::Ref<Host::Scenode> AddItem();

    /// Scrolls to an item of a vertical layout group, as far as the content reaches. `firstHeight` is the height of
    /// whatever comes before item 0. With `isTween` it takes `timer` seconds, and the result is that tween.
    Host::Tween MoveTo(int index, MoveType moveType, float firstHeight = 0, bool isTween = false, float timer = 0.3F,
                       Host::Ease ease = Host::Ease::Linear);

    /// Scrolls at once to the line that holds an item of a grid layout group.
    void MoveToLine(int index, int lineItemCount, MoveType moveType);

protected:
    float TemplateHeight() const;
    Host::Ref<Host::ScrollView> FindScrollView() const;
    Host::Ref<Host::VerticalLayoutGroup> FindVerticalLayout() const;

private:
    /// The content's position that shows the item whose top is `itemTop` below the content's.
    Host::Vector2 positionShowing(float itemTop, MoveType moveType) const;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
