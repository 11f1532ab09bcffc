/*
 * Tests angles, plane geometry, camera projection and image helpers. The plane cases are mostly
 * tables whose figures come out exactly in floating point, so they are compared for equality,
 * while results that go through rotations get a small tolerance. The camera and image tests run on
 * a started engine with a square screen, on which the projected distances can be worked out by
 * hand.
 */
#include "Host/Assets/Asset.h"
#include "Host/Render/SpriteRenderer.h"
#include "Host/Scene/Scenode.h"
#include "Host/Scene/Transform.h"
#include "Support/EngineTest.h"
#include "VelkEngine/Utils/AngleUtils.h"
#include "VelkEngine/Utils/GeoUtils.h"
#include "VelkEngine/Utils/ImageUtils.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Utils {
namespace {

using Host::Rect;
using Host::Vector2;
using Host::Vector3;
using namespace testing;

constexpr float Pi = 3.1415927F;
// Stands for "no crossing point". Infinity equals itself, so EXPECT_EQ works on it, which it would
// not on NaN.
constexpr Vector2 None(INFINITY);

TEST(AngleUtilsTest, NormalisingEndsOnAnyValue) {
    // The upper end 360 is kept, yet 720 becomes 0. Near 2^40 neighbouring floats lie 131072
    // apart, so adding 360 again and again would never change the value. 2^40 leaves 16 when
    // divided by 360, which makes 360 - 16 = 344.
    const std::pair<float, float> cases[] = {{-90, 270}, {360, 360}, {720, 0}, {450, 90}, {-360, 0}, {-0x1p40F, 344}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(AngleUtils::NormalizeEulerAngle(value), expected) << value;
    }
    EXPECT_TRUE(std::isnan(AngleUtils::NormalizeEulerAngle(-INFINITY)));
}

TEST(AngleUtilsTest, AnglesTurnCounterClockwiseAndRotationsClockwise) {
    // The heights 5 and 0 are ignored, which leaves a direction along +z with rotation 0. The
    // angle is 90 degrees minus the rotation, so a rotation of 180 below gives -90.
    EXPECT_EQ(AngleUtils::AngleToYRotation(AngleUtils::P2P2DAngle({1, 5, 1}, {1, 0, 3})), 0);
    EXPECT_FLOAT_EQ(AngleUtils::YRotationToAngle(180), -Pi / 2);
    EXPECT_FLOAT_EQ(GeoUtils::Angle({0, 0}, {0, -1}), -Pi / 2);
    EXPECT_FLOAT_EQ(GeoUtils::Angle({0, 0}, {-1, 0}), Pi);
    EXPECT_EQ(GeoUtils::Angle({1, 1}, {1, 1}), 0);
    // The offset (2, 0) from the centre turns into (0, 2), which gives (1, 3).
    EXPECT_LT(glm::distance(GeoUtils::Rotation2D({3, 1}, {1, 1}, Pi / 2), Vector2(1, 3)), 1e-5F);
}

TEST(GeoUtilsTest, SegmentsCrossOnlyWhereTheyTouchAndLinesUnlessParallel) {
    const struct {
        // The last two columns part where only the extended lines meet, as in the fourth row at
        // (1, 1). In the last row the segments overlap on one line: they give their shared point
        // (1, 0), but as parallel lines they give None.
        Vector2 A1, A2, B1, B2, OfSegments, OfLines;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, None, None},
        {{0, 0}, {1, 1}, {1, 1}, {1, 5}, {1, 1}, {1, 1}}, {{1, 4}, {1, 5}, {0, 0}, {2, 2}, None, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, None, None},     {{0, 0}, {0, 1}, {0, 2}, {0, 3}, None, None},
        {{1, 0}, {3, 0}, {0, 0}, {2, 0}, {1, 0}, None},
    };
    for (const auto& c : cases) {
        // The row's index is printed on failure; it is found from its address, so c has to be a
        // reference.
        EXPECT_EQ(GeoUtils::FindLineSegmentCrossPoint(c.A1, c.A2, c.B1, c.B2), c.OfSegments) << &c - cases;
        EXPECT_EQ(GeoUtils::FindCrossPoint(c.A1, c.A2, c.B1, c.B2), c.OfLines) << &c - cases;
    }
}

TEST(GeoUtilsTest, NearestPointsAreFoundOnLinesOfAnySlope) {
    const struct {
        // OnLine may lie beyond the ends, whereas OnSegment is held between them: in the first row
        // (5, 1) becomes (2, 1). For the sloping line, (1, 7) projects half way along (8, 6) to
        // (4, 3), at a distance of 5. Equal end points act as a single point.
        Vector2 A1, A2, B, OnLine, OnSegment;
        float ToLine;
    } cases[] = {
        {{0, 1}, {2, 1}, {5, 4}, {5, 1}, {2, 1}, 3},   {{1, 0}, {1, 4}, {3, 1}, {1, 1}, {1, 1}, 2},
        {{1, 0}, {1, 4}, {3, -2}, {1, -2}, {1, 0}, 2}, {{0, 0}, {8, 6}, {1, 7}, {4, 3}, {4, 3}, 5},
        {{1, 1}, {1, 1}, {4, 5}, {1, 1}, {1, 1}, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeoUtils::FindVerticalPoint(c.A1, c.A2, c.B), c.OnLine) << &c - cases;
        EXPECT_EQ(GeoUtils::NearPointToLineSegment(c.A1, c.A2, c.B), c.OnSegment) << &c - cases;
        EXPECT_EQ(GeoUtils::DisPointToLine(c.A1, c.A2, c.B), c.ToLine) << &c - cases;
    }
}

TEST(GeoUtilsTest, TriangleCrossesARectangleWhereverTheyShareAPoint) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(GeoUtils::IsCross({1, 1}, {2, 1}, {1, 2}, rect));
    EXPECT_TRUE(GeoUtils::IsCross({-5, 4}, {-5, 6}, {5, 5}, rect));
    // The triangle encloses the whole rectangle: none of its corners lies inside and no edges
    // cross.
    EXPECT_TRUE(GeoUtils::IsCross({-50, -5}, {50, -5}, {0, 90}, rect));
    EXPECT_FALSE(GeoUtils::IsCross({-5, 4}, {-5, 6}, {-1, 5}, rect));
    // Their bounds overlap, but the long edge runs along x + y = 22, and the nearest corner (10,
    // 10) reaches only 20.
    EXPECT_FALSE(GeoUtils::IsCross({8, 14}, {14, 8}, {14, 14}, rect));
    // The common part is 1 wide and 2 high.
    EXPECT_EQ(GeoUtils::Overlaps(rect, {9, 8, 5, 5}), 2);
    EXPECT_EQ(GeoUtils::Overlaps(rect, {11, 11, 5, 5}), 0);
}

class GroundAndImageTest : public Support::EngineTest {
    void Configure(Host::PlayerOptions& options) override { options.Device.Screen.Size = {400, 400}; }
};

TEST_F(GroundAndImageTest, GridCoversTheViewAndGivesUpAtTheHorizon) {
    const auto camera = Host::Scenode::New()->AddComponent<Host::Camera>();
    camera->FieldOfView = 90;
    camera->GetTransform()->SetPosition({0, 2.25F, 0});
    camera->GetTransform()->SetRotation(Host::FromEuler({90, 0, 0}));
    // The plane is 1.25 below the camera, and half of the 90 degree view is 45 degrees, so the
    // right edge of the screen meets it 1.25 to the side.
    EXPECT_LT(glm::distance(GeoUtils::ScreenPosToPlanePos(camera, {400, 200}, 1), Vector3(1.25F, 1, 0)), 1e-4F);

    const auto points = GeoUtils::ScreenToScenePoints(camera);
    EXPECT_THAT(points, IsSupersetOf({Vector3(-2, 0, -2), Vector3(0.5F, 0, 0), Vector3(1.5F, 0, 1.5F)}));
    // On the ground the view reaches 2.25 to each side. The grid takes in -2 but not 2.
    EXPECT_THAT(points, AllOf(SizeIs(Le(100)), Not(Contains(Vector3(2, 0, 0)))));

    // Level with the horizon, then a hair below it, where the view reaches some 130,000 units away.
    for (const float pitch : {45.0F, 45.001F}) {
        camera->GetTransform()->SetRotation(Host::FromEuler({pitch, 0, 0}));
        EXPECT_THAT(GeoUtils::ScreenToScenePoints(camera), IsEmpty()) << pitch;
    }
    EXPECT_THAT(Logs().Errors(), ElementsAre(HasSubstr("sees too much ground"), HasSubstr("sees too much ground")));
}

TEST_F(GroundAndImageTest, OrthographicCameraLooksAlongParallelLines) {
    const auto camera = Host::Scenode::New()->AddComponent<Host::Camera>();
    camera->Orthographic = true;
    camera->GetTransform()->SetPosition({0, 30, 0});
    camera->GetTransform()->SetRotation(Host::FromEuler({90, 0, 0}));
    // The right edge lies 5 units out, and 300 is half way from the centre to the top, hence 2.5.
    // The camera's height has no effect.
    EXPECT_LT(glm::distance(GeoUtils::ScreenPosToPlanePos(camera, {400, 300}, 1), Vector3(5, 1, 2.5F)), 1e-4F);
}

TEST_F(GroundAndImageTest, CameraPictureHasItsOwnSizeAndTheCamerasView) {
    // The channels are in the order blue, green, red, alpha.
    constexpr Host::Pixel Red{0, 0, 255, 255};
    constexpr Host::Pixel Black{0, 0, 0, 255};
    const auto camera = Host::Scenode::New()->AddComponent<Host::Camera>();
    camera->Orthographic = true;
    const auto texture = Host::NewAsset<Host::Texture2D>(1, 1);
    texture->SetPixels(std::array{Red});
    texture->Apply();
    const auto renderer = Host::Scenode::New()->AddComponent<Host::SpriteRenderer>();
    renderer->Sprite = ImageUtils::TextureToSprite(texture);
    renderer->GetTransform()->SetPosition({2.5F, 2.5F, 1});
    renderer->GetTransform()->SetLocalScale({500, 500, 1});

    // The picture is twice as wide as high, so it shows 20 by 10 units, 5 to a pixel. The sprite
    // covers 0 to 5 both ways, which is the third column of the upper row. Rows are listed from
    // the bottom, so that is the seventh pixel.
    EXPECT_THAT(ImageUtils::CameraPicture(camera, 4, 2)->GetPixels(0, 0, 4, 2),
                ElementsAre(Black, Black, Black, Black, Black, Black, Red, Black));
}

TEST_F(GroundAndImageTest, ImagesAreDecodedCutAndScaled) {
    constexpr Host::Pixel Red{0, 0, 255, 255};
    constexpr Host::Pixel Blue{255, 0, 0, 255};
    const auto source = Host::NewAsset<Host::Texture2D>(2, 2);
    source->SetPixels(std::array{Blue, Blue, Blue, Red});
    source->Apply();

    // The fractional rectangle has to come down to the one red pixel at (1, 1), which is then
    // widened to 3.
    const auto cut = ImageUtils::CutAndResizeImg(ImageUtils::LoadImage(source->EncodePng()), {1.9F, 1, 1.5F, 1}, 3);

    EXPECT_EQ(ImageUtils::TextureToSprite(cut)->GetRect(), (Rect{0, 0, 3, 1}));
    EXPECT_THAT(cut->GetPixels(0, 0, 3, 1), Each(Red));
    EXPECT_THROW(ImageUtils::CutAndResizeImg(source, {0, 0, NAN, 1}), Base::ArgumentError);
    // The largest area of the wanted ratio is centred: (200 - 100) / 2 = 50 here, and (200 - 50) /
    // 2 = 75 in the next case.
    EXPECT_EQ(ImageUtils::MakeImageCropRect(200, 100, 1), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(ImageUtils::MakeImageCropRect(100, 200, 2), (Rect{0, 75, 100, 50}));
}

TEST_F(GroundAndImageTest, OnlyBytesThatAreNoImageAreAnError) {
    // No bytes at all give null without an error, unlike bytes that cannot be decoded.
    EXPECT_FALSE(ImageUtils::LoadImage({}));
    EXPECT_FALSE(ImageUtils::LoadImage(Base::AsBytes("no image")));
    EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("Load image error : ")));
}

} // namespace
} // namespace Tech::Velk::Orvan::Utils
