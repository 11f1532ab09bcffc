#include "VelkLite/I18n/I18nEngine.h"

#include "Support/LogCapture.h"
#include "VelkLite/I18n/I18nParser.h"

#include <gmock/gmock.h>

namespace Tech::Velk::I18n {
namespace {

using namespace testing;
using enum LanguageType;

TEST(I18nParser, ReadsEntriesAndBlocks) {
    const Support::LogCapture log;
    I18nParser parser;
    parser.Parse("#a=1\r\n#body\n\n one\n\ntwo\n###\nstray\n#name = Hi\n#a\n2");
    EXPECT_THAT(parser.Values, ElementsAre(Pair("a", "2"), Pair("body", "one\n\ntwo"), Pair("name ", " Hi")));
    EXPECT_THAT(log.Errors(), ElementsAre("Reperted i18n key : a"));
}

TEST(I18nParser, LinesAreTrimmedOfUnicodeWhiteSpaceAsWellAsAscii) {
    I18nParser parser;
    // U+3000 is the ideographic space, U+00A0 the no-break space, U+2003 the em space.
    parser.Parse("\u3000#title=\u306F\u3044\u3000\n#body\u2003\n\u00A0one\u00A0\r\n\u3000\n\u3000two\n\u3000###");
    EXPECT_THAT(parser.Values, ElementsAre(Pair("body", "one\n\ntwo"), Pair("title", "\u306F\u3044")));
}

TEST(I18nEngine, FormatsTextsAndAnswersForMissingOnes) {
    const Support::LogCapture log;
    I18nEngine::ParseData(English, "#k={{{0}}}\n#bad={1}", "ui.");
    EXPECT_EQ(I18nEngine::GetText(English, "ui.k", 3), "{3}");
    EXPECT_THROW(I18nEngine::GetText(English, "ui.bad", 3), Base::FormatError);
    EXPECT_EQ(I18nEngine::GetText(English, "missing"), "missing");
    EXPECT_FALSE(I18nEngine::GetText(French, "k"));
    EXPECT_THROW(I18nEngine::Clear(MaxValue), Base::ArgumentError);
    EXPECT_EQ(I18nEngine::SimpleNameToLang("fr"), Unknown);
    EXPECT_THAT(log.Errors(), ElementsAre("Cannot find i18n text : English missing", "Cannot find lang : French"));
}

} // namespace
} // namespace Tech::Velk::I18n
