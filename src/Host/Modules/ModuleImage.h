#pragma once

#include "Base/Bytes.h"

namespace Host {

/// Throws `Base::FormatError` unless `image` is a whole ELF shared object. The system's loader trusts the headers,
/// and dies of a bus error when they point past the end of the file.
void CheckModuleImage(Base::ByteSpan image);

} // namespace Host
