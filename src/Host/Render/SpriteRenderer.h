#pragma once

#include "Host/Render/Texture.h"
#include "Host/Scene/Component.h"

namespace Host {

/// Shows a sprite in the world, in the plane of its transform's x and y axes.
class SpriteRenderer : public Component {
public:
    Ref<Host::Sprite> Sprite;
    Host::Color Color;
    /// Higher orders are drawn later; within an order, nearer sprites are.
    int SortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Host
