#pragma once

#include "Zemlox/UI/IScreen.h"

namespace Velk::Zemlox::UI {

/// A label that follows an object of the world, such as a name plate or a health bar; see `SceneUIManager`.
/// Without a view, neither of its hooks is called.
class ISceneUI : public virtual IScreen {};

} // namespace Velk::Zemlox::UI
