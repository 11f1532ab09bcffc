#pragma once

#include "Host/Scene/Scenode.h"
#include "Host/Ui/RectTransform.h"

#include <string_view>

// Building a UI and using it with a finger, in a `HostTest`.
namespace Support {

/// A canvas whose units are pixels, with a raycaster and an event system.
Host::Ref<Host::Scenode> NewCanvas();

/// Places the template that `json` describes below `parent`.
Host::Ref<Host::Scenode> Build(std::string_view json, const Host::Ref<Host::Scenode>& parent);

/// The descendant at `path`. Throws if there is none.
Host::Ref<Host::Scenode> NodeAt(const Host::Ref<Host::Scenode>& root, std::string_view path);

/// The screen point in the middle of a node's rectangle.
Host::Vector2 CenterOf(const Host::Ref<Host::Scenode>& node);

// Each of these runs the frames that it takes.

void Tap(Host::Vector2 screenPoint);
void Tap(const Host::Ref<Host::Scenode>& node);

/// Moves in five steps. With `isFlick` the finger lifts in full motion, and else after a rest.
void Drag(Host::Vector2 from, Host::Vector2 distance, bool isFlick = false);

} // namespace Support
