#pragma once

#include "Base/Bytes.h"
#include "Base/Error.h"
#include "Base/Task.h"

namespace Tech::Velk::Orvan::Utils {

/// Files under the persistent data directory, by names relative to it. Operations that change something log their
/// failures and never throw. The two loads are for the main thread; the rest may also run on a worker.
class ClientUtils {
public:
    ClientUtils() = delete;

    /// The full path; that of the directory itself for the empty name.
    static std::string BuildPath(std::string_view filename = {});

    static bool ExistFile(std::string_view filename);
    static bool ExistDirectory(std::string_view filename);

    /// With its parents.
    static void CreateDirectory(std::string_view path);
    /// With all that it holds.
    static void DeleteDirectory(std::string_view path);
    static void Delete(std::string_view filename);

    /// Nothing for a missing file; any other failure throws `Base::IOError`. A byte-order mark selects the text's
    /// encoding and is dropped.
    static std::optional<std::string> ReadTextFile(std::string_view filename);
    static std::optional<Base::Bytes> ReadFile(std::string_view filename);

    /// Replaces the file in one step, making its folder if need be. Empty content is an error and changes nothing.
    static void WriteTextFile(std::string_view filename, std::string_view text);
    static void WriteFile(std::string_view filename, Base::ByteSpan data);

    /// As `WriteFile`, for a caller that tells of a failure itself, as of a lasting one: gives it instead of logging
    /// it. Empty content is written too.
    static std::optional<Base::Error> TryWriteFile(std::string_view filename, Base::ByteSpan data);

    /// Reads in the background, with the attempts and the progress of `WebUtils::Get`. Nothing on failure.
    static Base::Task<std::optional<std::string>> LoadText(std::string filename,
                                                           std::function<void(float)> onProgress = nullptr);
    static Base::Task<std::optional<Base::Bytes>> LoadBytes(std::string filename,
                                                            std::function<void(float)> onProgress = nullptr);
};

} // namespace Tech::Velk::Orvan::Utils
