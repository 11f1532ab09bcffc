#pragma once

#include "Host/Render/Font.h"
#include "Host/Render/Material.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Tech::Velk::Orvan::OGUI {

struct TextStyle {
    /// The style's name.
    std::string Type;
    Host::Ref<Host::Material> Material;
    Host::Color Color;
};

/// The game's named text styles: the data asset "TextStyleSetting" in one of its bundles.
class TextStyleSetting : public Host::DataAsset {
public:
    /// Where the asset is authored.
    static constexpr std::string_view path = "Assets/Data/Settings/TextStyleSetting.asset";

    std::vector<TextStyle> StyleList;

    /// The first style of that name. The asset is loaded when first needed, and then kept for good; a load that finds
    /// none is tried again at the next call.
    static std::optional<TextStyle> GetTextStyle(std::string_view styleType);

    /// The asset that `GetTextStyle` has loaded; null until then. Reading it loads nothing.
    static Host::Ref<TextStyleSetting> instance();
};

} // namespace Tech::Velk::Orvan::OGUI
