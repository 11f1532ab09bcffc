/*
 * Checks the byte format of a stored record and the file functions built on it. With a key, a
 * record is a four-byte head and the changed text, and it reads back just under its own name and
 * key; without one it is the plain text. Bad input gives an empty result and a log entry instead
 * of an exception, so the tests compare the log in call order.
 */
#include "VelkLite/Utils/PersistUtils.h"

#include "Support/FileFaults/FileFaults.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Utils {
namespace {

using Base::Bytes;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

const Bytes Key{0x10, 0x20, 0x30, 0x40, 0x50};

TEST(PersistUtils, WritesAndReadsTheStoredFormat) {
    // The head takes four bytes, so "" gives 4 bytes, "abc" gives 7, and the six UTF-8 bytes of
    // the last text give 10.
    const std::tuple<const char*, const char*, Bytes> cases[] = {
        {"a", "abc", {0xf2, 0x98, 0x19, 0x00, 0x51, 0x22, 0x33}},
        {"a", "", {0x00, 0x00, 0x00, 0x00}},
        {"settings",
         "é😀",
         {0x68, 0x88, 0xac, 0x00, 0xd3, 0x89, 0xc0, 0xdf, 0xc8, 0x90}}, // The name has a negative hash.
    };
    for (auto [name, text, bytes] : cases) {
        EXPECT_EQ(PersistUtils::WriteData(name, text, Key), bytes) << name;
        EXPECT_EQ(PersistUtils::WriteData(name, text), Base::ToBytes(text));
        EXPECT_EQ(PersistUtils::ReadData(bytes, name, Key), text);
    }
}

TEST(PersistUtils, ChangesTheKeyOfARecord) {
    Bytes plain = Base::ToBytes("abc");
    // No old key means the input is plain text, and no new key turns the record back into it.
    Bytes keyed = PersistUtils::ChangeDataKey(plain, "a", std::nullopt, Key).value();
    EXPECT_EQ(keyed, PersistUtils::WriteData("a", "abc", Key));
    EXPECT_EQ(PersistUtils::ChangeDataKey(keyed, "a", Key, std::nullopt), plain);
}

TEST(PersistUtils, EachKindOfBadInputIsLoggedAndGivesNothing) {
    Support::LogCapture logs;
    const std::string folder = Support::NewTempDir();
    Support::PutFile(folder + "/short", "abc");
    Bytes renamed = PersistUtils::WriteData("a", "abc", Key).value();
    Bytes tooShort{1, 2, 3};

    // The name is part of the check, so a record renamed from "a" to "b" is refused although its
    // bytes are intact.
    EXPECT_FALSE(PersistUtils::ReadData(renamed, "b", Key));
    EXPECT_FALSE(PersistUtils::ReadData(tooShort, "a", Key));
    EXPECT_FALSE(PersistUtils::ChangeDataKey(tooShort, "a", Key, Key));
    // An empty key is an error and does not count as having no key.
    EXPECT_FALSE(PersistUtils::WriteData("a", "abc", Bytes()));
    EXPECT_FALSE(PersistUtils::ReadDataFile(folder, "none", Key));
    EXPECT_FALSE(PersistUtils::ReadDataFile(folder, "short", Key));
    // The same three bytes are too short for a keyed record but are a complete plain one, so this
    // call logs nothing.
    EXPECT_EQ(PersistUtils::ReadDataFile(folder, "short"), "abc");
    EXPECT_FALSE(PersistUtils::WriteDataFile(folder + "/none", "a", "abc", Key));
    // The name would lead out of the folder, so it is refused.
    EXPECT_FALSE(PersistUtils::WriteDataFile(folder, "../a", "abc", Key));

    EXPECT_THAT(logs.Errors(),
                ElementsAre(testing::MatchesRegex("Data check error -?[0-9]+ != 1677554"),
                            StartsWith("ReadData() error : "), "Bad data size : 3", StartsWith("WriteData() error : "),
                            "Cannot find data : " + folder + "/none", "Bad data size 3 : " + folder + "/short",
                            StartsWith("Save data file error : "), StartsWith("Save data file error : ")));
}

TEST(PersistUtils, AFailedWriteKeepsTheTextOutOfTheLog) {
    Support::LogCapture logs;
    PersistUtils::WriteData("a", "private", Bytes());
    PersistUtils::WriteDataFile((Support::NewTempDir() / "none").native(), "a", "private", Key);
    // The log gives lengths in place of contents: "private" becomes char[7] and the five-byte key
    // byte[5].
    EXPECT_THAT(logs.Errors(), ElementsAre(EndsWith(", name=a, text=char[7], key=byte[0]"),
                                           EndsWith(", name=a, text=char[7], key=byte[5]")));
}

// Killing a process cannot show this order, on which surviving a power cut depends.
TEST(PersistUtils, TheTextIsSyncedBeforeItGetsItsNameAndTheFolderAfter) {
    const std::filesystem::path folder = Support::NewTempDir();
    std::vector<std::string> steps;
    // The handler just records, and returning 0 lets each operation go ahead.
    const Support::FileFaults faults(folder, [&](std::string_view operation, const std::filesystem::path& file) {
        if (operation == "write" || operation == "sync" || operation == "rename") {
            steps.push_back(std::string(operation) + (file == folder ? " folder" : ""));
        }
        return 0;
    });
    EXPECT_TRUE(PersistUtils::WriteDataFile(folder.native(), "a", "abc", Key));
    // If the rename came before the first sync, a power cut could leave the final name on
    // incomplete text. The sync of the folder then makes the rename itself last.
    EXPECT_THAT(steps, ElementsAre("write", "sync", "rename", "sync folder"));
}

} // namespace
} // namespace Tech::Velk::Utils
