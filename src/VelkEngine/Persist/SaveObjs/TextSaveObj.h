#pragma once

#include "VelkEngine/Persist/SaveObjs/ISaveObj.h"

namespace Tech::Velk::Orvan::Persist::SaveObjs {

/// A record that is one plain text.
class TextSaveObj : public ASaveObj {
public:
    const std::string& Text() const { return text_; }

    /// Tells the owner, even if the text is the same.
    void SetText(std::string text);

    void FromSaveData(std::optional<std::string_view> str) override;
    std::string ToSaveData() const override { return text_; }

private:
    std::string text_;
};

} // namespace Tech::Velk::Orvan::Persist::SaveObjs
