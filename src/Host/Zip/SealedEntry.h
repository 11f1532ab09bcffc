#pragma once

#include "Base/Bytes.h"
#include "Host/Zip/ZipLibrary.h"

namespace Host {

/// The content of a zip entry, deflated and encrypted in the format's standard AES-256 form, reproducibly.
///
/// libzip draws each entry's salt at random and cannot be told otherwise, so every build would give every bundle a
/// new id. Here the salt is a keyed hash of the very bytes that are encrypted. Different bytes therefore still get
/// different keys, which counter mode depends on; all that shows is whether two entries are equal.
class SealedEntry {
public:
    SealedEntry(Base::ByteSpan content, const std::string& password);

    /// A source that borrows this object and declares its bytes as compressed and encrypted already.
    zip_source_t* NewSource(zip_t* archive);

private:
    zip_int64_t serve(void* data, zip_uint64_t length, zip_source_cmd_t command);

    Base::Bytes sealed_;
    std::size_t position_ = 0;
    std::uint64_t size_;
    std::uint32_t crc_;
};

} // namespace Host
