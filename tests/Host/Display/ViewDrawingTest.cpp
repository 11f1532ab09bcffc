/*
 * Draws sprites through cameras and checks what hides what. Cameras and sprites made by the
 * helpers need no canvas, and a test either takes the picture of one camera or lets the screen
 * combine all of them with the UI. The cameras stay at the origin and look along positive z, so a
 * larger z is farther away.
 */
#include "Host/Render/SpriteRenderer.h"
#include "PictureTest.h"

namespace Host {
namespace {

class ViewDrawingTest : public PictureTest {
protected:
    /// On a picture 2 pixels high, a pixel is a unit.
    static Ref<Camera> AddCamera(Color background) {
        const Ref<Camera> camera = Scenode::New()->AddComponent<Camera>();
        camera->Orthographic = true;
        // The size is half the visible height, so the view is 2 units high.
        camera->OrthographicSize = 1;
        camera->Background = background;
        return camera;
    }

    static Ref<SpriteRenderer> AddSprite(std::string_view rows, Vector3 position) {
        const Ref<SpriteRenderer> renderer = Scenode::New()->AddComponent<SpriteRenderer>();
        renderer->Sprite = SpriteOf(rows);
        renderer->GetTransform()->SetPosition(position);
        return renderer;
    }
};

TEST_F(ViewDrawingTest, SpritesAreDrawnByOrderThenDistanceAndOnlyBetweenTheClippingPlanes) {
    const Ref<Camera> camera = AddCamera({0, 0, 0, 0});
    AddSprite("RR", {-1, 0.5F, 5});
    AddSprite("GG", {0, 0.5F, 9});
    AddSprite("B", {-1.5F, 0.5F, 20})->SortingOrder = 1;
    AddSprite("WW", {-1, -0.5F, -1});
    AddSprite("WW", {1, -0.5F, 2000});
    // The nearer R hides G in column 1, and B is farthest but wins by its sorting order. The lower
    // row stays empty because one WW lies behind the camera and the other beyond the far plane.
    EXPECT_EQ(RowsOf(Pictures::OfCamera(camera, 4, 2)), "BRG /    ");
}

TEST_F(ViewDrawingTest, TranslucentSpriteKeepsItsColourOnATransparentBackground) {
    AddSprite("RR/RR", {0, 0, 5})->Color.a = 0.5F;
    const Pixel pixel = Pictures::OfCamera(AddCamera({0, 0, 0, 0}), 2, 2)->GetPixels(0, 0, 1, 1).front();
    // Blending with the transparent black behind must lower only alpha, not darken the red.
    EXPECT_NEAR(pixel.r, 255, 3);
    EXPECT_NEAR(pixel.a, 128, 2);
}

TEST_F(ViewDrawingTest, ScreenShowsTheCamerasByDepthEachWithItsLayersAndTheUiOnTop) {
    Screen::Resize({4, 2});
    const Ref<Camera> front = AddCamera({0, 0, 0, 0});
    front->Depth = 1;
    // The mask has one bit for each layer, so this camera sees layer 8 alone.
    front->LayerMask = 1U << 8;
    AddCamera({0, 0, 1, 1})->LayerMask = 1;
    AddSprite("GG", {0, 0.5F, 9})->GetScenode()->SetLayer(8);
    AddSprite("RR/RR", {-1, 0, 5});
    Add<Image>({0, 0, 1, 1});
    // G is farther away than R yet covers it, since the camera with the greater depth draws later.
    EXPECT_EQ(ScreenRows(), "RGGB/WRBB");
}

TEST_F(ViewDrawingTest, GroundThatReachesBehindAPerspectiveCameraEndsAtTheHorizon) {
    const Ref<Camera> camera = AddCamera({0, 0, 1, 1});
    camera->Orthographic = false;
    // The ground lies flat one unit below the camera and reaches 50 units both ahead and behind.
    // The part behind must be cut off, or it would be projected above the horizon.
    const Ref<Transform> ground = AddSprite("G", {0, -1, 0})->GetTransform();
    ground->SetRotation(FromEuler({90, 0, 0}));
    ground->SetLocalScale(Vector3(100));
    EXPECT_EQ(RowsOf(Pictures::OfCamera(camera, 3, 4)), "BBB/BBB/GGG/GGG");
}

} // namespace
} // namespace Host
