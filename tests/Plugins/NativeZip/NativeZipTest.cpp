/*
 * Packs a small folder with NativeZipUtils, unpacks it into Target and compares the result.
 * Failures have to come back as false or nullopt with an error in the log, not as exceptions. Temp
 * is the work folder handed to the calls and must be empty after them, while Target must not exist
 * after a failed extraction.
 */
#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Settings.h"
#include "Host/Zip/ZipWriter.h"
#include "Plugins/NativeZip/NativeZipArchive.h"
#include "Plugins/NativeZip/NativeZipUtils.h"
#include "Plugins/NativeZip/PluginNativeZip.h"
#include "Support/EngineTest.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

namespace VelkSdk::Plugins::NativeZip {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class NativeZipTest : public Support::EngineTest {
protected:
    // The folders below are initialised before this body runs. The empty folder comes back only if
    // the archive records folders as well as files.
    NativeZipTest() {
        Support::PutFile(Source / "1", "one");
        Support::PutFile(Source / "sub/存档.txt", "two");
        fs::create_directory(Source / "empty");
    }

    const fs::path Source = Support::NewTempDir();
    const fs::path Temp = Support::NewTempDir();
    // "new" is not created here, so a test can tell whether an extraction made it.
    const fs::path Target = Support::NewTempDir() / "new";
};

TEST_F(NativeZipTest, FolderComesBackFromEveryKindOfArchive) {
    const std::pair<std::optional<Base::Bytes>, std::string> archives[] = {
        {NativeZipUtils::ZipDir(Source, Temp), "not needed"},
        {NativeZipUtils::ZipDirPro(Source, Temp), ""},
        {NativeZipUtils::ZipDirPro(Source, Temp, "secret"), "secret"},
    };
    for (const auto& [archive, password] : archives) {
        // Without this, files from the previous archive could satisfy the checks.
        fs::remove_all(Target);
        EXPECT_TRUE(NativeZipUtils::UnzipDirPro(archive.value(), Target, Temp, password));
        EXPECT_EQ(Base::ReadAllText(Target / "1"), "one");
        EXPECT_EQ(Base::ReadAllText(Target / "sub/存档.txt"), "two");
        EXPECT_TRUE(fs::is_directory(Target / "empty"));
    }
    EXPECT_TRUE(NativeZipUtils::UnzipDirPro(NativeZipUtils::ZipDirPro(Source / "empty", Temp).value(), Target, Temp));
    EXPECT_TRUE(fs::is_empty(Temp));
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(NativeZipTest, FailedExtractionAnswersFalse) {
    const Base::Bytes escaping = Host::ZipEntries({{"../x", {1}}});
    // Four ways to fail: a wrong password, a name that climbs out of the folder, the same archive
    // wrapped in an "archive_data" entry, and bytes that are no archive.
    for (const Base::Bytes& archive : {NativeZipUtils::ZipDirPro(Source, Temp, "secret").value(), escaping,
                                       Host::ZipEntries({{"archive_data", escaping}}), Base::ToBytes("no archive")}) {
        // Cleared for each archive, so that each must log exactly one error.
        Logs().Clear();
        EXPECT_FALSE(NativeZipUtils::UnzipDirPro(archive, Target, Temp, "wrong"));
        EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("Unzip dir error, dir=" + Target.native())));
        EXPECT_FALSE(fs::exists(Target));
        EXPECT_TRUE(fs::is_empty(Temp));
    }
}

TEST_F(NativeZipTest, MissingInputIsLogged) {
    EXPECT_EQ(NativeZipUtils::ZipDirPro("/none", Temp), std::nullopt);
    EXPECT_FALSE(NativeZipUtils::UnzipDirPro({}, "dir", Temp));
    // Opening a missing file logs an error but still yields an object that keeps its name.
    EXPECT_EQ(NativeZipArchive("/none.zip").Filename(), "/none.zip");
    EXPECT_THAT(Logs().Errors(), ElementsAre("Directory does not exist : /none", "Unzip data is empty : dir",
                                             "Cannot find zip file : /none.zip"));
}

TEST_F(NativeZipTest, MissingEntryIsSilentAndADamagedArchiveIsNot) {
    const Base::Bytes archive = NativeZipUtils::ZipDir(Source, Temp).value();
    EXPECT_EQ(NativeZipUtils::ReadFile(archive, "1"), Base::ToBytes("one"));
    EXPECT_EQ(NativeZipUtils::ReadFile(archive, "2"), std::nullopt);
    // The first 40 bytes lack the directory at the end. The result equals that of a missing entry;
    // only the log tells the two apart.
    EXPECT_EQ(NativeZipUtils::ReadFile(Base::ByteSpan(archive).first(40), "1"), std::nullopt);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Read zip file error : 1"));
}

TEST_F(NativeZipTest, EntryPastTheLimitIsExtractedButNotRead) {
    const fs::path settings = Temp / "settings.json";
    Base::ReplaceFile(settings, Base::ToBytes(Base::JsonText({{"MaxZipEntryBytes", 1000}})));
    Base::Settings::Load(settings);
    fs::remove(settings);
    // One byte more than the limit of 1000.
    const std::string large(1001, 'x');
    Support::PutFile(Source / "1", large);

    const Base::Bytes plain = NativeZipUtils::ZipDir(Source, Temp).value();
    EXPECT_EQ(NativeZipUtils::ReadFile(plain, "1"), std::nullopt);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Read zip file error : 1"));
    for (const Base::Bytes& archive : {plain, NativeZipUtils::ZipDirPro(Source, Temp, "secret").value()}) {
        fs::remove_all(Target);
        EXPECT_TRUE(NativeZipUtils::UnzipDirPro(archive, Target, Temp, "secret"));
        EXPECT_EQ(Base::ReadAllText(Target / "1"), large);
    }
    // Still only the error from ReadFile, so the extractions logged nothing.
    EXPECT_THAT(Logs().Errors(), testing::SizeIs(1));
}

TEST_F(NativeZipTest, ArchiveDeletesOnlyItsOwnCopy) {
    // Built from bytes, the archive owns the file it writes. The second object merely opens that
    // file by name, so disposing of it must leave the file in place.
    NativeZipArchive copy(Base::ToBytes("bytes"));
    NativeZipArchive(copy.Filename()).Dispose();
    EXPECT_EQ(Base::ReadAllText(copy.Filename()), "bytes");
    copy.Dispose();
    EXPECT_FALSE(fs::exists(copy.Filename()));
}

TEST(PluginNativeZip, SitsWithTheOtherPluginTypes) {
    Tech::Velk::Orvan::Plugins::PluginNativeZip plugin;
    plugin.InitPlugin();
    // The reflected name carries the namespace of the other plug-ins, not the one this test sits
    // in.
    EXPECT_EQ(Base::Type::Of<PluginNativeZip>().FullName(), "Tech.Velk.Orvan.Plugins.PluginNativeZip");
}

} // namespace
} // namespace VelkSdk::Plugins::NativeZip
