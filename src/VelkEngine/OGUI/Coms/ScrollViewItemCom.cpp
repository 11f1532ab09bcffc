/*
 * Adds items below the content and works out where the content must stand to show one of them.
 * `MoveTo` and `MoveToLine` turn an index into the distance of the item's top from the content's
 * top, using the padding and spacing of their layout group. `positionShowing` turns that distance
 * into an anchored position, which is set at once or, in `MoveTo`, can be reached by a tween. The
 * sums take the template's height for each item, so they hold only while the items are as tall as
 * the template.
 */
#include "VelkEngine/OGUI/Coms/ScrollViewItemCom.h"

#include "Base/Describe.h"
#include "Host/Scene/Scene.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::OGUI::Coms {
namespace {

// Passes `found` through, or throws with the names of the component and of what it lacks, so that
// callers can use the result without a check.
template <class T>
Host::Ref<T> required(Host::Ref<T> found, const Host::Component& list, std::string_view what) {
    if (!found) {
        throw Base::StateError(Base::Format("{0} has no {1}", list, what));
    }
    return found;
}

} // namespace

DESCRIBE_TYPE(ScrollViewItemCom) {
    type.Field(MEMBER(ItemTemplate));
}

Host::Ref<Host::Scenode> ScrollViewItemCom::AddItem() {
    const auto item = Host::Instantiate(required(ItemTemplate, *this, "item template"), GetTransform());
    item->SetName(ItemTemplate->Name());
    item->GetTransform()->SetLocalScale({1, 1, 1});
    return item;
}

Host::Tween ScrollViewItemCom::MoveTo(int index, MoveType moveType, float firstHeight, bool isTween, float timer,
                                      Host::Ease ease) {
    const auto layout = FindVerticalLayout();
    // With a top padding of 10, a `firstHeight` of 0, a template height of 100 and a spacing of 5,
    // item 3 starts at 10 + 105 * 3 = 325.
    const float itemTop = static_cast<float>(layout->Padding().Top) + firstHeight +
                          (TemplateHeight() + layout->Spacing()) * static_cast<float>(index);
    const Host::Vector2 target = positionShowing(itemTop, moveType);

    const auto content = Host::RectTransform::Of(GetScenode());
    if (!isTween) {
        content->SetAnchoredPosition(target);
        return {};
    }
    const auto step = [content](Host::Vector2 position) { content->SetAnchoredPosition(position); };
    return Host::Tween::To(content, content->AnchoredPosition(), target, timer, step).SetEase(ease);
}

void ScrollViewItemCom::MoveToLine(int index, int lineItemCount, MoveType moveType) {
    const auto grid = GetScenode()->GetComponent<Host::GridLayoutGroup>();
    if (!grid) {
        Log::Error("ScrollViewItemCom.MoveToLine Error!Besause cant find GridLayoutGroup");
        return;
    }
    const auto line = static_cast<float>(lineItemCount == 0 ? 0 : std::int64_t{index} / lineItemCount);
    const float itemTop = (TemplateHeight() + grid->Spacing().y) * line + static_cast<float>(grid->Padding().Top);
    Host::RectTransform::Of(GetScenode())->SetAnchoredPosition(positionShowing(itemTop, moveType));
}

float ScrollViewItemCom::TemplateHeight() const {
    return Host::RectTransform::Of(required(ItemTemplate, *this, "item template"))->GetRect().height;
}

Host::Ref<Host::ScrollView> ScrollViewItemCom::FindScrollView() const {
    const auto views = GetScenode()->GetComponentsInParents<Host::ScrollView>(true);
    return required(views.empty() ? nullptr : views.front(), *this, "scroll view above it");
}

Host::Ref<Host::VerticalLayoutGroup> ScrollViewItemCom::FindVerticalLayout() const {
    return required(GetScenode()->GetComponent<Host::VerticalLayoutGroup>(), *this, "vertical layout group");
}

Host::Vector2 ScrollViewItemCom::positionShowing(float itemTop, MoveType moveType) const {
    const float viewHeight = Host::RectTransform::Of(FindScrollView()->GetScenode())->GetRect().height;
    const float contentHeight = Host::RectTransform::Of(GetScenode())->GetRect().height;
    // What the view has left beside one item. With a view of 500, a template of 100 and content of
    // 900, an `itemTop` of 325 gives 325 for `Top`, 325 - 200 = 125 for `Center` and 325 - 400 =
    // -75 for `Bottom`, which becomes 0. An `itemTop` of 850 with `Top` is held at 900 - 500 =
    // 400.
    const float freeHeight = viewHeight - TemplateHeight();

    float y = 0;
    switch (moveType) {
    case MoveType::Top:
        y = itemTop;
        break;
    case MoveType::Center:
        y = itemTop - freeHeight / 2;
        break;
    case MoveType::Bottom:
        y = itemTop - freeHeight;
        break;
    }
    return {0, y < 0 ? 0 : std::min(y, contentHeight - viewHeight)};
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
