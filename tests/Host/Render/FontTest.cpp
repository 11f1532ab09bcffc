#include "Host/Render/Font.h"

#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "Host/Render/LineBreaks.h"
#include "Support/HostTest.h"

namespace Host {
namespace {

using FontTest = Support::HostTest;

TEST(LineBreaksTest, LinesBreakWhereTheScriptAllows) {
    struct Case {
        std::u32string_view Text;
        float Width;
        std::string_view Lines;
    };
    const Case cases[] = {
        {U"one two three", 7, "one two|three"},
        {U"one   two", 4, "one|two"},
        {U"well-known", 7, "well-|known"},
        {U"a unbreakable", 5, "a|unbre|akabl|e"},
        {U"  indent", 5, "  ind|ent"},
        {U"ab", -1, "a|b"},
        {U"", 5, ""},
        {U"正在加载资源", 4, "正在加载|资源"},
        {U"加载完成。请", 4, "加载完|成。请"},
        {U"点击了「确定」", 4, "点击了|「确定」"},
        {U"版本v1.2更新", 4, "版本|v1.2|更新"},
        {U"게임을 시작합니다", 6, "게임을|시작합니다"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (const std::u32string_view line : WrapParagraph(c.Text, c.Width, [](char32_t) { return 1.0F; })) {
            lines.push_back(Base::FromUtf32(line));
        }
        EXPECT_EQ(Base::Join(lines, "|"), c.Lines);
    }
}

TEST_F(FontTest, MeasuresInProportionToTheSize) {
    const Ref<Font> font = Font::Default();
    // An ideograph is as wide as the em square.
    EXPECT_FLOAT_EQ(font->Measure("加载中", 40).x, 120);
    EXPECT_EQ(font->Measure("加载中", 10, 25), Vector2(20, 2 * font->LineHeight(10)));
    EXPECT_FLOAT_EQ(font->Measure("a\r\n\nb", 40).y, 3 * font->LineHeight(40));
    EXPECT_EQ(font->Measure("", 40), Vector2());

    const Vector2 room = font->Measure("Loading the game", 33);
    EXPECT_EQ(font->Measure("Loading the game", 33, room.x), room);
}

TEST_F(FontTest, RasterisedLineIsAsWideAsItWasMeasured) {
    const std::string line = "Illicit little lilies, Привет, 加载中";
    for (const float size : {11.0F, 17.5F, 64.0F}) {
        const float measured = Font::Default()->Measure(line, size).x;
        EXPECT_NEAR(Font::Default()->Rasterise(line, size).Width, measured, measured * 0.03) << size;
    }
}

TEST_F(FontTest, BytesThatAreNoFontAreRefused) {
    EXPECT_THROW(NewAsset<Font>(Base::ToBytes("not a font")), Base::FormatError);
    EXPECT_THROW(NewAsset<Font>(Base::Bytes()), Base::FormatError);
}

} // namespace
} // namespace Host
