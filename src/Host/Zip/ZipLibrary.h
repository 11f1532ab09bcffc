#pragma once

// Internal to this folder: it brings in libzip.

#include "Base/Error.h"
#include "Base/Text.h"

#include <zip.h>

#include <memory>
#include <new>

namespace Host {

struct ZipDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

/// Changes that were not written by `zip_close` are dropped with the handle.
using ZipHandle = std::unique_ptr<zip_t, ZipDiscarder>;

/// Takes `source` over, also when it fails.
inline ZipHandle OpenZip(zip_source_t* source, int flags) {
    if (!source) {
        throw std::bad_alloc();
    }
    zip_error_t error;
    zip_error_init(&error);
    ZipHandle archive(zip_open_from_source(source, flags, &error));
    const std::string problem = archive ? "" : zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        throw Base::FormatError("Cannot open the zip archive: " + problem);
    }
    return archive;
}

} // namespace Host
