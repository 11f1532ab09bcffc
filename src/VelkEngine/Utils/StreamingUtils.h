#pragma once

#include "Base/Bytes.h"
#include "Base/Task.h"

namespace Tech::Velk::Orvan::Utils {

/// The read-only files that ship with the application, by names relative to their directory. Main thread only.
class StreamingUtils {
public:
    StreamingUtils() = delete;

    /// On Android the files lie inside the package, and this is no path that can be opened: load them instead.
    static std::string StreamingPath(std::string_view filename);

    /// The address under which this platform's web requests and asset bundles find the file.
    static std::string StreamingURL(std::string_view filename);

    /// One attempt, since a text may well not have been shipped. Nothing on failure.
    static Base::Task<std::optional<std::string>> LoadText(std::string filename);

    /// Up to ten attempts. Nothing on failure.
    static Base::Task<std::optional<Base::Bytes>> LoadBytes(std::string filename);
};

} // namespace Tech::Velk::Orvan::Utils
