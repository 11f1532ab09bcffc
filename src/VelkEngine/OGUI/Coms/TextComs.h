#pragma once

#include "Host/Scene/Component.h"

#include <string_view>
#include <vector>

namespace Tech::Velk::Orvan::OGUI::Coms {

/// Gives the text on its scene object a style from `TextStyleSetting`.
class TextStyleCom : public Host::Component {
public:
    std::string DefauleStyle;

    /// The empty name means `DefauleStyle`. An unknown style changes nothing.
    void SetStyle(std::string_view styleName = {});
};

/// Fills the text on its scene object from the language table: once, before its first frame.
class I18nUICom : public Host::Component {
public:
    std::string Key;
    /// What stands in for "{0}", "{1}" and so on.
    std::vector<std::string> Values;

protected:
    void OnStart() override;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
