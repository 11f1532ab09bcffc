/*
 * Instantiates a template from the resources under the top layer, and returns an empty reference
 * before anything is created if either is missing.
 */
#include "Zemlox/Utils/BuiltInView.h"

#include "Host/Assets/Resources.h"
#include "Host/Scene/Scene.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "Zemlox/Sys/SysConst.h"

namespace Velk::Zemlox::Utils {

Host::Ref<Host::Scenode> ShowBuiltInView(const std::string& name) {
    const auto original = Host::Resources::Load<Host::Scenode>("UI/" + name);
    if (!original || !Sys::SysConst::UITopLayer) {
        return nullptr;
    }
    const auto view = Host::Instantiate(original, Sys::SysConst::UITopLayer->GetTransform());
    // The error panel and the loading screen are later found or removed by this name.
    view->SetName(name);
    UIExtension::Full(OrvanExtension::GetOrNewComponent<Host::RectTransform>(view));
    return view;
}

} // namespace Velk::Zemlox::Utils
