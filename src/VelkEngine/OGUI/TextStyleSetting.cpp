/*
 * Finds text styles by name in a data asset that is loaded at the first lookup. `GetTextStyle`
 * goes through `loadOnce`, while `instance` only reads the shared reference that `loadOnce` fills.
 */
#include "VelkEngine/OGUI/TextStyleSetting.h"

#include "Base/Describe.h"
#include "Base/Immortal.h"
#include "VelkEngine/Assets/AssetBus.h"

#include <algorithm>

namespace Tech::Velk::Orvan::OGUI {
namespace {

Host::Ref<TextStyleSetting>& loaded() {
    static Base::Immortal<Host::Ref<TextStyleSetting>> setting;
    return *setting;
}

Host::Ref<TextStyleSetting> loadOnce() {
    if (!loaded()) {
        if (const auto token = Assets::AssetBus::LoadAsset("TextStyleSetting")) {
            loaded() = token->Asset().As<TextStyleSetting>();
            // An asset of another type leaves the reference null, and its token is given back. On
            // success the token is not disposed of.
            if (!loaded()) {
                token->Dispose();
            }
        }
    }
    return loaded();
}

} // namespace

DESCRIBE_TYPE(TextStyle) {
    type.Field(MEMBER(Type)).Field(MEMBER(Material)).Field(MEMBER(Color));
}

DESCRIBE_TYPE(TextStyleSetting) {
    type.Field(MEMBER(StyleList));
}

Host::Ref<TextStyleSetting> TextStyleSetting::instance() {
    return loaded();
}

// The name must match exactly, letter case included. The caller gets a copy of the list entry.
std::optional<TextStyle> TextStyleSetting::GetTextStyle(std::string_view styleType) {
    const auto setting = loadOnce();
    if (!setting) {
        return std::nullopt;
    }
    const auto style = std::ranges::find(setting->StyleList, styleType, &TextStyle::Type);
    return style == setting->StyleList.end() ? std::nullopt : std::optional(*style);
}

} // namespace Tech::Velk::Orvan::OGUI
