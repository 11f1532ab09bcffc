#pragma once

#include "Base/Bytes.h"
#include "Base/Settings.h"

#include <optional>
#include <string>

namespace Velk::Zemlox::Scenes::StartupStates {

/// A downloaded package: a zip archive with entries "1", "2" and so on, scrambled with the system-data key.
class Package {
public:
    /// An entry that unpacks to more than `maxEntryBytes` is refused.
    explicit Package(Base::Bytes scrambled, std::uint64_t maxEntryBytes = Base::Settings::MaxZipEntryBytes());

    /// Nothing if the entry is missing, too large, or the package is damaged.
    std::optional<Base::Bytes> Entry(int number) const;

    /// The first entry as text, which costs its size once. Throws `Base::FormatError` if it cannot be read.
    std::string Text() const;

private:
    Base::Bytes archive_;
    std::uint64_t maxEntryBytes_;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
