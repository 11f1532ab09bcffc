/*
 * Applies a state number to the image or text on the same scene object. Each override looks that
 * component up anew, picks an entry through `ChangeState` and writes it back. Except for the
 * translated text, the present value goes in as the default, so a state without an entry writes
 * back what was there. When an override runs is up to `CheckState` in the base class.
 */
#include "VelkEngine/OGUI/Coms/GraphicSwitchStateComs.h"

#include "Base/Describe.h"
#include "VelkEngine/I18n/I18nManager.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(ColorSwitchStateCom) {
    type.Field(MEMBER(Colors));
}

DESCRIBE_TYPE(MatSwitchStateCom) {
    type.Field(MEMBER(Materials));
}

DESCRIBE_TYPE(SpritesSwitchStateCom) {
    type.Field(MEMBER(Sprites));
}

DESCRIBE_TYPE(I18nSwitchStateCom) {
    type.Field(MEMBER(Keys));
}

DESCRIBE_TYPE(TextFontMatSwitchStateCom) {
    type.Field(MEMBER(FontMat));
}

DESCRIBE_TYPE(TextFontSizeSwitchStateCom) {
    type.Field(MEMBER(FontSize));
}

DESCRIBE_TYPE(TextFontSwitchStateCom) {
    type.Field(MEMBER(Font));
}

// The image and the text each pass their own colour as the default. With two `Colors` and a
// `State` of 5, a red image stays red and a white text beside it stays white.
void ColorSwitchStateCom::OnStateChange() {
    if (const auto image = GetScenode()->GetComponent<Host::Image>()) {
        image->Color = ChangeState(State, Colors, image->Color);
    }
    if (const auto text = GetScenode()->GetComponent<Host::Text>()) {
        text->Color = ChangeState(State, Colors, text->Color);
    }
}

void MatSwitchStateCom::OnStateChange() {
    if (const auto image = GetScenode()->GetComponent<Host::Image>()) {
        image->SetMaterial(ChangeState(State, Materials, image->GetMaterial()));
    }
}

void SpritesSwitchStateCom::OnStateChange() {
    if (const auto image = GetScenode()->GetComponent<Host::Image>()) {
        image->SetSprite(ChangeState(State, Sprites, image->GetSprite()));
    }
}

void I18nSwitchStateCom::OnStateChange() {
    const auto text = GetScenode()->GetComponent<Host::Text>();
    // The text holds no key to fall back on, so an empty key stands for "no entry". An entry that
    // was left empty therefore keeps the present text too.
    if (const std::string key = ChangeState(State, Keys, {}); text && !key.empty()) {
        text->Content = I18n::I18nManager::GetFormatString(key);
    }
}

void TextFontMatSwitchStateCom::OnStateChange() {
    if (const auto text = GetScenode()->GetComponent<Host::Text>()) {
        text->SetMaterial(ChangeState(State, FontMat, text->GetMaterial()));
    }
}

void TextFontSizeSwitchStateCom::OnStateChange() {
    if (const auto text = GetScenode()->GetComponent<Host::Text>()) {
        text->FontSize = ChangeState(State, FontSize, text->FontSize);
    }
}

void TextFontSwitchStateCom::OnStateChange() {
    if (const auto text = GetScenode()->GetComponent<Host::Text>()) {
        text->Font = ChangeState(State, Font, text->Font);
    }
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
