/*
 * Holds one string: a present text is loaded without a report, while an absent one clears it
 * through SetText.
 */
#include "VelkEngine/Persist/SaveObjs/TextSaveObj.h"

namespace Tech::Velk::Orvan::Persist::SaveObjs {

void TextSaveObj::SetText(std::string text) {
    text_ = std::move(text);
    Update();
}

void TextSaveObj::FromSaveData(std::optional<std::string_view> str) {
    if (str) {
        text_ = *str;
    } else {
        SetText("");
    }
}

} // namespace Tech::Velk::Orvan::Persist::SaveObjs
