#include "Base/Files.h"

#include "Base/Error.h"
#include "Base/Settings.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Base {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<fs::path> entriesOf(const fs::path& folder) {
    return {fs::directory_iterator(folder), {}};
}

TEST(Files, AFailedWriteLeavesTheOldContentAndNothingElse) {
    const fs::path file = Support::NewTempDir() / "save";
    ReplaceFile(file, AsBytes("old"));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto error = Try([&] { ReplaceFile(file, AsBytes("too long for the disk")); });
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    ASSERT_TRUE(error);
    EXPECT_THAT(error->Message(), testing::HasSubstr(file.string()));
    EXPECT_EQ(ReadAllText(file), "old");
    EXPECT_THAT(entriesOf(file.parent_path()), ElementsAre(file));
}

TEST(Files, AWriteClearsAwayWhatACrashLeft) {
    const fs::path folder = Support::NewTempDir();
    Support::PutFile(folder / ".~replacing-1-0", "half");
    ReplaceFile(folder / "save", AsBytes("new"));
    EXPECT_THAT(entriesOf(folder), ElementsAre(folder / "save"));
}

TEST(Files, MovingOrCopyingAsideNeverOverwrites) {
    const fs::path file = Support::NewTempDir() / "save";
    Support::PutFile(file, "first");
    const fs::path first = MoveAside(file);
    Support::PutFile(file, "second");
    EXPECT_EQ(ReadAllText(MoveAside(file)), "second");
    EXPECT_EQ(ReadAllText(first), "first");

    Support::PutFile(file, "third");
    const fs::path copy = CopyAside(file);
    EXPECT_EQ(copy, file.native() + ".damaged-3");
    EXPECT_EQ(ReadAllText(copy), "third");
    EXPECT_EQ(ReadAllText(file), "third");
}

TEST(Files, WhatIsNoRegularFileIsAFileThatCannotBeReadAndSaysSoAtOnce) {
    const fs::path folder = Support::NewTempDir();
    const fs::path file = folder / "save";
    for (const Support::NonFile kind : Support::AllNonFiles) {
        SCOPED_TRACE(Support::NameOf(kind));
        Support::PutNonFile(file, kind);
        EXPECT_THAT([&] { ReadAllBytes(file); }, ThrowsMessage<IOError>(HasSubstr(file.string())));
        EXPECT_THROW(ReadAllText(file), IOError);
        EXPECT_THROW(ReadTextIfAny(file), IOError);
        EXPECT_THROW(CopyAside(file), IOError);
        EXPECT_EQ(fs::symlink_status(file).type(), Support::FileTypeOf(kind));
    }
    fs::remove_all(file);
    Support::PutFile(folder / "sound", "sound");
    fs::create_symlink("sound", file);
    EXPECT_EQ(ReadTextIfAny(file), "sound");
}

TEST(Settings, FailuresNameTheFileAndTheMemberButNoValue) {
    const fs::path file = Support::NewTempDir() / "settings.json";
    Support::PutFile(file, R"({"Keys":["a",2]})");
    Settings::Load(file);
    EXPECT_EQ(Settings::Get("Limit", 7), 7);
    EXPECT_THAT([] { Settings::Get<int>("Limit"); },
                ThrowsMessage<FormatError>(EndsWith("settings.json: Limit: missing")));
    EXPECT_THAT([] { Settings::Get<std::vector<std::string>>("Keys"); },
                ThrowsMessage<FormatError>(EndsWith("settings.json: Keys[1]: expected a text, found number")));

    Support::PutFile(file, R"({"Key":"secret)");
    EXPECT_THAT([&] { Settings::Load(file); }, ThrowsMessage<FormatError>(testing::Not(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace Base
