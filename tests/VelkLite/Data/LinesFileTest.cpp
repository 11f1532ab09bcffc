#include "VelkLite/Data/LinesFile.h"

#include "Base/Files.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Data {
namespace {

using namespace testing;

TEST(LinesFile, EditsKeepTheIndentAndAreWrittenBack) {
    const auto path = Support::NewTempDir() / "f";
    Support::PutFile(path, "top\r\n  begin\nold\n  end\n");
    LinesFile file(path);
    EXPECT_TRUE(file.Replace("begin", "end", {"a", ""}));
    file.InsertAfter(R"(^\s+end$)", "b\r\nc");
    EXPECT_TRUE(file.CopyLines(0, 1, 2));
    file.DeleteLine(1, 2);
    EXPECT_EQ(file.MatchLastLine("b"), 5);
    EXPECT_TRUE(file.Write());
    EXPECT_EQ(Base::ReadAllText(path), "top\r\n  begin\n  a\n\n  end\n  b\n  c\n");
}

TEST(LinesFile, PatternThatMatchesTheEmptyTextDoesNotHang) {
    LinesFile file;
    file.Lines = {"axxbxx", "none", ""};
    EXPECT_EQ(file.Replace("x*", "xxx"), 1);
    EXPECT_THAT(file.Lines, ElementsAre("axxxbxxx", "none", ""));
}

TEST(LinesFile, BadLinesAndPatternsChangeNothing) {
    const Support::LogCapture log;
    LinesFile file;
    file.Lines = {"end", "begin"};
    file.InsertLine(3, "x");
    EXPECT_FALSE(file.Replace("begin", "end", {"x"}));
    EXPECT_FALSE(file.CopyLines(1, 0, 0));
    EXPECT_THROW(file.DeleteLine(1, 2), Base::ArgumentError);
    EXPECT_THROW(file.MatchLine("("), Base::FormatError);
    EXPECT_EQ(file.ToString(), "end\nbegin");
    EXPECT_THAT(log.Errors(), ElementsAre("Bad line number 3 at :0-1", "Cannot find replace range /begin/ - /end/ in ",
                                          "Bad lines scope : 1 > 0"));
}

} // namespace
} // namespace Tech::Velk::Data
