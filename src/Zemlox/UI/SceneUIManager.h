#pragma once

#include "Host/Ui/Canvas.h"
#include "Zemlox/UI/ISceneUI.h"

namespace Velk::Zemlox::UI {

/// Shows labels over objects of the world.
///
///     UI::SceneUIManager::Open(hero, Base::New<NamePlate>("Ada"));
///
/// A label stays where the main camera shows its object, is hidden while the object is inactive, and closes when the
/// object is destroyed. Main thread only.
class SceneUIManager {
public:
    SceneUIManager() = delete;

    /// Takes `root`, a node that fills a canvas, as the layer for labels.
    static void Init(const Host::Ref<Host::Scenode>& root);
    static Host::Ref<Host::Scenode> Root();
    static Host::Ref<Host::Canvas> Canvas();

    /// An object may have many labels, but a label that is open already is refused. Throws `Base::StateError` without
    /// a layer.
    static void Open(const Host::Ref<Host::Scenode>& go, const std::shared_ptr<ISceneUI>& ui);

    static bool Has(const ISceneUI* ui);
    static bool Has(const std::shared_ptr<ISceneUI>& ui) { return Has(ui.get()); }

    /// Closes at once, or, in the frame of `Open`, after the label's `OnCreate`. A label that is not open is ignored.
    static void Close(const ISceneUI* ui);
    static void Close(const std::shared_ptr<ISceneUI>& ui) { Close(ui.get()); }
    static void CloseAll();
};

} // namespace Velk::Zemlox::UI
