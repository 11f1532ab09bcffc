#pragma once

#include "Host/Ui/RectTransform.h"
#include "VelkEngine/Assets/ScenodeRef.h"
#include "Zemlox/UI/ISceneUI.h"

namespace Velk::Zemlox::UI {

/// One open label. Its commands have it as their target, so it waits for no other screen.
class SceneUIWrapper : public virtual Base::Object, Base::MadeByNew {
public:
    using Node = Host::Ref<Host::Scenode>;
    using DisposeCallback = std::function<void(const std::shared_ptr<ISceneUI>&)>;

    /// Places the label's view below `root`. `disposeCallback` is called once, when the view has been destroyed.
    /// Throws `Base::ArgumentError` without `go` or `ui`.
    SceneUIWrapper(Node go, std::shared_ptr<ISceneUI> ui, const Node& root, Host::Ref<Host::RectTransform> canvasRect,
                   DisposeCallback disposeCallback);

    /// The object that the label follows.
    const Node& GO() const { return go_; }
    const std::shared_ptr<ISceneUI>& UI() const { return ui_; }
    const Host::Ref<Host::RectTransform>& CanvasRect() const { return canvasRect_; }
    /// Null if it did not load.
    const std::shared_ptr<ScenodeRef>& View() const { return view_; }

    /// Moves the view to where the main camera shows the object. While there is no main camera the view is hidden,
    /// and an error line says so once for all labels.
    void Refresh() const;
    void Enable() const { setActive(true); }
    void Disable() const { setActive(false); }

    /// Closes the label. Only the first call counts.
    void Dispose();

protected:
    void OnConstructed() override;

private:
    friend class SceneUICreateCmd;
    friend class SceneUIDestroyCmd;

    void setActive(bool isActive) const;
    void watchInactiveObject();
    void runCreationHooks();
    void destroy();

    Node go_;
    std::shared_ptr<ISceneUI> ui_;
    Host::Ref<Host::RectTransform> canvasRect_;
    std::shared_ptr<ScenodeRef> view_;
    DisposeCallback disposeCallback_;
    bool isDispose_ = false;
    /// Set while the view is hidden only for want of a main camera. `Enable` and `Disable` clear it.
    mutable bool isHiddenForCamera_ = false;
};

/// On a followed object: moves its labels late in each frame, shows and hides them with it, and closes them with it.
/// It is enabled while it has labels.
class SceneUICom : public Host::Component {
public:
    /// Null is ignored.
    void Add(std::shared_ptr<SceneUIWrapper> wrapper);
    void Remove(const std::shared_ptr<SceneUIWrapper>& wrapper);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLateUpdate() override;

    std::vector<std::shared_ptr<SceneUIWrapper>> uis_;
};

} // namespace Velk::Zemlox::UI
