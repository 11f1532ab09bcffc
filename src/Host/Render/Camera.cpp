#include "Host/Render/Camera.h"

#include "Base/Describe.h"
#include "Host/Device/Device.h"
#include "Host/Render/ActiveSet.h"
#include "Host/Scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Host {
namespace {

/// The pixels for each world unit; in a perspective view, at a distance of 1.
float zoom(const Camera& camera, float pictureHeight) {
    const float halfView =
        camera.Orthographic ? camera.OrthographicSize : std::tan(glm::radians(camera.FieldOfView / 2));
    return pictureHeight / 2 / halfView;
}

} // namespace

DESCRIBE_TYPE(Camera) {
    type.Field(MEMBER(IsMain)).Field(MEMBER(Orthographic)).Field(MEMBER(OrthographicSize)).Field(MEMBER(FieldOfView));
    type.Field(MEMBER(NearClip)).Field(MEMBER(FarClip));
    type.Field(MEMBER(Depth)).Field(MEMBER(LayerMask)).Field(MEMBER(Background));
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : ActiveSet<Camera>::All()) {
        if (camera->IsMain) {
            return camera;
        }
    }
    return nullptr;
}

Matrix Camera::WorldToPicture(Vector2 size) const {
    // The transform's scale plays no part.
    const Ref<Transform> transform = GetTransform();
    const Matrix view = glm::translate(glm::mat4_cast(glm::conjugate(transform->Rotation())), -transform->Position());

    Matrix projection(1);
    projection[0][0] = projection[1][1] = zoom(*this, size.y);
    if (Orthographic) {
        projection[3] = {size / 2.0F, 0, 1};
    } else {
        projection[2] = {size / 2.0F, 1, 1};
        projection[3] = {0, 0, 0, 0};
    }
    return projection * view;
}

Vector3 Camera::WorldToScreen(Vector3 worldPoint) const {
    const glm::vec4 point = WorldToPicture(Screen::Size()) * glm::vec4(worldPoint, 1);
    // A point in the camera's own plane has no place on the screen.
    return point.w == 0 ? Vector3() : Vector3(Vector2(point) / point.w, point.z);
}

Vector3 Camera::ScreenToWorld(Vector3 screenPoint) const {
    const Vector2 offset = (Vector2(screenPoint) - Screen::Size() / 2.0F) / zoom(*this, Screen::Size().y);
    const Vector3 seen(Orthographic ? offset : offset * screenPoint.z, screenPoint.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    // Not from two world points, whose difference loses its digits far from the origin.
    const Vector2 offset = (screenPoint - Screen::Size() / 2.0F) / zoom(*this, Screen::Size().y);
    const Vector3 direction = glm::normalize(Vector3(Orthographic ? Vector2() : offset, 1));
    return {ScreenToWorld({screenPoint, NearClip}), GetTransform()->Rotation() * direction};
}

void Camera::OnEnable() {
    ActiveSet<Camera>::Add(this);
}

void Camera::OnDisable() {
    ActiveSet<Camera>::Remove(this);
}

} // namespace Host
