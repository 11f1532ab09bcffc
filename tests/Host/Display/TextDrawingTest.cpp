/*
 * Checks where text lands, how sharp it is and how much work it costs. Places are measured as the
 * box around the lit pixels, with tolerances because glyph shapes do not fill their cells. Cost is
 * measured with the counter of rasterised lines, read before and after a picture is drawn.
 */
#include "Host/Display/TextDrawing.h"

#include "PictureTest.h"

namespace Host {
namespace {

class TextDrawingTest : public PictureTest {
protected:
    void Configure(PlayerOptions& options) override { options.Device.Screen.Size = {200, 200}; }

    Ref<Text> AddText(std::string content, float size, Rect place = {0, 0, 200, 200}) {
        const Ref<Text> text = Add<Text>(place);
        text->Content = std::move(content);
        text->FontSize = size;
        return text;
    }

    /// The box around all that is not black.
    static Box Ink() {
        const Bitmap picture = *Pictures::OfScreen()->Applied();
        // The box starts inside out, so the first lit pixel sets both corners. An entirely black
        // picture would leave Min above Max.
        Box ink{Vector2(1000), Vector2(0)};
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                if (picture.At(x, y) != Palette.at('.')) {
                    ink = {glm::min(ink.Min, Vector2(x, y)), glm::max(ink.Max, Vector2(x + 1, y + 1))};
                }
            }
        }
        return ink;
    }

    // The counter keeps growing, so only the difference tells what one picture cost. The picture
    // itself is dropped.
    static std::int64_t LinesRasterisedByAPicture() {
        const std::int64_t before = TextDrawing::RasterisedLines();
        Pictures::OfScreen();
        return TextDrawing::RasterisedLines() - before;
    }
};

TEST_F(TextDrawingTest, AlignsWithinItsRectangle) {
    const Ref<Text> text = AddText("国", 40);
    // The y axis points up. At size 40 the glyph's centre is about 20 from the side and 24 from
    // the top or bottom edge.
    const std::pair<TextAlignment, Vector2> cases[] = {
        {TextAlignment::TopLeft, {20, 176}},
        {TextAlignment::Center, {100, 100}},
        {TextAlignment::Right, {180, 100}},
        {TextAlignment::Bottom, {100, 24}},
    };
    for (const auto& [alignment, center] : cases) {
        text->Alignment = alignment;
        const Box ink = Ink();
        EXPECT_LT(glm::distance((ink.Min + ink.Max) / 2.0F, center), 4) << Base::ToText(alignment);
    }
}

TEST_F(TextDrawingTest, WrapsOnlyWhenAskedAndTakesItsColour) {
    const Ref<Text> text = AddText("国国国国", 40, {50, 0, 100, 200});
    text->Color = {0, 1, 0, 1};
    // Two glyphs of 40 fit into the width of 100, so four make two lines, and the ink is a little
    // narrower than 80.
    EXPECT_NEAR(Ink().Size().x, 76, 6);
    EXPECT_NEAR(Ink().Size().y, 84, 6);
    text->Wrap = false;
    // On one line the four glyphs take nearly 160 and run past their rectangle without being cut.
    EXPECT_NEAR(Ink().Size().x, 156, 6);
    EXPECT_NE(ScreenRows().find('G'), std::string::npos);
}

TEST_F(TextDrawingTest, IsAsSharpOnAScaledCanvasAndBetweenPixelsAsAtItsOwnSize) {
    const Ref<Text> large = AddText("Sharp 国", 40);
    large->Alignment = TextAlignment::TopLeft;
    const std::string expected = ScreenRows();
    // The large text must go, or it would be in the second picture as well.
    Destroy(large->GetScenode());

    Root()->AddComponent<CanvasScaler>()->ReferenceResolution = {50, 50};
    // 200 / 50 scales the canvas by 4, so size 10 becomes 40 pixels. The offset of 0.07 becomes
    // 0.28 of a pixel and must not blur or shift the glyphs.
    AddText("Sharp 国", 10, {0.07F, 0, 50, 50})->Alignment = TextAlignment::TopLeft;
    EXPECT_EQ(ScreenRows(), expected);
}

TEST_F(TextDrawingTest, IsRasterisedWhenItChangesAndNotWhenItMovesOrFades) {
    const Ref<Text> text = AddText("one\ntwo", 20);
    Support::RunFrames();
    // Frames of a headless player draw no text; the first picture does, one count for each of the
    // two lines.
    EXPECT_EQ(TextDrawing::RasterisedLines(), 0);
    EXPECT_EQ(LinesRasterisedByAPicture(), 2);

    text->Color = {1, 0, 0, 0.5F};
    text->GetTransform()->SetLocalPosition({3, 4, 0});
    text->GetTransform()->SetLocalScale({1.2F, 1.2F, 1});
    EXPECT_EQ(LinesRasterisedByAPicture(), 0);

    text->Content = "three";
    EXPECT_EQ(LinesRasterisedByAPicture(), 1);
    text->FontSize = 21;
    EXPECT_EQ(LinesRasterisedByAPicture(), 1);
}

TEST_F(TextDrawingTest, HugeTextCostsOnlyWhatIsSeen) {
    const Ref<Text> text = AddText(std::string(100'000, 'x'), 20);
    // The screen of 200 has room for about eight lines of this size, however many the text wraps
    // into.
    EXPECT_LE(LinesRasterisedByAPicture(), 10);
    text->Wrap = false;
    EXPECT_LE(LinesRasterisedByAPicture(), 1);
    text->Content = "x";
    text->FontSize = 1e9F;
    // A glyph far larger than the screen must still be drawn at a bounded cost.
    EXPECT_EQ(LinesRasterisedByAPicture(), 1);
}

} // namespace
} // namespace Host
