/*
 * Packs archives with ZipEntries or ZipFolder, reads them back with ZipReader and checks which
 * error comes out when bytes are flipped, cut off or forged. patchDirectory forges header fields,
 * and noise supplies content that is the same on every run. The tests about the size limit first
 * call limitEntriesTo, which loads new settings. The extraction tests also look at the disk,
 * because a refused archive must leave nothing behind.
 */
#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Settings.h"
#include "Host/Zip/ZipReader.h"
#include "Host/Zip/ZipWriter.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Host {
namespace {

namespace fs = std::filesystem;
using Base::Bytes;
using Base::ToBytes;

/// Overwrites a 32-bit field of the last entry's record in the archive's directory.
void patchDirectory(Bytes& archive, std::size_t offset, std::uint32_t value) {
    // This signature opens a record of the ZIP directory, which follows all content, so the last
    // match belongs to the last entry. It must exist, since the result is not checked before it is
    // used as an index.
    const std::size_t record = Base::AsText(archive).rfind("PK\1\2");
    for (std::size_t i = 0; i < 4; ++i) {
        // ZIP fields are little-endian: 0xFFFF'FFF0 is stored as F0 FF FF FF.
        archive[record + offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A linear congruential generator that wraps at 32 bits. Only the top byte is used, since the low
// bits of such a generator repeat after short periods. A shorter result is the beginning of a
// longer one.
Bytes noise(std::size_t size) {
    Bytes bytes(size);
    std::uint32_t state = 1;
    for (auto& byte : bytes) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Our own code encrypts and the library decrypts, so this also checks the format.
TEST(Zip, EncryptedEntriesNeedThePassword) {
    const std::vector<ZipEntry> entries{{"empty", {}}, {"short", ToBytes("abc")}, {"long", noise(700'001)}};
    const Bytes archive = ZipEntries(entries, "secret");

    for (const auto& [name, content] : entries) {
        EXPECT_EQ(ZipReader::OfBytes(archive, "secret").Read(name), content) << name;
        EXPECT_THROW(ZipReader::OfBytes(archive, "wrong").Read(name), Base::FormatError) << name;
        EXPECT_THROW(ZipReader::OfBytes(archive).Read(name), Base::FormatError) << name;
    }
}

TEST(Zip, EqualInputGivesEqualBytesAndOtherContentAnotherSalt) {
    const auto pack = [](std::string_view text) { return ZipEntries({{"a", ToBytes(text)}}, "secret"); };
    const auto saltOf = [](const Bytes& archive) {
        // Only the low bytes of the two 16-bit lengths are added, which is enough while both stay
        // under 256.
        const auto data = archive.begin() + 30 + archive[26] + archive[28]; // The header, the name and extra fields.
        return Bytes(data, data + 16);
    };
    // Packed before the time zone changes, so the comparison below fails if local time gets into
    // the archive.
    const Bytes first = pack("one");
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();

    EXPECT_EQ(pack("one"), first);
    // Both texts have three bytes and share name and password, so the salt has to depend on the
    // content itself.
    EXPECT_NE(saltOf(pack("two")), saltOf(first));
}

TEST(Zip, DamageAndFalseSizesAreErrors) {
    const Bytes whole = ZipEntries({{"a", noise(1000)}});
    Bytes flipped = whole;
    flipped[500] ^= 1;
    Bytes tooLarge = whole;
    // Offset 24 holds the uncompressed size. The value stays below 0xFFFFFFFF, which the format
    // reserves for entries with a 64-bit size.
    patchDirectory(tooLarge, 24, 0xFFFF'FFF0);
    Bytes tooSmall = whole;
    patchDirectory(tooSmall, 24, 10);

    // Cutting 30 bytes removes the 22-byte end record and the tail of the directory before it.
    for (const Bytes& archive : {flipped, tooLarge, tooSmall, Bytes(whole.begin(), whole.end() - 30), Bytes()}) {
        EXPECT_THROW(ZipReader::OfBytes(archive).Read("a"), Base::FormatError);
        EXPECT_THROW(ZipReader::OfBytes(archive).ReadText("a"), Base::FormatError);
    }
}

TEST(Zip, ArchiveThatIsNoFileIsRefusedAtOnce) {
    const fs::path archive = Support::NewTempDir() / "bundle";
    for (const Support::NonFile kind : Support::AllNonFiles) {
        Support::PutNonFile(archive, kind);
        EXPECT_THROW(ZipReader::OfFile(archive), Base::IOError) << Support::NameOf(kind);
    }
    // The last kind of non-file may still occupy the path, and a real archive has to open there as
    // a control.
    fs::remove_all(archive);
    Support::PutFile(archive, Base::AsText(ZipEntries({{"a", ToBytes("alpha")}})));
    EXPECT_EQ(ZipReader::OfFile(archive).Read("a"), ToBytes("alpha"));
}

TEST(Zip, EntryReadAsTextKeepsItsBytesAsTheyAre) {
    const Bytes content = noise(300'001);
    const Bytes archive = ZipEntries({{"a", content}});
    EXPECT_EQ(ZipReader::OfBytes(archive).ReadText("a"), Base::AsText(content));
    EXPECT_EQ(ZipReader::OfBytes(archive).ReadText("b"), std::nullopt);
}

// A short entry is stored without a checksum, so that only its authentication code protects it.
TEST(Zip, NoFlippedBitChangesAnEncryptedEntryUnnoticed) {
    for (const Bytes& content : {noise(8), noise(40)}) {
        const Bytes whole = ZipEntries({{"a", content}}, "secret");
        for (std::size_t i = 0; i < whole.size(); ++i) {
            Bytes flipped = whole;
            flipped[i] ^= 4;
            std::optional<Bytes> read;
            // Some bits do not matter to the reader, so both a refusal and the right content pass.
            // A refusal leaves `read` empty, and value_or then supplies the expected content; only
            // a successful read of other bytes fails.
            std::ignore = Base::Try([&] { read = ZipReader::OfBytes(flipped, "secret").Read("a"); });
            EXPECT_EQ(read.value_or(content), content) << "byte " << i;
        }
    }
}

void limitEntriesTo(std::int64_t bytes) {
    const fs::path file = Support::NewTempDir() / "settings.json";
    Base::ReplaceFile(file, ToBytes(Base::JsonText({{"MaxZipEntryBytes", bytes}})));
    Base::Settings::Load(file);
}

// The limit counts what comes out of the entry, so a header cannot talk it up or down.
TEST(Zip, EntryIsHeldInMemoryOnlyUpToTheLimit) {
    limitEntriesTo(64 * 1024);
    const Bytes atLimit = noise(64 * 1024);
    Bytes overLimit = ZipEntries({{"a", noise(64 * 1024 + 1)}});
    EXPECT_EQ(ZipReader::OfBytes(ZipEntries({{"a", atLimit}})).Read("a"), atLimit);
    EXPECT_EQ(ZipReader::OfBytes(ZipEntries({{"a", atLimit}})).ReadText("a"), Base::AsText(atLimit));
    EXPECT_THAT([&] { ZipReader::OfBytes(ZipEntries({{"a", atLimit}})).Read("a", 1000); },
                testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr("more than 1000 bytes")));
    EXPECT_THAT([&] { ZipReader::OfBytes(overLimit).Read("a"); },
                testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr("more than 65536 bytes")));
    EXPECT_THAT([&] { ZipReader::OfBytes(overLimit).ReadText("a"); },
                testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr("more than 65536 bytes")));
    // With a size of almost 4 GiB declared, the message must still name the limit, as it did for
    // the true size of 65537.
    patchDirectory(overLimit, 24, 0xFFFF'FFF0);
    EXPECT_THAT([&] { ZipReader::OfBytes(overLimit).Read("a"); },
                testing::ThrowsMessage<Base::FormatError>(testing::HasSubstr("more than 65536 bytes")));
}

TEST(Zip, ExtractedEntryIsNotBoundByTheLimitInMemory) {
    limitEntriesTo(64 * 1024);
    const Bytes large = noise(1024 * 1024 + 3);
    const fs::path folder = Support::NewTempDir();
    ZipReader::OfBytes(ZipEntries({{"sub/large", large}, {"small", {7}}})).ExtractTo(folder);
    EXPECT_EQ(Base::ReadAllBytes(folder / "sub/large"), large);
    EXPECT_EQ(Base::ReadAllBytes(folder / "small"), Bytes{7});
}

TEST(Zip, EntryThatIsDamagedHalfwayLeavesNoFileBehind) {
    Bytes archive = ZipEntries({{"a", noise(1024 * 1024)}});
    // The middle of the archive lies inside the content, so the damage may show only after part of
    // the file has been written. That part must be gone too.
    archive[archive.size() / 2] ^= 1;
    const fs::path folder = Support::NewTempDir();
    EXPECT_THROW(ZipReader::OfBytes(archive).ExtractTo(folder), Base::FormatError);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(Zip, EntryWithAFalseAuthenticationCodeIsNotExtracted) {
    Bytes archive = ZipEntries({{"a", noise(1000)}}, "secret");
    // The authentication code ends the entry's data, just before a data descriptor (PK 7 8) or,
    // without one, the directory. A missing descriptor gives npos, the largest value, so min then
    // picks the directory.
    const std::size_t end = std::min(Base::AsText(archive).rfind("PK\1\2"), Base::AsText(archive).rfind("PK\7\10"));
    archive[end - 1] ^= 1;
    const fs::path folder = Support::NewTempDir();
    EXPECT_THROW(ZipReader::OfBytes(archive, "secret").ExtractTo(folder), Base::FormatError);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(Zip, EntryThatWouldLeaveTheFolderStopsTheExtractionBeforeAnythingIsWritten) {
    const fs::path outside = Support::NewTempDir();
    const fs::path folder = outside / "target";
    fs::create_directory(folder);
    // The link leads back to the parent, so "link/x" escapes without containing "..".
    fs::create_directory_symlink(outside, folder / "link");

    std::vector<Bytes> archives;
    for (const std::string& name : std::vector<std::string>{"../x", "a/../../x", "..\\x", outside / "x", "link/x"}) {
        // The harmless entry comes first. It would already be on disk if names were checked one at
        // a time during extraction.
        archives.push_back(ZipEntries({{"harmless", {1}}, {name, {2}}}));
    }
    // Offset 38 holds the external attributes, with the Unix mode in the upper 16 bits. Mode
    // 0120777 turns "x" into a symbolic link whose target is its content, "..".
    patchDirectory(archives.emplace_back(ZipEntries({{"harmless", {1}}, {"x", ToBytes("..")}})), 38, 0120777U << 16);

    for (const Bytes& archive : archives) {
        EXPECT_THROW(ZipReader::OfBytes(archive).ExtractTo(folder), Base::FormatError);
        EXPECT_FALSE(fs::exists(folder / "harmless"));
        EXPECT_FALSE(fs::exists(outside / "x"));
    }
}

TEST(Zip, ArchivesOpenInUnzip) {
    const fs::path dir = Support::NewTempDir();
    Support::PutFile(dir / "in/sub/a.txt", "from a folder");
    ZipFolder(dir / "in", dir / "folder.zip", ZipLevel::Best);
    Base::ReplaceFile(dir / "entries.zip", ZipEntries({{"1", ToBytes("from memory")}}));

    // The quotes keep the shell from expanding the pattern, so a single unzip call handles both
    // archives.
    ASSERT_EQ(std::system(("cd '" + dir.native() + "' && unzip -qq '*.zip' -d out").c_str()), 0);
    EXPECT_EQ(Base::ReadAllText(dir / "out/sub/a.txt"), "from a folder");
    EXPECT_EQ(Base::ReadAllText(dir / "out/1"), "from memory");

    Base::ReplaceFile(dir / "sealed", ZipEntries({{"1", ToBytes("hidden")}}, "secret"));
    // Listing needs only the directory, so no password is given.
    EXPECT_EQ(std::system(("unzip -lqq '" + dir.native() + "/sealed' 1 >/dev/null").c_str()), 0);
}

} // namespace
} // namespace Host
