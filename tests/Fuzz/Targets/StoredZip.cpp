#include "Fuzz/Targets/StoredZip.h"

#include "VelkLite/Utils/DataUtils.h"

namespace Fuzz {
namespace {

using Tech::Velk::Utils::DataUtils;

/// Fields of 16 bits go in pairs, or are zero and share a word with their neighbour.
void put(Base::Bytes& out, std::initializer_list<std::size_t> words) {
    for (const std::size_t word : words) {
        DataUtils::Write(out, static_cast<std::uint32_t>(word), /*le=*/true);
    }
}

} // namespace

Base::Bytes StoredZip(const std::vector<Host::ZipEntry>& entries) {
    Base::Bytes archive;
    Base::Bytes directory;
    for (const auto& [name, content] : entries) {
        // Version, flags, method and time, all zero; the checksum, both sizes and the length of the name.
        Base::Bytes header(10);
        put(header, {DataUtils::Crc32(Base::ByteSpan(content)), content.size(), content.size(), name.size()});

        DataUtils::Write(directory, Base::AsBytes({"PK\1\2\0\0", 6}));
        DataUtils::Write(directory, Base::ByteSpan(header));
        directory.resize(directory.size() + 10); // No comment and no attributes.
        put(directory, {archive.size()});
        DataUtils::Write(directory, Base::AsBytes(name));

        for (const Base::ByteSpan piece :
             {Base::AsBytes("PK\3\4"), Base::ByteSpan(header), Base::AsBytes(name), Base::ByteSpan(content)}) {
            DataUtils::Write(archive, piece);
        }
    }
    const std::size_t start = archive.size();
    DataUtils::Write(archive, Base::ByteSpan(directory));
    DataUtils::Write(archive, Base::AsBytes("PK\5\6"));
    put(archive, {0, entries.size() << 16 | entries.size(), directory.size(), start});
    archive.resize(archive.size() + 2); // No comment.
    return archive;
}

} // namespace Fuzz
