#pragma once

#include "Base/Event.h"
#include "Host/Render/Font.h"
#include "Host/Render/Material.h"
#include "Host/Render/Texture.h"
#include "Host/Ui/RectTransform.h"

namespace Host {

/// Something that is drawn in the rectangle of its scene object, which it gives a rect transform.
class Graphic : public Component {
public:
    Host::Color Color;
    /// Whether it catches pointer events.
    bool RaycastTarget = true;
    /// Whether a scroll view above it clips it.
    bool Maskable = true;

    /// Raised when the material or the picture has changed.
    Base::Event<> MaterialDirty;

    Ref<RectTransform> GetRectTransform() const;

    Ref<Material> GetMaterial() const { return material_; }
    void SetMaterial(Ref<Material> material);

protected:
    void OnAdded() override;

private:
    Ref<Material> material_;
};

/// A sprite, or without one a plain rectangle.
class Image : public Graphic {
public:
    enum class Mode { Simple, Sliced };

    Mode Type = Mode::Simple;

    Ref<Sprite> GetSprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite);

private:
    Ref<Sprite> sprite_;
};

/// A whole texture, or without one a plain rectangle.
class RawImage : public Graphic {
public:
    Ref<Texture2D> Texture;
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
public:
    std::string Content;
    /// The default font unless set.
    Ref<Host::Font> Font;
    float FontSize = 36;
    TextAlignment Alignment = TextAlignment::Center;
    bool Wrap = true;
};

} // namespace Host
