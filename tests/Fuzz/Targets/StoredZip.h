#pragma once

#include "Host/Zip/ZipWriter.h"

namespace Fuzz {

/// An archive with the right checksums and no compression. It is many times quicker than the real writer under the
/// sanitizers, and takes the names that the real one refuses: repeated, empty or with a NUL.
Base::Bytes StoredZip(const std::vector<Host::ZipEntry>& entries);

} // namespace Fuzz
