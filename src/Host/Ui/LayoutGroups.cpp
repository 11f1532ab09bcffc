/*
 * Arranges the children of a rectangle in a column or grid, and can fit the rectangle to them.
 * Setters only store a value and invalidate; the work happens in `Apply`, which the layout passes
 * call. `PreferredSize` and `Apply` pass the same active children and inner width to `Measure` and
 * `Arrange`, so the measured size matches the arrangement. Changes made here schedule controllers
 * again, and the passes end once nothing differs.
 */
#include "Host/Ui/LayoutGroups.h"

#include "Base/Describe.h"
#include "Host/Scene/Scenode.h"

#include <algorithm>
#include <cmath>

namespace Host {
namespace {

/// Sizes that differ by less are the same: chasing a rounding error would never settle.
constexpr float Tolerance = 0.01F;

// Inactive children, and those without a rect transform, take up no room.
std::vector<Ref<RectTransform>> activeChildren(const RectTransform& parent) {
    std::vector<Ref<RectTransform>> items;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (auto child = parent.Child(i).As<RectTransform>(); child && child->GetScenode()->ActiveSelf()) {
            items.push_back(std::move(child));
        }
    }
    return items;
}

} // namespace

DESCRIBE_TYPE(Insets) {
    type.Field(MEMBER(Left)).Field(MEMBER(Right)).Field(MEMBER(Top)).Field(MEMBER(Bottom));
}

DESCRIBE_TYPE(LayoutGroup) {
    type.Property("Padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
}

DESCRIBE_TYPE(VerticalLayoutGroup) {
    type.Property("Spacing", &VerticalLayoutGroup::Spacing, &VerticalLayoutGroup::SetSpacing);
}

DESCRIBE_TYPE(GridLayoutGroup) {
    type.Property("CellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
    type.Property("Spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
    type.Property("Columns", &GridLayoutGroup::Columns, &GridLayoutGroup::SetColumns);
}

DESCRIBE_TYPE(ContentSizeFitter) {
    type.Property("FitWidth", &ContentSizeFitter::FitWidth, &ContentSizeFitter::SetFitWidth);
    type.Property("FitHeight", &ContentSizeFitter::FitHeight, &ContentSizeFitter::SetFitHeight);
}

void LayoutGroup::SetPadding(Insets padding) {
    padding_ = padding;
    Invalidate();
}

// `Measure` is called with at least one item, which its overrides rely on.
Vector2 LayoutGroup::PreferredSize() const {
    const RectTransform& rect = *RectTransform::Of(GetScenode());
    const Vector2 padding = Vector2(padding_.Left, padding_.Top) + Vector2(padding_.Right, padding_.Bottom);
    const auto items = activeChildren(rect);
    return items.empty() ? padding : padding + Measure(items, innerWidth(rect));
}

void LayoutGroup::Place(RectTransform& item, Vector2 offset) const {
    // The size is taken first, so that an item which was stretched keeps it when its anchors meet.
    const Rect rect = item.GetRect();
    item.SetAnchorMin({0, 1});
    item.SetAnchorMax({0, 1});
    item.SetSizeDelta(rect.Size());
    const Vector2 corner = Vector2(padding_.Left, padding_.Top) + offset;
    // The position is that of the pivot, with y pointing up. An item of 100 by 40 with a central
    // pivot, a left padding of 10 and a top padding of 20 goes to (60, -40): its left edge is then
    // at 10 and its top edge at -20.
    item.SetAnchoredPosition({corner.x - rect.x, -corner.y - rect.YMax()});
}

void LayoutGroup::Apply(RectTransform& rect) {
    if (const auto items = activeChildren(rect); !items.empty()) {
        Arrange(items, innerWidth(rect));
    }
}

// Negative if the padding is wider than the rectangle.
float LayoutGroup::innerWidth(const RectTransform& rect) const {
    return rect.GetRect().width - static_cast<float>(padding_.Left) - static_cast<float>(padding_.Right);
}

void VerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    Invalidate();
}

Vector2 VerticalLayoutGroup::Measure(Items items, float /*width*/) const {
    // Starts one spacing short, as each item adds one: heights of 40 and 60 with a spacing of 10
    // give -10 + 50 + 70 = 110.
    Vector2 size(0, -spacing_);
    for (const Ref<RectTransform>& item : items) {
        const Rect rect = item->GetRect();
        size = {std::max(size.x, rect.width), size.y + spacing_ + rect.height};
    }
    return size;
}

void VerticalLayoutGroup::Arrange(Items items, float /*width*/) const {
    float top = 0;
    for (const Ref<RectTransform>& item : items) {
        Place(*item, {0, top});
        top += item->GetRect().height + spacing_;
    }
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize_ = size;
    Invalidate();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    Invalidate();
}

void GridLayoutGroup::SetColumns(int columns) {
    columns_ = columns;
    Invalidate();
}

Vector2 GridLayoutGroup::Measure(Items items, float width) const {
    const int columns = columnsFor(items, width);
    // Rounds up: 7 items in 3 columns take 6 / 3 + 1 = 3 rows.
    const int rows = (static_cast<int>(items.size()) - 1) / columns + 1;
    return Vector2(columns, rows) * (cellSize_ + spacing_) - spacing_;
}

void GridLayoutGroup::Arrange(Items items, float width) const {
    const int columns = columnsFor(items, width);
    int index = 0;
    for (const Ref<RectTransform>& item : items) {
        // The anchors must meet before the size is set, or a share of the parent's size would be
        // added to the cell, and `Place` would keep the sum.
        item->SetAnchorMin({0, 1});
        item->SetAnchorMax({0, 1});
        item->SetSizeDelta(cellSize_);
        Place(*item, Vector2(index % columns, index / columns) * (cellSize_ + spacing_));
        ++index;
    }
}

int GridLayoutGroup::columnsFor(Items items, float width) const {
    if (columns_ > 0) {
        return columns_;
    }
    // The last column needs no spacing after it, hence the extra one in the width: 320 with cells
    // of 100 and a spacing of 10 gives 330 / 110 = 3 columns. The tolerance saves a column that a
    // rounding error would lose.
    const float fitting = (width + spacing_.x + Tolerance) / (cellSize_.x + spacing_.x);
    // Limited to the item count before the conversion, since a tiny cell gives a quotient too
    // large for an int. At least 1, because the callers divide by it.
    return fitting >= 1 ? static_cast<int>(std::min(fitting, static_cast<float>(items.size()))) : 1;
}

void ContentSizeFitter::SetFitWidth(bool fit) {
    fitWidth_ = fit;
    Invalidate();
}

void ContentSizeFitter::SetFitHeight(bool fit) {
    fitHeight_ = fit;
    Invalidate();
}

void ContentSizeFitter::Apply(RectTransform& rect) {
    const auto group = GetScenode()->GetComponent<LayoutGroup>();
    if (!group || !group->Enabled()) {
        return;
    }
    // An axis that is not fitted is multiplied by 0.
    const Vector2 growth = (group->PreferredSize() - rect.GetRect().Size()) * Vector2(fitWidth_, fitHeight_);
    if (glm::length(growth) > Tolerance) {
        // Added to the size delta rather than replacing it, which also holds for a stretched
        // rectangle, whose size delta is only a part of its size. This schedules another pass,
        // where the growth is within the tolerance and the fitter stops.
        rect.SetSizeDelta(rect.SizeDelta() + growth);
    }
}

} // namespace Host
