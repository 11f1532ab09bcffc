#pragma once

#include "Zemlox/UI/IScreen.h"

namespace Velk::Zemlox::UI {

/// The side of its target on which a tip lies.
enum class TipDirection { Top = 0, Bottom = 1, Left = 2, Right = 3 };

/// The content of a tooltip; see `TipsManager`. The frame is fitted to the size that the view's root has a frame after
/// `OnCreate`. That hook gets an empty handle if the view did not load.
///
/// Make a new object for each `Open`: a tip's `OnDestroy` follows its fade-out, and so the next tip's `OnCreate`.
class ITipUI : public virtual IScreen {
public:
    virtual TipDirection Direction() const { return TipDirection::Top; }
};

} // namespace Velk::Zemlox::UI
