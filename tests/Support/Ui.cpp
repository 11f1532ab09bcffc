/*
 * Builds UI trees from JSON templates and plays a single finger on them. Gestures feed finger
 * events to the input and run frames after each one, so that the UI sees them one by one, in
 * order.
 */
#include "Support/Ui.h"

#include "Host/Assets/TemplateReader.h"
#include "Host/Input/Input.h"
#include "Host/Scene/Scene.h"
#include "Support/HostTest.h"

namespace Support {

using namespace Host;

Ref<Scenode> NewCanvas() {
    return Build(R"({"Name": "Canvas", "Components": {"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}}})",
                 nullptr);
}

Ref<Scenode> Build(std::string_view json, const Ref<Scenode>& parent) {
    const Ref<Scenode> original = ReadTemplate(json, "View", nullptr);
    const Ref<Scenode> copy = Instantiate(original, parent ? parent->GetTransform() : nullptr);
    // Only the instantiated copy is meant to stay in the scene, so the template it was made from
    // goes.
    Destroy(original);
    return copy;
}

Ref<Scenode> NodeAt(const Ref<Scenode>& root, std::string_view path) {
    return root->GetTransform()->Find(path)->GetScenode();
}

Vector2 CenterOf(const Ref<Scenode>& node) {
    const auto transform = RectTransform::Of(node);
    const Rect rect = transform->GetRect();
    // The rectangle is in the node's own coordinates: position (-50, -20) and size (100, 40) give
    // (0, 0), which is then carried to the world.
    return transform->ToWorld({rect.Position() + rect.Size() / 2.0F, 0});
}

void Tap(Vector2 screenPoint) {
    InputFeed::FingerDown(0, screenPoint);
    RunFrames();
    InputFeed::FingerUp(0);
    RunFrames();
}

void Tap(const Ref<Scenode>& node) {
    Tap(CenterOf(node));
}

void Drag(Vector2 from, Vector2 distance, bool isFlick) {
    constexpr int steps = 5;
    InputFeed::FingerDown(0, from);
    RunFrames();
    for (int step = 1; step <= steps; ++step) {
        // Each point is reckoned from the start, so rounding does not add up: a distance of 100
        // gives 20, 40, 60, 80 and 100.
        InputFeed::FingerMove(0, from + distance * static_cast<float>(step) / static_cast<float>(steps));
        RunFrames();
    }
    if (!isFlick) {
        RunFor(std::chrono::seconds(1));
    }
    InputFeed::FingerUp(0);
    RunFrames();
}

} // namespace Support
