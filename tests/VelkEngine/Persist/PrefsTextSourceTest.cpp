/*
 * Checks PrefsTextSource against the preferences file on disk: which ids it loads, what a change
 * writes, and what becomes of both the file and the changes when a file step fails. The entry
 * __keys__ lists the ids that the source owns, joined by commas; other entries are left as they
 * are. Tests put the file in place before the first access, inject errors for as long as a
 * FileFaults object lives, and compare the parsed file, the logs and the reported errors.
 */
#include "VelkEngine/Persist/PrefsTextSource.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/MainLoop.h"
#include "Host/Device/Preferences.h"
#include "Support/FileFaults/FileFaults.h"
#include "Support/HostTest.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"
#include "Support/UnhandledErrors.h"
#include "VelkLite/Persist/PropsArchive.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Persist {
namespace {

namespace fs = std::filesystem;
using Stored = std::map<std::string, std::string>;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Prefs : public Support::HostTest {
protected:
    static fs::path File() { return Host::Device::DataDir() / "preferences.json"; }
    // Parses the file afresh, past the preferences held in memory, so it shows what was really
    // saved.
    static Stored OnDisk() { return Base::ParseJson(Base::ReadAllText(File())).get<Stored>(); }
};

TEST_F(Prefs, LoadsWhatTheIndexListsAndSavesEveryChangeAtOnce) {
    // An empty entry, an id without a value and the index's own key are dropped on loading, and
    // foreign is no id because the index does not list it. That leaves a and b, and the next save
    // writes the index without the dropped ones.
    Support::PutFile(File(), R"({"__keys__": "a,,b,lost,__keys__", "a": "1", "b": "2", "foreign": "3"})");
    PrefsTextSource source;
    EXPECT_THAT(source.Ids(""), ElementsAre("a", "b"));

    source.Create("c", std::nullopt);
    EXPECT_EQ(OnDisk()["__keys__"], "a,b,c");
    source.Update("a", "one");
    EXPECT_EQ(OnDisk()["a"], "one");
    source.Delete("b");
    EXPECT_EQ(OnDisk(), (Stored{{"__keys__", "a,c"}, {"a", "one"}, {"c", ""}, {"foreign", "3"}}));
}

TEST_F(Prefs, IdsThatWouldCorruptTheIndexAreRefused) {
    Support::LogCapture logs;
    PrefsTextSource source;
    // A comma would split into the ids a and b when the index is read, and __keys__ would
    // overwrite the index itself.
    source.Create("a,b", "1");
    source.Create("__keys__", "1");
    EXPECT_THAT(logs.Errors(), ElementsAre("Key is not valid: a,b", "Key is not valid: __keys__"));
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(Prefs, TextThatIsNotUtf8IsStoredAsReplacementsWithOneWarningPerId) {
    Support::LogCapture logs;
    PrefsTextSource source;
    source.Create("a", "1\xFF");
    source.Update("a", "2\xFF");
    source.Create("b", "x\xFE");
    // This text already holds a genuine replacement character in valid UTF-8, so it causes no
    // warning.
    source.Create("c", "fine \xEF\xBF\xBD");
    EXPECT_EQ(OnDisk()["a"], "2\xEF\xBF\xBD");
    EXPECT_EQ(OnDisk()["b"], "x\xEF\xBF\xBD");
    EXPECT_THAT(logs.Messages(Support::LogCapture::Level::Warn),
                ElementsAre(testing::HasSubstr("preference a "), testing::HasSubstr("preference b ")));
}

TEST_F(Prefs, TwoSourcesKeepEachOthersIds) {
    PrefsTextSource first;
    PrefsTextSource second;
    first.Create("a", "1");
    // The second source was built before a existed. If it wrote the index from its own ids alone,
    // the result would be b and a would be lost.
    second.Create("b", "2");
    EXPECT_THAT(PrefsTextSource().Ids(""), ElementsAre("a", "b"));
}

TEST_F(Prefs, AFailedSaveIsLoggedAndMadeGoodByTheNext) {
    Support::LogCapture logs;
    PrefsTextSource source;
    source.Create("a", "old");
    {
        // The function gives the errno for a step, 0 letting it pass; here writes fail until the
        // block ends.
        const Support::FileFaults full(File().parent_path(),
                                       [](auto step, auto) { return step == "write" ? ENOSPC : 0; });
        source.Update("a", "new");
    }
    EXPECT_EQ(OnDisk()["a"], "old");
    EXPECT_THAT(logs.Errors(), ElementsAre(StartsWith("Save preferences error : ")));
    // Saving b writes the whole set, which brings the kept value of a to disk.
    source.Create("b", "");
    EXPECT_EQ(OnDisk()["a"], "new");
}

TEST_F(Prefs, AChangeThatCouldNotBeSavedIsSavedWhenSetAgainAndAtQuit) {
    Support::LogCapture logs;
    Velk::Persist::PropsArchive props(Base::New<PrefsTextSource>());
    props.SetString("a", "old");
    {
        const Support::FileFaults full(File().parent_path(),
                                       [](auto step, auto) { return step == "write" ? ENOSPC : 0; });
        props.SetString("a", "new");
        props.SetString("b", "new");
    }
    EXPECT_EQ(OnDisk()["a"], "old");
    // Two changes failed, but one error is logged for the spell of failures.
    EXPECT_THAT(logs.Errors(), ElementsAre(AllOf(StartsWith("Save preferences error : "), HasSubstr("kept"))));

    // The value equals the one in memory, yet it must save again, because the disk still has old;
    // b goes along.
    props.SetString("a", "new");
    EXPECT_EQ(OnDisk(), (Stored{{"__keys__", "a,b"}, {"a", "new"}, {"b", "new"}}));
    EXPECT_THAT(logs.Messages(Support::LogCapture::Level::Info), ElementsAre("The preferences are saved again"));

    {
        const Support::FileFaults full(File().parent_path(),
                                       [](auto step, auto) { return step == "write" ? ENOSPC : 0; });
        props.SetString("c", "at quit");
    }
    // No later change follows, so the shutdown is what saves c.
    Base::MainLoop::Shutdown();
    EXPECT_EQ(OnDisk()["c"], "at quit");
}

TEST_F(Prefs, AFileThatCannotBeReadIsSaidOnceAndEachRefusedSaveAtDebugLevel) {
    Support::UnhandledErrors reported;
    Support::PutFile(File(), R"({"a": "1"})");
    Support::LogCapture logs;
    {
        const Support::FileFaults faults(File().parent_path(),
                                         [](auto step, auto) { return step == "read" ? EIO : 0; });
        PrefsTextSource source;
        for (int frame = 0; frame < 50; ++frame) {
            source.Create("frame", std::to_string(frame));
        }
    }
    EXPECT_THAT(reported.Messages, ElementsAre(StartsWith("Cannot read the preferences")));
    EXPECT_THAT(logs.Errors(), IsEmpty());
    EXPECT_THAT(logs.Messages(Support::LogCapture::Level::Debug), Contains(StartsWith("Not saved: ")).Times(50));

    Base::MainLoop::Shutdown();
    EXPECT_THAT(logs.Messages(Support::LogCapture::Level::Warn),
                ElementsAre("The changes of these preferences are lost: frame"));
    EXPECT_EQ(Base::ReadAllText(File()), R"({"a": "1"})");
}

TEST_F(Prefs, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    Support::UnhandledErrors reported;
    Support::PutFile(File(), R"({"a": "cut o)");
    {
        // Renames fail for paths other than the preferences file, so the broken file cannot be
        // moved aside. Save has to throw then, since writing would destroy the old text.
        const Support::FileFaults stuck(File().parent_path(), [](auto step, const fs::path& file) {
            return step == "rename" && file != File() ? EIO : 0;
        });
        Host::Preferences::SetString("b", "1");
        EXPECT_THROW(Host::Preferences::Save(), Base::IOError);
    }
    Host::Preferences::Save();
    EXPECT_EQ(OnDisk(), (Stored{{"b", "1"}}));
    EXPECT_EQ(Base::ReadAllText(File().native() + ".damaged"), R"({"a": "cut o)");
    EXPECT_THAT(reported.Messages, Contains(StartsWith("Cannot read the preferences")));
}

TEST_F(Prefs, AFileThatTheDiskFailsToGiveIsKeptAndNotSavedOver) {
    Support::UnhandledErrors reported;
    const std::string content = R"({"__keys__": "a", "a": "1"})";
    Support::PutFile(File(), content);
    {
        const Support::FileFaults faults(File().parent_path(),
                                         [](auto step, auto) { return step == "read" ? EIO : 0; });
        EXPECT_FALSE(Host::Preferences::HasKey("a"));
    }
    Host::Preferences::SetString("b", "2");
    // The disk answers again, but the old entries were not loaded; a save now would replace them
    // with b alone.
    EXPECT_THROW(Host::Preferences::Save(), Base::IOError);
    EXPECT_EQ(Base::ReadAllText(File()), content);
    // A read error says nothing about the text, so the file is not set aside as damaged.
    EXPECT_FALSE(fs::exists(File().native() + ".damaged"));
    EXPECT_THAT(reported.Messages, ElementsAre(StartsWith("Cannot read the preferences")));
}

/// The preferences are read once a run, so each kind has a run of its own.
class PrefsInPlaceOfTheFile : public Prefs, public testing::WithParamInterface<Support::NonFile> {};

TEST_P(PrefsInPlaceOfTheFile, AreSaidOnceAtOnceAndNothingIsSavedOverIt) {
    Support::UnhandledErrors reported;
    Support::PutNonFile(File(), GetParam());
    {
        PrefsTextSource source;
        source.Create("a", "1");
        source.Create("b", "2");
    }
    EXPECT_TRUE(Host::Preferences::IsUnread());
    EXPECT_THROW(Host::Preferences::Save(), Base::IOError);
    EXPECT_THAT(reported.Messages, ElementsAre(StartsWith("Cannot read the preferences")));
    EXPECT_THAT(reported.Causes, ElementsAre(HasSubstr(": it is a ")));
    EXPECT_EQ(fs::symlink_status(File()).type(), Support::FileTypeOf(GetParam()));
    EXPECT_FALSE(fs::exists(File().native() + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsInPlaceOfTheFile, testing::ValuesIn(Support::AllNonFiles),
                         [](const auto& info) { return Support::NameOf(info.param); });

TEST_F(Prefs, AFileThatTheDiskFailsToGiveOnceIsRead) {
    Support::PutFile(File(), R"({"a": "1"})");
    int reads = 0;
    // The counter rises at read steps alone, thanks to the short circuit: the first read fails,
    // the second passes, and the value arrives within the same call.
    const Support::FileFaults faults(File().parent_path(),
                                     [&](auto step, auto) { return step == "read" && reads++ == 0 ? EIO : 0; });
    EXPECT_EQ(Host::Preferences::GetString("a"), "1");
}

} // namespace
} // namespace Tech::Velk::Orvan::Persist
