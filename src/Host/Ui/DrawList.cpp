#include "Host/Ui/DrawList.h"

#include "Base/Immortal.h"
#include "Host/Ui/Canvas.h"
#include "Host/Ui/ScrollView.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace Host {
namespace {

/// What a node takes over from its ancestors.
struct Inherited {
    Ref<Host::Canvas> Canvas;
    float Alpha = 1;
    std::optional<Rect> Clip;
    /// That of the nearest scroll view: it clips its descendants, once the walk gets there.
    Ref<RectTransform> Viewport;
};

float alphaOf(const Scenode& node) {
    const auto group = node.GetComponent<CanvasGroup>();
    return group && group->Enabled() ? std::clamp(group->Alpha, 0.0F, 1.0F) : 1;
}

/// The part of `outer` that the bounding box of `viewport` covers on the screen.
Rect narrowed(const std::optional<Rect>& outer, const RectTransform& viewport) {
    const Rect local = viewport.GetRect();
    const Matrix toScreen = viewport.LocalToWorld();
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const float x : {local.x, local.XMax()}) {
        for (const float y : {local.y, local.YMax()}) {
            const Vector2 corner(toScreen * glm::vec4(x, y, 0, 1));
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }
    if (outer) {
        min = glm::max(min, outer->Position());
        max = glm::min(max, outer->Position() + outer->Size());
    }
    const Vector2 size = glm::max(max - min, Vector2(0));
    return {min.x, min.y, size.x, size.y};
}

void collect(const Ref<Transform>& transform, Inherited inherited, std::vector<DrawItem>& items) {
    const Scenode& node = *transform->GetScenode();
    if (!node.ActiveSelf()) {
        return;
    }
    if (auto canvas = node.GetComponent<Canvas>(); canvas && canvas != inherited.Canvas) {
        if (!canvas->Enabled() || canvas->OverrideSorting) {
            return;
        }
        inherited.Canvas = std::move(canvas);
    }
    inherited.Alpha *= alphaOf(node);

    const auto add = [&](const Ref<Graphic>& graphic) {
        if (graphic && graphic->Enabled()) {
            const auto clip = graphic->Maskable ? inherited.Clip : std::nullopt;
            items.push_back({graphic, inherited.Canvas, inherited.Alpha, clip});
        }
    };
    // Kind by kind, which allocates nothing and puts a text above the picture on the same object.
    add(node.GetComponent<Image>());
    add(node.GetComponent<RawImage>());
    add(node.GetComponent<Text>());

    const auto clipIfViewport = [&] {
        if (inherited.Viewport && inherited.Viewport == transform) {
            inherited.Clip = narrowed(inherited.Clip, *inherited.Viewport);
        }
    };
    clipIfViewport();
    if (const auto scrollView = node.GetComponent<ScrollView>()) {
        inherited.Viewport = scrollView->Viewport();
        clipIfViewport();
    }
    for (int i = 0; i < transform->ChildCount(); ++i) {
        collect(transform->Child(i), inherited, items);
    }
}

/// A canvas with an order of its own escapes the clipping above it, but is still faded and hidden from there.
void collectCanvas(Canvas& canvas, std::vector<DrawItem>& items) {
    Inherited inherited;
    inherited.Canvas = &canvas;
    for (auto above = canvas.GetTransform()->Parent(); above; above = above->Parent()) {
        const Scenode& node = *above->GetScenode();
        if (const auto outer = node.GetComponent<Canvas>(); outer && !outer->Enabled()) {
            return;
        }
        inherited.Alpha *= alphaOf(node);
    }
    collect(canvas.GetTransform(), std::move(inherited), items);
}

} // namespace

void BuildDrawList(std::vector<DrawItem>& items) {
    static Base::Immortal<std::vector<Canvas*>> sorted;
    sorted->clear();
    std::ranges::copy_if(Canvas::All(), std::back_inserter(*sorted),
                         [](const Canvas* canvas) { return canvas->OverrideSorting || canvas->IsRootCanvas(); });
    std::ranges::sort(*sorted, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->SortingOrder, !canvas->IsRootCanvas(), canvas->GetIdentity());
    });

    items.clear();
    for (Canvas* canvas : *sorted) {
        collectCanvas(*canvas, items);
    }
}

} // namespace Host
