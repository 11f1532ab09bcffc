#pragma once

#include "Host/Ui/Graphic.h"

#include <vector>

namespace Tech::Velk::Orvan::OGUI::Coms {

/// Keeps the image on its scene object as large as its sprite, from the first frame on.
class ImageProCom : public Host::Component {
public:
    bool AutoNativeSize = false;
    float AutoNativeScale = 1;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void refresh();

    Host::Ref<Host::Image> image_;
};

/// Shows one of a list of sprites in the image on its scene object.
class ImageSpritesCom : public Host::Component {
public:
    std::vector<Host::Ref<Host::Sprite>> Sprites;

    int Current() const { return current_; }

    /// An index without a sprite leaves the image as it is. Index 1 also disables the object's animator.
    void SetCurrent(int index);

private:
    int current_ = 0;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
