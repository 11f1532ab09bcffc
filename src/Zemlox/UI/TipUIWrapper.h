#pragma once

#include "VelkEngine/Assets/ScenodeRef.h"
#include "Zemlox/UI/ITipUI.h"

namespace Velk::Zemlox::UI {

/// Builds, places and fades one tip. Its commands run the steps in the order of their declaration; each tolerates
/// that the tip's objects have been destroyed.
class TipUIWrapper : public virtual Base::Object {
public:
    struct Edges {
        float Top = 0;
        float Bottom = 0;
        float Left = 0;
        float Right = 0;
    };

    /// The frame; see the members of `TipsManager`.
    struct Style {
        std::string BgName;
        std::string ArrowName;
        Edges Margin;
        Edges Padding;
    };

    /// `canvasRect` and `targetPos` are counted from the canvas's centre. Throws `Base::ArgumentError` without a tip.
    TipUIWrapper(Host::Ref<Host::Scenode> root, Host::Rect canvasRect, Host::Vector2 targetPos,
                 std::shared_ptr<ITipUI> tip, float space, Style style);

    /// Builds the frame, the arrow and the content, all invisible. A part that is missing is logged and left out.
    void Create();
    /// Calls the tip's `OnCreate` and binds its handlers.
    void OnCrate();
    /// Fits the frame to the content and places it beside the target.
    void AdjustSize();

    void Open(const std::function<void()>& onCompleted);
    void Close(const std::function<void()>& onCompleted);

    /// Destroys the objects and releases their assets.
    void Dispose();
    /// Unbinds the tip's handlers and calls its `OnDestroy`.
    void OnDestroy();

private:
    void createBackground();
    void createArrow();
    Host::Rect backgroundRect(Host::Vector2 contentSize) const;
    void placeArrow(const Host::Rect& background) const;
    void logBadDirection() const;

    Host::Ref<Host::Scenode> root_;
    Host::Rect canvasRect_;
    Host::Vector2 targetPos_;
    std::shared_ptr<ITipUI> tip_;
    float space_;
    Style style_;

    Host::Ref<Host::Scenode> tipRoot_;
    std::shared_ptr<AssetRef> bgAsset_;
    Host::Ref<Host::Scenode> bgGO_;
    std::shared_ptr<AssetRef> arrowAsset_;
    Host::Ref<Host::Scenode> arrowGO_;
    Host::Vector2 arrowSize_{0, 0};
    std::shared_ptr<ScenodeRef> tipAsset_;
};

} // namespace Velk::Zemlox::UI
