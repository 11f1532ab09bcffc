/*
 * Fits an image to its sprite and switches an image between listed sprites. `ImageProCom` holds on
 * to its image from start to destruction, because the handler it adds to `MaterialDirty` must come
 * off the same image.
 */
#include "VelkEngine/OGUI/Coms/ImageComs.h"

#include "Base/Describe.h"
#include "Host/Scene/Animator.h"
#include "Host/Scene/Scenode.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(ImageProCom) {
    type.Field(MEMBER(AutoNativeSize)).Field(MEMBER(AutoNativeScale));
}

DESCRIBE_TYPE(ImageSpritesCom) {
    type.Field(MEMBER(Sprites));
}

void ImageProCom::OnStart() {
    image_ = GetScenode()->GetComponent<Host::Image>();
    if (image_) {
        image_->MaterialDirty.Add({Base::Shared(this), &ImageProCom::refresh});
        // Covers the sprite that is already set, without waiting for an event.
        refresh();
    }
}

void ImageProCom::OnDestroy() {
    if (const auto image = std::exchange(image_, nullptr)) {
        image->MaterialDirty.Remove({Base::Shared(this), &ImageProCom::refresh});
    }
}

void ImageProCom::refresh() {
    if (AutoNativeSize && image_ && image_->GetSprite()) {
        // A sprite of 100 by 50 at a scale of 0.5 gives 50 by 25.
        image_->GetRectTransform()->SetSizeDelta(image_->GetSprite()->GetRect().Size() * AutoNativeScale);
    }
}

void ImageSpritesCom::SetCurrent(int index) {
    // Stored unchecked, so `Current` can return an index that has no sprite.
    current_ = index;
    const auto node = GetScenode();
    const auto animator = node->GetComponent<Host::Animator>();
    if (const auto image = node->GetComponent<Host::Image>(); image && index >= 0 && index < std::ssize(Sprites)) {
        image->SetSprite(Sprites[index]);
    }
    // Depends on the index alone, even if there is no sprite 1. No other index enables the
    // animator again.
    if (animator && index == 1) {
        animator->SetEnabled(false);
    }
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
