#include "Host/Render/Camera.h"

#include "Host/Render/Physics.h"
#include "Host/Scene/Scenode.h"
#include "Support/HostTest.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

class CameraTest : public Support::HostTest {
protected:
    void Configure(PlayerOptions& options) override { options.Device.Screen.Size = {200, 100}; }

    template <class T>
    static Ref<T> At(Vector3 position, Vector3 degrees = {}, Vector3 scale = {1, 1, 1}) {
        const Ref<Scenode> node = Scenode::New();
        node->GetTransform()->SetPosition(position);
        node->GetTransform()->SetRotation(FromEuler(degrees));
        node->GetTransform()->SetLocalScale(scale);
        return node->AddComponent<T>();
    }
};

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << Base::ToText(arg);
    return glm::distance(arg, Vector3(x, y, z)) < 0.001F;
}

TEST_F(CameraTest, OrthographicViewConvertsBothWays) {
    const Ref<Camera> camera = At<Camera>({1, 2, -10});
    camera->Orthographic = true;
    EXPECT_THAT(camera->WorldToScreen({4, 7, 0}), IsAt(130, 100, 10));
    EXPECT_THAT(camera->ScreenToWorld({0, 0, 0}), IsAt(-9, -3, -10));
    EXPECT_THAT(camera->ScreenPointToRay({130, 100}).Origin, IsAt(4, 7, -9.7));
    EXPECT_THAT(camera->ScreenPointToRay({130, 100}).Direction, IsAt(0, 0, 1));
}

TEST_F(CameraTest, PerspectiveViewFromAboveConvertsBothWays) {
    const Ref<Camera> camera = At<Camera>({0, 10, 0}, {90, 0, 0}, {3, 3, 3});
    camera->FieldOfView = 90;
    EXPECT_THAT(camera->WorldToScreen({4, 0, 10}), IsAt(120, 100, 10));
    EXPECT_THAT(camera->ScreenToWorld({120, 100, 5}), IsAt(2, 5, 5));
    EXPECT_THAT(camera->ScreenPointToRay({150, 50}).Direction, IsAt(0.7071, -0.7071, 0));
}

TEST_F(CameraTest, MainIsTheFirstMarkedCameraThatIsOn) {
    At<Camera>({});
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> first = At<Camera>({});
    const Ref<Camera> second = At<Camera>({});
    first->IsMain = second->IsMain = true;
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    Destroy(second->GetScenode());
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, CollidersFollowTheirTransforms) {
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_NEAR(*At<BoxCollider>({0, 0, 10}, {0, 90, 0}, {4, 1, 1})->Intersect(ray), 8, 0.001);
    EXPECT_NEAR(*At<SphereCollider>({3, 0, 10}, {}, {1, 10, 1})->Intersect(ray), 6, 0.001);

    // Beside the ray, behind it, around its start, and without extent.
    for (const auto& [position, scale] : {std::pair(Vector3(0.6, 0, 5), 1), {{0, 0, -5}, 1}, {{}, 1}, {{0, 0, 5}, 0}}) {
        EXPECT_FALSE(At<BoxCollider>(position, {}, Vector3(scale))->Intersect(ray));
        EXPECT_FALSE(At<SphereCollider>(position, {}, Vector3(scale))->Intersect(ray));
    }
}

TEST_F(CameraTest, RaycastFindsTheNearestActiveColliderInReach) {
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    const Ref<Collider> far = At<BoxCollider>({0, 0, 20});
    const Ref<Collider> near = At<SphereCollider>({0, 0, 10});
    EXPECT_EQ(Raycast(ray, 100), near);
    near->GetScenode()->SetActive(false);
    EXPECT_EQ(Raycast(ray, 100), far);
    EXPECT_FALSE(Raycast(ray, 19));
}

} // namespace
} // namespace Host
