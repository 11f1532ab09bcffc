/*
 * Puts a named style or a translated string on the `Host::Text` of the same node, and does nothing
 * where there is no such text.
 */
#include "VelkEngine/OGUI/Coms/TextComs.h"

#include "Base/Describe.h"
#include "Host/Player.h"
#include "Host/Scene/Scenode.h"
#include "Host/Ui/Graphic.h"
#include "VelkEngine/I18n/I18nManager.h"
#include "VelkEngine/OGUI/TextStyleSetting.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(TextStyleCom) {
    type.Field(MEMBER(DefauleStyle));
}

DESCRIBE_TYPE(I18nUICom) {
    type.Field(MEMBER(Key)).Field(MEMBER(Values));
}

void TextStyleCom::SetStyle(std::string_view styleName) {
    const auto style = TextStyleSetting::GetTextStyle(styleName.empty() ? DefauleStyle : styleName);
    const auto text = GetScenode()->GetComponent<Host::Text>();
    if (style && text) {
        text->Color = style->Color;
        text->SetMaterial(style->Material);
    }
}

void I18nUICom::OnStart() {
    const auto text = GetScenode()->GetComponent<Host::Text>();
    // In batch mode, before the language table is ready, or with an empty key, the text keeps the
    // content it already has.
    if (!Host::Player::IsBatchMode() && I18n::I18nManager::IsInited() && text && !Key.empty()) {
        text->Content = I18n::I18nManager::GetFormatString(Key, Values);
    }
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
