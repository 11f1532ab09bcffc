#pragma once

#include "Host/Scene/Scenode.h"

#include <string>

namespace Velk::Zemlox::UI {
namespace Attributes {

/// Where a marked field's component is looked for.
enum class UIComNodeType {
    /// On the view's root.
    Root = 0,
    /// On the named node.
    Self = 1,
    /// On the named node or its active descendants.
    Children = 2,
};

/// Marks a dialog's field, a `Host::Ref` of a component, to be filled from its view:
///
///     type.Field(MEMBER(title), UI::UIComAttribute("Title"));
///     type.Field(MEMBER(price), UI::UIComAttribute("Buy", UI::UIComNodeType::Children));
///
/// A component that is not found is logged, and the field keeps its value.
struct UIComAttribute {
    UIComAttribute() = default;
    explicit UIComAttribute(std::string uiName, UIComNodeType type = UIComNodeType::Self)
        : UIName(std::move(uiName)), NodeType(type) {}

    /// The name or path of a node at any depth of the view, active or not.
    std::string UIName = "_Root_";
    UIComNodeType NodeType = UIComNodeType::Root;
};

/// Fills the marked fields of `object` from the view `ui`.
void InjectFields(Base::Instance object, const Host::Ref<Host::Scenode>& ui);

} // namespace Attributes

using Attributes::UIComAttribute;
using Attributes::UIComNodeType;

} // namespace Velk::Zemlox::UI
