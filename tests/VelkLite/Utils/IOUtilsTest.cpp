/*
 * Runs the file helpers on a real folder and provokes real failures. Each test starts in a new
 * temporary directory that is made current, so relative paths lie there, with x in a/x.txt and y
 * in a/b/y.dat. A write, copy or move that fails must leave the old content whole, and its outcome
 * shows in the return value, the log or an exception.
 */
#include "VelkLite/Utils/IOUtils.h"

#include "Base/Clock.h"
#include "Base/Describe.h"
#include "Base/Files.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Tech::Velk::Utils {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct StoredScore {
    int Points = 0;
};

DESCRIBE_TYPE(StoredScore) {
    type.Field(MEMBER(Points));
}

struct FileHelpers : Test {
    FileHelpers() {
        std::filesystem::current_path(Support::NewTempDir());
        Support::PutFile("a/x.txt", "x");
        Support::PutFile("a/b/y.dat", "y");
    }

    /// Runs `write` as if the disk had room for two bytes a file.
    template <class Write>
    static auto OnAFullDisk(const Write& write) {
        // Going past the file size limit raises SIGXFSZ, which ends the process by default. When
        // it is ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers the soft limit alone; with rlim_max kept, the process may raise it again
        // afterwards.
        const rlimit tiny{2, limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        // The callback has to return and not throw, because the limit is put back only after it.
        const auto result = write();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return result;
    }

    Support::LogCapture Logged;
};

TEST_F(FileHelpers, WriteToAFullDiskIsTriedThreeTimesAndKeepsTheOldFile) {
    const bool isWritten = OnAFullDisk([] { return IOUtils::WriteTextFile("a/x.txt", "too long"); });

    EXPECT_FALSE(isWritten);
    // The pauses between the three tries add up to 1100 ms on Base::Clock.
    EXPECT_EQ(Base::Clock::Now(), 1100ms);
    EXPECT_EQ(Base::ReadAllText("a/x.txt"), "x");
    // The third failure shows up as the final error line, not as a third "Try IO task" line.
    EXPECT_THAT(Logged.Messages(Logger::LogConst::LOG_TYPE_ALL),
                ElementsAre("[write] a/x.txt, 8 characters", StartsWith("Try IO task error 1 : "),
                            StartsWith("Try IO task error 2 : "), "Write text file error : a/x.txt"));
}

TEST_F(FileHelpers, OtherWritersAlsoLeaveTheOldFileWholeWhenTheyFail) {
    Support::PutFile("c/long.txt", "too long");
    // SerializeMethod has no result to test, so its failure is caught with Base::Try and turned
    // into the false that the others return.
    const std::pair<std::string_view, std::function<bool()>> writers[] = {
        {"WriteFile", [] { return IOUtils::WriteFile("a/x.txt", Base::AsBytes("too long")); }},
        {"CopyFile", [] { return IOUtils::CopyFile("c/long.txt", "a/x.txt"); }},
        {"SerializeMethod", [] { return !Base::Try([] { IOUtils::SerializeMethod("a/x.txt", "too long"); }); }},
    };
    for (const auto& [name, write] : writers) {
        EXPECT_FALSE(OnAFullDisk(write)) << name;
        EXPECT_EQ(Base::ReadAllText("a/x.txt"), "x") << name;
        // x.txt and b are the two entries; a third would be a temporary file left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("a"), {}), 2) << name << " left a file";
    }
}

TEST_F(FileHelpers, MovesAndCopiesOntoTheSourceLeaveItAlone) {
    // This is the same file under another spelling, so comparing the path texts is not enough, and
    // clearing the target first would destroy the source.
    EXPECT_TRUE(IOUtils::MoveFile("a/x.txt", "a/b/../x.txt"));
    EXPECT_TRUE(IOUtils::CopyFile("a/x.txt", "./a/x.txt"));
    EXPECT_TRUE(IOUtils::MoveDir("a", "./a/"));
    EXPECT_EQ(Base::ReadAllText("a/x.txt"), "x");
}

TEST_F(FileHelpers, FailedMoveOrCopyKeepsBothSides) {
    EXPECT_FALSE(IOUtils::MoveDir("a", "a/b"));
    // Replacing a would delete the very folder that is being moved.
    EXPECT_FALSE(IOUtils::MoveDir("a/b", "a"));
    EXPECT_FALSE(IOUtils::MoveFile("a/x.txt", "a/b/y.dat", false));
    EXPECT_FALSE(IOUtils::CopyFile("a/x.txt", "a/b/y.dat", false));
    EXPECT_THAT(*IOUtils::FindDirs(".", true), SizeIs(2));
    EXPECT_EQ(Base::ReadAllText("a/x.txt") + Base::ReadAllText("a/b/y.dat"), "xy");
}

TEST_F(FileHelpers, MovedFolderReplacesTheOldOneWhole) {
    Support::PutFile("c/old", "");
    EXPECT_TRUE(IOUtils::MoveDir("a/b", "c"));
    EXPECT_THAT(IOUtils::FindFiles(".", true), ElementsAre(EndsWith("/a/x.txt"), EndsWith("/c/y.dat")));
}

TEST_F(FileHelpers, CopyIntoItsOwnSubtreeEndsAndListingsSkipTemporaryFiles) {
    Support::PutFile("a/.~replacing-1-1", "");
    // The target lies inside the source, so the copy must not pick up its own output, or it would
    // never end. The pattern takes y.dat and leaves x.txt, and one copied file is listed.
    EXPECT_TRUE(IOUtils::CopyDir("a", "a/b/copy", true, "?.d*"));
    EXPECT_THAT(IOUtils::FindFiles("a", true),
                ElementsAre(EndsWith("a/x.txt"), EndsWith("a/b/y.dat"), EndsWith("a/b/copy/b/y.dat")));
}

TEST_F(FileHelpers, CopyBetweenFolderObjectsLeavesOutWhatTheRuleRefuses) {
    using Folder = std::filesystem::directory_entry;
    // Refusing a folder leaves out everything below it, so y.dat does not arrive either.
    IOUtils::CopyDir(Folder("a"), Folder("c"), true, {}, [](const std::string& path) { return !path.ends_with("/b"); });
    EXPECT_THAT(IOUtils::FindFiles("c", true), ElementsAre(EndsWith("/c/x.txt")));
}

TEST_F(FileHelpers, MissingThingsGetTheirQuietAnswers) {
    EXPECT_TRUE(IOUtils::DeleteFile("no") && IOUtils::DeleteDir("no"));
    // WriteFile without any bytes returns false and creates nothing, as the size of -1 below
    // confirms.
    EXPECT_FALSE(IOUtils::ReadFile("no") || IOUtils::FindDirs("no") || IOUtils::WriteFile("no", {}));
    EXPECT_EQ(IOUtils::FileSize("no"), -1);
    EXPECT_EQ(IOUtils::FileModifyTime("a"), -1);
    EXPECT_FALSE(IOUtils::ReadTextFile("no"));
    EXPECT_THAT(Logged.Errors(), ElementsAre("Read text file error : no"));
    // Backslashes become slashes and an empty part is skipped; a part that starts at the root
    // discards what came before it.
    EXPECT_EQ(IOUtils::Paths("a\\b", "", "c"), "a/b/c");
    EXPECT_EQ(IOUtils::Paths("a", "/b"), "/b");
}

TEST_F(FileHelpers, ByteOrderMarksAreWrittenAndHonoured) {
    IOUtils::WriteTextFile("d/t", "é", true);
    EXPECT_EQ(Base::ReadAllText("d/t"), "\xEF\xBB\xBF\xC3\xA9");
    EXPECT_EQ(IOUtils::ReadTextFile("d/t"), "é");
    Support::PutFile("d/t", "\xFF\xFE\x2D\x4E");
    // FF FE marks little-endian UTF-16, so 2D 4E is U+4E2D.
    EXPECT_EQ(IOUtils::ReadTextFile("d/t", true), "中");
}

TEST_F(FileHelpers, ObjectFileReadsBackAndIsRefusedWhenCutShort) {
    using List = std::vector<Base::Value>;
    IOUtils::SerializeMethod("o/f", List{"hi", nullptr, std::vector{1, 2}, StoredScore{7}});
    const auto list = IOUtils::ReserializeMethod("o/f").Get<List>();
    ASSERT_THAT(list, SizeIs(4));
    EXPECT_EQ(list[0].Get<std::string>(), "hi");
    EXPECT_THAT(list[2].Get<std::vector<int>>(), ElementsAre(1, 2));
    EXPECT_EQ(list[3].Get<StoredScore>().Points, 7);

    const std::string whole = Base::ReadAllText("o/f");
    // Cuts the file at each length from 0 to one byte short, so that no prefix can pass for a
    // smaller valid object.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        Support::PutFile("o/f", whole.substr(0, size));
        EXPECT_THROW(IOUtils::ReserializeMethod("o/f"), Base::FormatError);
    }
}

} // namespace
} // namespace Tech::Velk::Utils
