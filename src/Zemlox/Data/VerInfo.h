#pragma once

#include <string>
#include <vector>

namespace Velk::Zemlox::Data {

/// The version record, which ships with the application as the resource "ver".
struct VerInfo {
    /// Of the build. It selects the resource list.
    std::string Name;
    std::string GameName;
    std::string GameID;
    std::string Target;
    std::string Company;
    /// The address of the static information.
    std::string InitURL;
    std::string Version;
    int BuildVersion = 0;
    bool IsRelease = false;
    /// The names of the script modules in the order of loading, separated by commas.
    std::string Script;
    int TimeStamp = 0;
    std::string AppCode;
    std::string AppClientKey;

    /// Reads the shipped record. Throws `Base::FormatError` if it is missing or malformed.
    static VerInfo Load();

    std::vector<std::string> GetScripts() const;

    /// The script that holds the entry point.
    std::string GetFinalScript() const;

    /// JSON, with `AppClientKey` masked.
    std::string ToString() const;
};

} // namespace Velk::Zemlox::Data
