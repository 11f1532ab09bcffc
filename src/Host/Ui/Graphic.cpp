/*
 * Gives graphics their rect transform and their described properties, and tells listeners when a
 * material or sprite is replaced.
 */
#include "Host/Ui/Graphic.h"

#include "Base/Describe.h"
#include "Host/Scene/Scenode.h"

namespace Host {

DESCRIBE_TYPE(Graphic) {
    type.Field(MEMBER(Color)).Field(MEMBER(RaycastTarget)).Field(MEMBER(Maskable));
    type.Property("Material", &Graphic::GetMaterial, &Graphic::SetMaterial);
}

DESCRIBE_TYPE(Image) {
    type.Field(MEMBER(Type)).Property("Sprite", &Image::GetSprite, &Image::SetSprite);
}

DESCRIBE_TYPE(RawImage) {
    type.Field(MEMBER(Texture));
}

DESCRIBE_TYPE(Text) {
    type.Field(MEMBER(Content)).Field(MEMBER(Font)).Field(MEMBER(FontSize));
    type.Field(MEMBER(Alignment)).Field(MEMBER(Wrap));
}

Ref<RectTransform> Graphic::GetRectTransform() const {
    return RectTransform::Of(GetScenode());
}

// Setting the same material again raises nothing. The new one is stored before the event, so
// listeners already read it.
void Graphic::SetMaterial(Ref<Material> material) {
    if (material != material_) {
        material_ = std::move(material);
        MaterialDirty();
    }
}

void Graphic::OnAdded() {
    // Called for its effect: it adds a rect transform if the object has none.
    RectTransform::Of(GetScenode());
}

void Image::SetSprite(Ref<Sprite> sprite) {
    if (sprite != sprite_) {
        sprite_ = std::move(sprite);
        MaterialDirty();
    }
}

} // namespace Host
