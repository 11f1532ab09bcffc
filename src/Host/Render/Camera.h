#pragma once

#include "Host/Render/Texture.h"
#include "Host/Scene/Component.h"

namespace Host {

/// Looks along its transform's z axis and draws the sprite renderers on the layers of its mask.
class Camera : public Component {
public:
    /// The first active and enabled camera that has `IsMain` set.
    static Ref<Camera> Main();

    bool IsMain = false;
    bool Orthographic = false;
    /// Half the height of an orthographic view, in world units.
    float OrthographicSize = 5;
    /// The vertical angle of a perspective view, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.3F;
    float FarClip = 1000;
    /// Cameras draw in rising order of depth.
    float Depth = 0;
    std::uint32_t LayerMask = ~0U;
    /// Painted first; transparent leaves what earlier cameras drew.
    Color Background{0, 0, 0, 1};

    /// In both, a screen point's z is its distance in front of the camera.
    Vector3 WorldToScreen(Vector3 worldPoint) const;
    Vector3 ScreenToWorld(Vector3 screenPoint) const;
    /// Starts at the near clipping plane.
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    /// From the world to a picture of `size` pixels. Of a result, x / w and y / w are the pixel, and z is the distance
    /// in front of the camera.
    Matrix WorldToPicture(Vector2 size) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Host
