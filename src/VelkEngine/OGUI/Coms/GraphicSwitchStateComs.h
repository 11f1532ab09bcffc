#pragma once

#include "Host/Ui/Graphic.h"
#include "VelkEngine/OGUI/Coms/ASwitchStateCom.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

/// Colours the image and the text of its scene object.
class ColorSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<Host::Color> Colors;

protected:
    void OnStateChange() override;
};

/// Sets the material of the image.
class MatSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<Host::Ref<Host::Material>> Materials;

protected:
    void OnStateChange() override;
};

class SpritesSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<Host::Ref<Host::Sprite>> Sprites;

protected:
    void OnStateChange() override;
};

/// Shows the text of a key in the current language.
class I18nSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<std::string> Keys;

protected:
    void OnStateChange() override;
};

class TextFontMatSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<Host::Ref<Host::Material>> FontMat;

protected:
    void OnStateChange() override;
};

class TextFontSizeSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<float> FontSize;

protected:
    void OnStateChange() override;
};

class TextFontSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<Host::Ref<Host::Font>> Font;

protected:
    void OnStateChange() override;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
