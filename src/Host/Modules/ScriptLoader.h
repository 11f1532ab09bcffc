#pragma once

#include "Base/Bytes.h"
#include "Base/Module.h"

#include <string_view>

namespace Host {

enum class MetadataMode { SuperSet };
enum class MetadataResult { OK, BadImage, UnknownModule };

/// Loads downloaded code into the running process. It runs whatever it is given: the caller checks where the bytes
/// came from.
class ScriptLoader {
public:
    ScriptLoader() = delete;

    /// Loads a shared object for good, which registers the types that it describes. It may link against the modules
    /// loaded before it. `symbols` is its split debug file, from which call stacks then take its functions' names.
    /// Throws `Base::FormatError` if the module is damaged or needs something that is not here; the message calls the
    /// module `name`, and names a missing function as it is written in C++.
    static const Base::Module& Load(std::string_view name, Base::ByteSpan image, Base::ByteSpan symbols);

    /// Takes supplementary metadata for a module that was compiled into the client. Native modules carry all that
    /// scripts need of them, so an image is only the line "velk-metadata 1 <module name>": it says that the scripts
    /// were built against that module.
    [[nodiscard]] static MetadataResult LoadMetadata(Base::ByteSpan image, MetadataMode mode);
};

} // namespace Host
