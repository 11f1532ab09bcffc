#pragma once

#include "Host/Ui/Layout.h"

namespace Host {

/// The room that a layout group leaves free along its edges.
struct Insets {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

/// Places the active children of its scene object, in their order, from the top down.
class LayoutGroup : public LayoutController {
public:
    Insets Padding() const { return padding_; }
    void SetPadding(Insets padding);

    /// The size that holds the children and the padding.
    Vector2 PreferredSize() const;

protected:
    using Items = std::span<const Ref<RectTransform>>;

    /// `width` is what the padding leaves.
    virtual Vector2 Measure(Items items, float width) const = 0;
    virtual void Arrange(Items items, float width) const = 0;

    /// Puts the top-left corner of `item` so far to the right and down from that of the room within the padding.
    void Place(RectTransform& item, Vector2 offset) const;

private:
    void Apply(RectTransform& rect) final;
    float innerWidth(const RectTransform& rect) const;

    Insets padding_;
};

/// A column of children along the left edge, which keep their own sizes.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);

private:
    Vector2 Measure(Items items, float width) const override;
    void Arrange(Items items, float width) const override;

    float spacing_ = 0;
};

/// Rows of cells of one size, which the children are given.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);

    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);

    /// 0, the default, means as many as fit.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

private:
    Vector2 Measure(Items items, float width) const override;
    void Arrange(Items items, float width) const override;
    int columnsFor(Items items, float width) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    int columns_ = 0;
};

/// Gives its scene object the size that the layout group on it prefers.
class ContentSizeFitter : public LayoutController {
public:
    /// Off unless set.
    bool FitWidth() const { return fitWidth_; }
    void SetFitWidth(bool fit);

    /// On unless set.
    bool FitHeight() const { return fitHeight_; }
    void SetFitHeight(bool fit);

private:
    void Apply(RectTransform& rect) override;

    bool fitWidth_ = false;
    bool fitHeight_ = true;
};

} // namespace Host
