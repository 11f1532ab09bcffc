/*
 * Fills an object's marked fields by reflection: each field's own type decides which component is
 * looked up in the view, and its mark decides where.
 */
#include "Zemlox/UI/Attributes/UIComAttribute.h"

#include "Base/Members.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::UI::Attributes {
namespace {

Host::Ref<Host::Component> findComponent(const Host::Ref<Host::Scenode>& ui, const UIComAttribute& mark,
                                         const Base::Type& type) {
    const auto node = mark.NodeType == UIComNodeType::Root ? ui : OrvanExtension::FindChildByName(ui, mark.UIName);
    if (!node) {
        return nullptr;
    }
    // A component on the node itself wins. `Root` and `Self` end here even with null, while
    // `Children` goes on to the first match below.
    if (const auto own = node->GetComponent(type); own || mark.NodeType != UIComNodeType::Children) {
        return own;
    }
    const auto below = node->GetComponentsInChildren(type);
    return below.empty() ? nullptr : below.front();
}

} // namespace

void InjectFields(Base::Instance object, const Host::Ref<Host::Scenode>& ui) {
    for (const Base::Field* field : object.GetType().Fields()) {
        const auto* mark = field->Mark<UIComAttribute>();
        if (!mark) {
            continue;
        }
        if (const auto component = findComponent(ui, *mark, field->ValueType())) {
            // The lookup used the field's own type, so the component fits. Without a match `Set`
            // is skipped, and the loop goes on to the other fields.
            field->Set(object, component);
        } else {
            Log::Error("The {0} with name {1} was not found", field->ValueType().Name(), mark->UIName);
        }
    }
}

} // namespace Velk::Zemlox::UI::Attributes
