/*
 * Draws images on a tiny screen and compares the result with letters, or with colour values where
 * blending matters. The fixture places graphics in pixel units from the lower left, while the
 * expected texts run from the top row down. Drawing happens when a picture is asked for, so a test
 * can change one object and compare again.
 */
#include "Host/Ui/ScrollView.h"
#include "PictureTest.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using ImageDrawingTest = PictureTest;

TEST_F(ImageDrawingTest, GraphicsCoverTheirRectanglesInOrder) {
    Screen::Resize({5, 3});
    // The rectangle begins left of the screen and ends at x = -10 + 13 = 3, so it fills columns 0
    // to 2 of the lower two rows.
    Add<Image>({-10, 0, 13, 2})->Color = {1, 0, 0, 1};
    // The space is a transparent pixel, so the red image drawn earlier shows through at column 2
    // of the middle row.
    Add<RawImage>({2, 1, 2, 2})->Texture = TextureOf("GB/ W");
    Add<Image>({4, 0, 1, 1})->SetSprite(NewAsset<Sprite>(TextureOf("RR/RG"), Rect{1, 0, 1, 1}));
    EXPECT_EQ(ScreenRows(), "..GB./RRRW./RRR.G");
}

TEST_F(ImageDrawingTest, RotatesMirrorsAndScales) {
    Screen::Resize({4, 2});
    const Ref<RawImage> image = Add<RawImage>({1, 0, 2, 2});
    image->Texture = TextureOf("RG/BW");
    const Ref<Transform> transform = image->GetTransform();

    // A positive angle turns counterclockwise: the right column, G over W, becomes the top row.
    transform->SetLocalRotation(FromEuler({0, 0, 90}));
    EXPECT_EQ(ScreenRows(), ".GW./.RB.");
    transform->SetLocalRotation({});
    transform->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(ScreenRows(), ".GR./.WB.");
    transform->SetLocalScale({2, -1, 1});
    // Two texels stretched over four pixels stay pure at the ends and blend in the middle, which
    // gives the "?".
    EXPECT_EQ(ScreenRows(), "B??W/R??G");
    // A scale that is zero, not a number or infinite draws nothing and must not fail.
    for (const float nonsense : {0.0F, NAN, INFINITY}) {
        transform->SetLocalScale({nonsense, 1, 1});
        EXPECT_EQ(ScreenRows(), "..../....");
    }
}

TEST_F(ImageDrawingTest, ColourMaterialAndGroupMultiply) {
    Screen::Resize({1, 1});
    const Ref<Image> image = Add<Image>({0, 0, 1, 1});
    image->Color = {1, 0.8F, 0, 0.5F};
    image->SetMaterial(NewAsset<Material>());
    image->GetMaterial()->Tint = {1, 0.5F, 1, 1};
    Root()->AddComponent<CanvasGroup>()->Alpha = 0.8F;

    const Pixel pixel = Pictures::OfScreen()->GetPixels(0, 0, 1, 1).front();
    // Alpha is 0.5 * 0.8 = 0.4, so red is 255 * 0.4 = 102 over black. Green is 0.8 * 0.5 * 0.4 =
    // 0.16 of 255, about 41.
    EXPECT_NEAR(pixel.r, 102, 2);
    EXPECT_NEAR(pixel.g, 41, 2);
    EXPECT_EQ(pixel.b, 0);
    EXPECT_EQ(pixel.a, 255);
}

TEST_F(ImageDrawingTest, SlicedImageKeepsItsBordersAndShrinksThemWhenTheyDoNotFit) {
    Screen::Resize({6, 4});
    const Ref<Image> image = Add<Image>({0, 0, 6, 4});
    image->Type = Image::Mode::Sliced;
    image->SetSprite(SpriteOf("RRGRR/BBWBB/GGRGG"));
    image->GetSprite()->SetBorder({2, 1, 2, 1});
    EXPECT_EQ(ScreenRows(), "RRGGRR/BBWWBB/BBWWBB/GGRRGG");
    image->GetRectTransform()->SetSizeDelta({2, 4});
    // Borders of 2 + 2 do not fit a width of 2, so each shrinks to 1 and the middle column
    // vanishes. The image shrinks around its centre, to columns 2 and 3.
    EXPECT_EQ(ScreenRows(), "..RR../..BB../..BB../..GG..");
}

TEST_F(ImageDrawingTest, SlicesNeitherGapNorOverlapAtAnyPlacement) {
    Screen::Resize({24, 24});
    const Ref<Image> image = Add<Image>({-20, -20, 65, 65});
    image->Type = Image::Mode::Sliced;
    // Half-transparent white makes faults visible: a gap would stay darker than 128, and a doubly
    // drawn pixel would come out near 191.
    image->Color.a = 0.5F;
    image->SetSprite(NewAsset<Sprite>(NewAsset<Texture2D>(64, 64), Rect{0, 0, 64, 64}));
    image->GetSprite()->Texture()->SetPixels(std::vector(64 * 64, Palette.at('W')));
    image->GetSprite()->Texture()->Apply();
    // Unrotated and at scale 1, the seams lie at -20 + 27 = 7 and 45 - 27.5 = 17.5, so one pair
    // cuts through the middle of pixels.
    image->GetSprite()->SetBorder({27, 27, 27.5F, 27.5F});

    for (const auto& [degrees, scale] : {std::pair(0, 1.0F), {0, 0.7F}, {45, 1.0F}, {17, 1.3F}}) {
        image->GetTransform()->SetLocalRotation(FromEuler({0, 0, degrees}));
        image->GetTransform()->SetLocalScale(Vector3(scale));
        const std::vector<Pixel> pixels = Pictures::OfScreen()->GetPixels(0, 0, 24, 24);
        EXPECT_NEAR(pixels.front().r, 128, 2);
        EXPECT_EQ(std::ranges::count(pixels, pixels.front()), 24 * 24) << degrees << " degrees, scale " << scale;
    }
}

TEST_F(ImageDrawingTest, ViewportClipsItsContentWithoutMovingIt) {
    Screen::Resize({4, 3});
    const Ref<Image> viewport = Add<Image>({1, 1, 2, 1});
    // The offset of -1 cancels the viewport's position, so the content would cover the whole
    // screen if it were not clipped.
    const Ref<RawImage> content = Add<RawImage>({-1, -1, 4, 3}, viewport);
    content->Texture = TextureOf("WWWW/WRGW/WWWW");
    viewport->GetScenode()->AddComponent<ScrollView>()->Content = content->GetRectTransform();
    EXPECT_EQ(ScreenRows(), "..../.RG./....");
}

TEST_F(ImageDrawingTest, NewPixelsShowOnceAppliedAndADestroyedTextureLeavesAPlainRectangle) {
    Screen::Resize({1, 1});
    const Ref<Sprite> sprite = SpriteOf("R");
    Add<Image>({0, 0, 1, 1})->SetSprite(sprite);
    sprite->Texture()->SetPixels(std::vector{Palette.at('G')});
    EXPECT_EQ(ScreenRows(), "R");
    sprite->Texture()->Apply();
    EXPECT_EQ(ScreenRows(), "G");
    Destroy(sprite->Texture());
    EXPECT_EQ(ScreenRows(), "W");
}

TEST_F(ImageDrawingTest, ScalingBlendsEveryPixelInAndLeavesNoDarkFringe) {
    const auto scaled = [](std::string_view rows, int width) {
        return Pictures::Scaled(TextureOf(rows), width, 1)->GetPixels(0, 0, width, 1);
    };
    // The centre of pixel 1 lies a quarter of the way from the black texel to the white one: 255 /
    // 4 is about 64.
    EXPECT_EQ(scaled(".W", 4)[1], (Pixel{64, 64, 64, 255}));
    // Shrinking averages all eight texels, 255 / 8 being about 32, instead of picking one.
    EXPECT_EQ(scaled("W.......", 1)[0], (Pixel{32, 32, 32, 255}));
    // Only alpha falls, to a quarter. The transparent neighbour's black must not darken the red.
    EXPECT_EQ(scaled("R ", 4)[2], (Pixel{0, 0, 255, 64}));
    EXPECT_THROW(scaled("R", 0), Base::ArgumentError);
}

} // namespace
} // namespace Host
