/*
 * Converts archive folders between plain and keyed files, from one key to another and back, and
 * compares the whole folder with the expected one. An archive is a map from relative path to
 * content: `plainArchive` and `keyedArchive` build it, `folderWith` writes it out and `contentOf`
 * reads it back. The last tests break a conversion off at one file operation after another and
 * check that it can still be finished or undone.
 */
#include "VelkLite/Utils/ArchiveUtils.h"

#include "Base/Files.h"
#include "Support/FileFaults/FileFaults.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

#include <map>

namespace Tech::Velk::Utils {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using testing::Contains;
using testing::StartsWith;

// The two identities are spelt differently, bare and in braces, and the `ucid` file is expected to
// keep the spelling it was given.
const std::string Alice = "00112233445566778899aabbccddeeff";
const std::string Bob = "{F0E1D2C3-B4A5-9687-7869-5A4B3C2D1E0F}";
// The first three groups of the GUID have their bytes reversed, so 00112233 gives 33 22 11 00; the
// last eight bytes keep their order.
const Base::Bytes AliceKey{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                           0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

// "zeros" is plain and yet passes the check under any key.
const Files Texts{{"hero", "a text that takes two writes: 勇者"}, {"sub/ucid", ""}, {"zeros", std::string(4, '\0')}};

// "sub/ucid" in the texts shares its name with the marker file but is ordinary data, and is
// converted like the others.
Files plainArchive(const std::string& ucid) {
    Files files = Texts;
    files.insert({{"archive_ver", "3"}, {"ucid", ucid}});
    return files;
}

// Needs a `ucid` that gives a key, since the key is used unchecked. Only the texts are keyed;
// "archive_ver" and "ucid" stay plain, as they must be read before the key is known.
Files keyedArchive(const std::string& ucid) {
    Files files = plainArchive(ucid);
    const DataKey key = ArchiveUtils::GuidToKey(ucid);
    for (const auto& [path, text] : Texts) {
        // The key is applied with the bare file name, so "sub/ucid" is written as "ucid".
        files[path] = Base::AsText(*PersistUtils::WriteData(fs::path(path).filename().native(), text, key));
    }
    std::string& check = files["check_code"] = ArchiveUtils::CHECK_CODE_STR();
    for (std::size_t i = 0; i < check.size(); ++i) {
        // The 16 bytes of the key repeat: characters 0 and 16 are both combined with byte 0.
        check[i] = static_cast<char>(check[i] ^ (*key)[i % 16]);
    }
    return files;
}

std::string folderWith(const Files& files) {
    const fs::path folder = Support::NewTempDir();
    for (const auto& [path, content] : files) {
        Support::PutFile(folder / path, content);
    }
    return folder;
}

Files contentOf(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Temporary files left by a broken-off write are not part of the archive and are ignored,
        // as are folders.
        if (entry.is_regular_file() && !Base::IsTemporaryFile(entry.path().filename().native())) {
            files[entry.path().lexically_relative(folder)] = Base::ReadAllText(entry);
        }
    }
    return files;
}

TEST(ArchiveUtils, EverySpellingOfAGuidGivesItsKey) {
    Support::LogCapture logs;
    for (const char* guid : {Alice.c_str(), " 00112233-4455-6677-8899-AABBCCDDEEFF\n",
                             "{00112233-4455-6677-8899-aabbccddeeff}", "(00112233445566778899aabbccddeeff)"}) {
        EXPECT_EQ(ArchiveUtils::GuidToKey(guid), AliceKey) << guid;
    }
    // Too short, brackets that do not match, a misplaced hyphen and a digit that is not
    // hexadecimal all give no key. Five spellings but four errors: one of them is refused without
    // a log line.
    for (const char* guid : {"", "0011", "{00112233445566778899aabbccddeeff)", "0011223-34455-6677-8899-aabbccddeeff",
                             "g0112233445566778899aabbccddeeff"}) {
        EXPECT_FALSE(ArchiveUtils::GuidToKey(guid)) << guid;
    }
    EXPECT_THAT(logs.Errors(), AllOf(testing::SizeIs(4), Each(StartsWith("Parse ucid to guid error. ucid="))));
}

TEST(ArchiveUtils, InitWritesTheMarkerFiles) {
    const std::string folder = Support::NewTempDir() / "new/archive";
    EXPECT_EQ(ArchiveUtils::InitArchivePath(folder, 3, Alice, true), folder);
    EXPECT_EQ(contentOf(folder),
              (Files{{"archive_ver", "3"}, {"ucid", Alice}, {"check_code", keyedArchive(Alice)["check_code"]}}));

    // An identity that gives no key must not leave the old check code behind. The lookup gives ""
    // for an empty file and for a missing one alike.
    ArchiveUtils::InitArchivePath(folder, 3, "nobody", true);
    EXPECT_EQ(contentOf(folder)["check_code"], "");
}

TEST(ArchiveUtils, AFolderIsKeyedRekeyedAndRestored) {
    const std::string folder = folderWith(plainArchive(Alice));
    // Makes the folder the current one, so that "." can name it below.
    fs::current_path(folder);
    // Decoding plain files succeeds and changes nothing. The next call takes the key from the
    // folder's own `ucid`, and the one after finds the files keyed and must not key them twice.
    EXPECT_TRUE(ArchiveUtils::DecodeArchivePath(folder));
    EXPECT_TRUE(ArchiveUtils::EncodeArchivePath(folder + "/"));
    EXPECT_TRUE(ArchiveUtils::EncodeArchivePath(folder, Alice));
    EXPECT_EQ(contentOf(folder), keyedArchive(Alice));
    EXPECT_TRUE(ArchiveUtils::EncodeArchivePath(".", Bob));
    EXPECT_EQ(contentOf(folder), keyedArchive(Bob));
    EXPECT_TRUE(ArchiveUtils::DecodeArchivePath(folder));
    // Decoding removes the key but not the identity, which stays the one given last.
    EXPECT_EQ(contentOf(folder), plainArchive(Bob));

    // An empty path fails and is not taken for the current folder, which is a valid archive here.
    EXPECT_FALSE(ArchiveUtils::EncodeArchivePath("", Alice));
    EXPECT_FALSE(ArchiveUtils::DecodeArchivePath(folder + "/none"));
}

TEST(ArchiveUtils, AConversionThatCannotSucceedChangesNothing) {
    const auto keyedWith = [](const std::string& file, const std::string& content) {
        Files files = keyedArchive(Alice);
        files[file] = content;
        return files;
    };
    Files withoutIdentity = keyedArchive(Alice);
    withoutIdentity.erase("ucid");
    // A damaged file, a valid identity that is not the one the files were keyed with, one that
    // gives no key, and none at all. Both directions need the old key, so both must fail before
    // any file is replaced.
    const std::pair<Files, std::string> cases[] = {
        {keyedWith("sub/ucid", "damaged"), "Data check error "},
        {keyedWith("ucid", std::string(32, '1')), "Check code test fail : " + std::string(32, '1')},
        {keyedWith("ucid", "nobody"), "Make key fail : nobody"},
        {withoutIdentity, "Cannot find ucid : "},
    };
    for (const auto& [files, error] : cases) {
        Support::LogCapture logs;
        const std::string folder = folderWith(files);
        EXPECT_FALSE(ArchiveUtils::DecodeArchivePath(folder));
        EXPECT_FALSE(ArchiveUtils::EncodeArchivePath(folder, Bob));
        EXPECT_EQ(contentOf(folder), files);
        EXPECT_THAT(logs.Errors(), Contains(StartsWith(error)));
    }
    // Here the new identity is the bad one, which must be noticed whether or not the files are
    // keyed yet.
    for (const Files& files : {plainArchive(Alice), keyedArchive(Alice)}) {
        const std::string folder = folderWith(files);
        EXPECT_FALSE(ArchiveUtils::EncodeArchivePath(folder, "nobody"));
        EXPECT_EQ(contentOf(folder), files);
    }
}

TEST(ArchiveUtils, WhatTheGameWroteAfterAFailedConversionIsKept) {
    const std::string folder = folderWith(plainArchive(Alice));
    {
        // Fails only the rename onto "hero" and lets the rest through. The faults end with this
        // block, so the writes after it succeed.
        const Support::FileFaults full(folder, [](std::string_view operation, const fs::path& file) {
            return operation == "rename" && file.filename() == "hero" ? ENOSPC : 0;
        });
        ASSERT_FALSE(ArchiveUtils::EncodeArchivePath(folder));
    }
    // One file is now written plain and the other keyed. Finishing the conversion must key the
    // first and leave the second as it is, without bringing back older contents of either.
    ASSERT_TRUE(PersistUtils::WriteDataFile(folder, "hero", "newer"));
    ASSERT_TRUE(PersistUtils::WriteDataFile(folder, "zeros", "newest", AliceKey));

    EXPECT_TRUE(ArchiveUtils::EncodeArchivePath(folder));
    EXPECT_EQ(PersistUtils::ReadDataFile(folder, "hero", AliceKey), "newer");
    EXPECT_EQ(PersistUtils::ReadDataFile(folder, "zeros", AliceKey), "newest");
}

enum class Conversion { Encode, Decode, Rekey };

class InterruptedConversion : public testing::TestWithParam<Conversion> {
protected:
    // Encoding and rekeying both end keyed for Bob but start plain or keyed for Alice; decoding
    // keeps Alice.
    static Files Before() { return GetParam() == Conversion::Encode ? plainArchive(Alice) : keyedArchive(Alice); }
    static Files After() { return GetParam() == Conversion::Decode ? plainArchive(Alice) : keyedArchive(Bob); }

    static bool Convert(const std::string& folder) {
        return GetParam() == Conversion::Decode ? ArchiveUtils::DecodeArchivePath(folder)
                                                : ArchiveUtils::EncodeArchivePath(folder, Bob);
    }

    /// The job can be finished, and it can be given up for plain files instead.
    static void ExpectRecovery(const std::string& folder) {
        // The copy is taken first, because finishing the job changes the folder. Giving up may
        // leave either identity, depending on how far the conversion had come.
        const std::string copy = Support::NewTempDir();
        fs::copy(folder, copy, fs::copy_options::recursive);
        EXPECT_TRUE(ArchiveUtils::DecodeArchivePath(copy));
        EXPECT_THAT(contentOf(copy), testing::AnyOf(plainArchive(Alice), plainArchive(Bob)));

        EXPECT_TRUE(Convert(folder));
        EXPECT_EQ(contentOf(folder), After());
    }

    Support::LogCapture logs_;
};

TEST_P(InterruptedConversion, LosesNothingWhicheverOperationFails) {
    int n = 0;
    // Fails the first operation, then the second and so on, until a run has fewer than n. A
    // conversion that reports success despite the fault must be complete.
    for (bool isReached = true; isReached && !HasFailure();) {
        SCOPED_TRACE(++n);
        const std::string folder = folderWith(Before());
        bool isDone = false;
        isReached = Support::FailAtOperation(folder, n, [&] { isDone = Convert(folder); });
        if (isDone) {
            EXPECT_EQ(contentOf(folder), After());
        } else {
            ExpectRecovery(folder);
        }
    }
    // Guards against a loop that ends early because the faults never took effect.
    EXPECT_GT(n, 40);
}

TEST_P(InterruptedConversion, LosesNothingWhereverTheProcessDies) {
    int n = 0;
    for (bool isReached = true; isReached && !HasFailure();) {
        SCOPED_TRACE(++n);
        const std::string folder = folderWith(Before());
        isReached = Support::DieAtOperation(folder, n, [&] { Convert(folder); });
        // A process that died reports no result, so recovery is expected each time, even after the
        // last round, in which the conversion ran to its end.
        ExpectRecovery(folder);
    }
    EXPECT_GT(n, 12);
}

INSTANTIATE_TEST_SUITE_P(ArchiveUtils, InterruptedConversion,
                         testing::Values(Conversion::Encode, Conversion::Decode, Conversion::Rekey),
                         [](const auto& info) { return Base::ToText(info.param); });

} // namespace
} // namespace Tech::Velk::Utils
