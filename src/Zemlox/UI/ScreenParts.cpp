/*
 * Supplies the steps that screens are built with: finding a layer's canvas, adding nodes, loading
 * a template and fading a node. A layer or view that cannot be had is logged and answered with
 * false or null rather than thrown, so callers test what they get.
 */
#include "Zemlox/UI/ScreenParts.h"

#include "VelkEngine/Assets/AssetBus.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkEngine/Utils/UIExtension.h"

namespace Velk::Zemlox::UI::ScreenParts {

bool Layer::Init(const Node& root, std::string_view managerName) {
    if (!root) {
        Log::Error("{0}'s root node is null!", managerName);
        return false;
    }
    // `Root` is kept even if no canvas is found, so after a false answer it may be set while
    // `Canvas` is empty. That is why `SceneUIManager::Open` tests both.
    Root = root;
    Canvas = UIExtension::GetRootCanvas(UIExtension::RectTransform(root));
    if (!Canvas) {
        Log::Error("Cannot find Canvas on ui root");
        return false;
    }
    CanvasRect = UIExtension::RectTransform(Canvas->GetScenode());
    return true;
}

Node NewChild(const Node& parent, std::string name) {
    const Node child = Host::Scenode::New(std::move(name));
    child->AddComponent<Host::RectTransform>();
    OrvanExtension::AddChild(parent, child);
    return child;
}

std::shared_ptr<ScenodeRef> LoadView(const IScreen& screen, const Node& parent, std::string_view kind) {
    const std::string name = screen.GetType().Name();
    auto view = AssetBus::LoadScenode(name, parent);
    if (!view) {
        Log::Error("Create {0} UI fail, name={1}", kind, name);
    } else if (view->Scenode()) {
        // A template need not give its root a rectangle, but every screen is placed by one.
        Host::RectTransform::Of(view->Scenode());
    }
    // A view can be returned without a node, so callers reach the node through `NodeOf` and test
    // it.
    return view;
}

Node NodeOf(const std::shared_ptr<ScenodeRef>& view) {
    return view ? view->Scenode() : nullptr;
}

void SetAlpha(const Node& node, float alpha) {
    if (const auto group = OrvanExtension::GetOrNewComponent<Host::CanvasGroup>(node)) {
        group->Alpha = alpha;
    }
}

} // namespace Velk::Zemlox::UI::ScreenParts
