#pragma once

#include "Base/JsonRecord.h"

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

private:
    static bool read(std::string_view member, const std::function<void(const JsonReader&)>& reader);
};

} // namespace Base
