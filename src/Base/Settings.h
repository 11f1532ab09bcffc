#pragma once

#include "Base/JsonRecord.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Base {

/// The settings of the build: its keys and limits, from one JSON file. Load them at start, before other threads run;
/// after that any thread may read them. Every failure is a `FormatError` whose one line names the file and the
/// member, and never shows a value.
class Settings {
public:
    Settings() = delete;

    static void Load(const std::filesystem::path& file);

    /// A member that must be there.
    template <class T>
    static T Get(std::string_view member) {
        T value{};
        if (!read(member, [&](const JsonReader& json) { json.Read(value); })) {
            Fail(member, "missing");
        }
        return value;
    }

    /// A member that may be left out. No file need have been loaded.
    template <class T>
    static T Get(std::string_view member, T fallback) {
        read(member, [&](const JsonReader& json) { json.Read(fallback); });
        return fallback;
    }

    /// For a member that has the right type and is still no good.
    [[noreturn]] static void Fail(std::string_view member, std::string_view problem);

    /// The limits on what bytes from outside may cost, each a member that may be left out (see docs/formats.md).
    /// A negative value counts as 0.
    ///
    /// "MaxPacketBytes" (64 MiB unless set): the most data a packet may carry.
    static std::uint64_t MaxPacketBytes();
    /// "MaxZipEntryBytes" (256 MiB unless set): the most that an entry may unpack to where it is held in memory.
    static std::uint64_t MaxZipEntryBytes();
    /// "MaxStartupAnswerBytes" (1 MiB unless set): the longest answer that start-up reads for its static information
    /// and its time stamp.
    static std::uint64_t MaxStartupAnswerBytes();
    /// "MaxUnsentBytes" (16 MiB unless set): the most memory that sends waiting on one socket connection may hold,
    /// beside the largest block that they are held in.
    static std::uint64_t MaxUnsentBytes();

private:
    static bool read(std::string_view member, const std::function<void(const JsonReader&)>& reader);
};

} // namespace Base
