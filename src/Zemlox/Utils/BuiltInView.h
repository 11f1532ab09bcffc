#pragma once

#include "Host/Scene/Scenode.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Utils {

/// Copies the built-in template "UI/<name>" onto the top layer, stretched over it and named `name`. Empty if the
/// template or the layer is missing.
Host::Ref<Host::Scenode> ShowBuiltInView(const std::string& name);

/// The component of a view's child; empty if either is missing.
template <class T>
Host::Ref<T> ChildComponent(const Host::Ref<Host::Scenode>& view, std::string_view path) {
    const auto child = view ? view->GetTransform()->Find(path) : nullptr;
    return child ? child->GetScenode()->GetComponent<T>() : nullptr;
}

} // namespace Velk::Zemlox::Utils
