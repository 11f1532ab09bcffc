#pragma once

#include "Host/Ui/Canvas.h"
#include "Zemlox/UI/ITipUI.h"

#include <array>

namespace Velk::Zemlox::UI {

/// Shows one tooltip at a time, in a frame with an arrow that points at its target.
///
///     void OnClick_Sword(Host::Ref<Host::Scenode> icon) { UI::TipsManager::Open(icon, Base::New<ItemTip>("Sword")); }
///
/// The tip keeps to its side of the target, and slides along it to stay on the canvas. Any press that the input
/// recognisers report closes it. Main thread only.
class TipsManager {
public:
    TipsManager() = delete;

    /// The frame's sprite, drawn sliced.
    static constexpr const char* TipBgName = "tip_bg";
    /// Followed by "_top", "_bottom" or "_right", the arrow's sprite for a tip on that side. The last is mirrored
    /// for the left.
    static constexpr const char* TipArrowName = "tip_arrow";

    // Both are ordered top, bottom, left, right.
    /// The part of the frame's sprite that lies outside the visible frame, and that the arrow overlaps.
    static inline std::array<float, 4> TipBgMargin{15, 18, 13, 13};
    /// Between the visible frame and the content.
    static inline std::array<float, 4> TipBgPadding{2, 10, 4, 4};

    /// Takes `root`, a node that fills a canvas, as the layer for tips.
    static void Init(const Host::Ref<Host::Scenode>& root);
    static Host::Ref<Host::Scenode> Root();
    static Host::Ref<Host::Canvas> Canvas();

    /// Closes the current tip and opens `tip`, if that is not null. The arrow ends `space` canvas units from the
    /// target.
    static void Open(Host::Vector2 screenPos, std::shared_ptr<ITipUI> tip, float space = 10);

    /// Points at a node of any canvas, or at an object of the world. Does nothing without a target, and logs an error
    /// and shows nothing for a node on no canvas or, without a main camera, for an object of the world.
    static void Open(const Host::Ref<Host::Scenode>& targetGO, std::shared_ptr<ITipUI> tip, float space = 10);

    /// Fades the current tip out, once it has finished opening.
    static void Close();
};

} // namespace Velk::Zemlox::UI
