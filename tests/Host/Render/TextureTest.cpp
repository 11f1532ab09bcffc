#include "Host/Render/Texture.h"

#include "Base/Files.h"
#include "Host/Assets/Asset.h"
#include "Support/HostTest.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using TextureTest = Support::HostTest;

Base::Bytes image(std::string_view name) {
    return Base::ReadAllBytes(Support::SourceDir() / "tests/Host/Render/Images" / name);
}

/// `bytes`, overwritten from `offset` bytes after the start of `landmark`.
Base::Bytes patched(Base::Bytes bytes, std::string_view landmark, std::size_t offset, const Base::Bytes& patch) {
    std::ranges::copy(patch, &bytes.at(Base::AsText(bytes).find(landmark) + offset));
    return bytes;
}

MATCHER_P4(IsRgba, r, g, b, a, "") {
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 3 && arg.a == a;
}

TEST_F(TextureTest, DecodesPngAndJpegWithTheBottomRowFirst) {
    const Ref<Texture2D> texture = NewAsset<Texture2D>(2, 2);
    const auto pixelOfRow = [&](int y) { return texture->GetPixels(3, y, 1, 1).front(); };

    texture->Decode(image("RedOverBlue.jpg"));
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_THAT(pixelOfRow(0), IsRgba(0, 0, 255, 255));
    EXPECT_THAT(pixelOfRow(15), IsRgba(255, 0, 0, 255));

    texture->Decode(image("RedOverNothing.png"));
    EXPECT_EQ(pixelOfRow(0).a, 0);
    EXPECT_THAT(pixelOfRow(15), IsRgba(255, 0, 0, 255));

    texture->Decode(image("WhiteOverBlack16.png"));
    EXPECT_THAT(pixelOfRow(0), IsRgba(0, 0, 0, 255));
    EXPECT_THAT(pixelOfRow(15), IsRgba(255, 255, 255, 255));
}

TEST_F(TextureTest, RefusesOtherFormatsAndDamagedOrHugeImagesAndStaysAsItWas) {
    const Base::Bytes png = image("RedOverNothing.png");
    const Base::Bytes jpeg = image("RedOverBlue.jpg");
    const std::pair<Base::Bytes, const char*> cases[] = {
        {{}, "neither PNG nor JPEG"},
        {image("RedOverBlue.gif"), "neither PNG nor JPEG"},
        {{png.begin(), png.begin() + 18}, "cut short"},
        {{png.begin(), png.end() - 24}, "damaged"},
        {{jpeg.begin(), jpeg.begin() + 30}, "cut short"},
        {patched(png, "IHDR", 4, {0, 0, 0x40, 0, 0, 0, 0x40, 0}), "16384 by 16384"},
        {patched(png, "IHDR", 4, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "4294967295 by"},
        {patched(jpeg, "\xFF\xC2", 5, {0xEA, 0x60, 0xC3, 0x50}), "50000 by 60000"},
        {patched(jpeg, "\xFF\xC2", 4, {3}), "damaged"},
    };
    const Ref<Texture2D> texture = NewAsset<Texture2D>(2, 3);
    for (const auto& [bytes, problem] : cases) {
        EXPECT_THAT([&] { texture->Decode(bytes); }, ThrowsMessage<Base::FormatError>(HasSubstr(problem)));
    }
    EXPECT_EQ(texture->GetPixels(0, 0, 2, 3), std::vector<Pixel>(6));
}

TEST_F(TextureTest, PixelsSurviveEncoding) {
    const std::vector<Pixel> pixels{{1, 2, 3, 255}, {4, 5, 6, 128}, {7, 8, 9, 1}, {10, 11, 12, 0}};
    const Ref<Texture2D> texture = NewAsset<Texture2D>(2, 2);
    texture->SetPixels(pixels);
    EXPECT_EQ(texture->GetPixels(1, 0, 1, 2), (std::vector{pixels[1], pixels[3]}));
    EXPECT_EQ(Bitmap::Decode(texture->EncodePng()).Pixels, pixels);
}

TEST_F(TextureTest, SizesAndRectanglesThatDoNotFitAreCallerErrors) {
    const Ref<Texture2D> texture = NewAsset<Texture2D>(4, 4);
    EXPECT_THROW(NewAsset<Texture2D>(0, 4), Base::ArgumentError);
    EXPECT_THROW(NewAsset<Texture2D>(100'000, 100'000), Base::ArgumentError);
    EXPECT_THROW(texture->GetPixels(-1, 0, 2, 2), Base::ArgumentError);
    EXPECT_THROW(texture->GetPixels(1, 1, INT_MAX, 1), Base::ArgumentError);
    EXPECT_THROW(texture->SetPixels(std::vector<Pixel>(15)), Base::ArgumentError);
    EXPECT_THROW(NewAsset<Sprite>(texture, Rect{2, 0, 3, 4}), Base::ArgumentError);
    EXPECT_THROW(NewAsset<Sprite>(texture, Rect{0, 0, 4, 4})->SetBorder({.Left = 3, .Right = 2}), Base::ArgumentError);
}

} // namespace
} // namespace Host
