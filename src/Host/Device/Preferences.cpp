#include "Host/Device/Preferences.h"

#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Json.h"
#include "Host/Device/Device.h"

#include <map>
#include <optional>

namespace Host {
namespace {

using ValueMap = std::map<std::string, std::string, std::less<>>;

ValueMap decode(const std::string& text) {
    const Base::Json json = Base::ParseJson(text);
    if (!json.is_object()) {
        throw Base::FormatError("expected an object");
    }
    ValueMap values;
    for (const auto& [key, value] : json.items()) {
        values[key] = Base::JsonReader(value, nullptr, key).As<std::string>();
    }
    return values;
}

struct State {
    State() {
        std::optional<std::string> text;
        if (const auto error = Base::Try([&] { text = Base::ReadTextIfAny(File); })) {
            // A fault of the disk is no sign of damage: the file may be sound.
            Base::ReportUnhandled(Base::IOError(
                Base::Format("Cannot read the preferences in {0}, which are kept as they are", File), *error));
            IsFileUnreadable = true;
        } else if (const auto damage = text ? Base::Try([&] { Values = decode(*text); }) : std::nullopt) {
            Base::ReportUnhandled(Base::IOError(Base::Format("Cannot read the preferences in {0}", File), *damage));
            IsFileDamaged = true;
            Base::TryOrReport([&] { KeepDamagedFile(); });
        }
    }

    void KeepDamagedFile() {
        if (IsFileDamaged && exists(File)) {
            Base::MoveAside(File);
        }
        IsFileDamaged = false;
    }

    const std::filesystem::path File = Device::DataDir() / "preferences.json";
    ValueMap Values;
    /// The disk did not give the file. Until a later run reads it, nothing is saved over it: what it holds is missing
    /// here, and the records that list other records would list only their part.
    bool IsFileUnreadable = false;
    /// Nothing is saved until such a file is out of the way.
    bool IsFileDamaged = false;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return state().Values.contains(key);
}

std::optional<std::string> Preferences::GetString(std::string_view key) {
    const auto found = state().Values.find(key);
    return found != state().Values.end() ? std::optional(found->second) : std::nullopt;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    state().Values[std::string(key)] = value;
}

void Preferences::DeleteKey(std::string_view key) {
    state().Values.erase(std::string(key));
}

void Preferences::Save() {
    if (state().IsFileUnreadable) {
        throw Base::IOError(
            Base::Format("The preferences in {0} could not be read, and are not saved over this run", state().File));
    }
    state().KeepDamagedFile();
    Base::ReplaceFile(state().File, Base::AsBytes(Base::JsonText(Base::Json(state().Values), 2)));
}

bool Preferences::IsUnread() {
    return state().IsFileUnreadable;
}

} // namespace Host
