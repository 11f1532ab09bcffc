#include "Host/Device/Preferences.h"

#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Json.h"
#include "Host/Device/Device.h"

#include <map>

namespace Host {
namespace {

using ValueMap = std::map<std::string, std::string, std::less<>>;

ValueMap readValues(const std::filesystem::path& file) {
    const Base::Json json = Base::ParseJson(Base::ReadAllText(file));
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
        if (const auto error = Base::Try([&] { Values = exists(File) ? readValues(File) : ValueMap(); })) {
            Base::ReportUnhandled(Base::IOError(Base::Format("Cannot read the preferences in {0}", File), *error));
            IsFileUnread = true;
            Base::TryOrReport([&] { KeepUnreadFile(); });
        }
    }

    void KeepUnreadFile() {
        if (IsFileUnread && exists(File)) {
            Base::MoveAside(File);
        }
        IsFileUnread = false;
    }

    const std::filesystem::path File = Device::DataDir() / "preferences.json";
    ValueMap Values;
    /// Nothing is saved until such a file is out of the way.
    bool IsFileUnread = false;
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
    state().KeepUnreadFile();
    Base::ReplaceFile(state().File, Base::AsBytes(Base::JsonText(Base::Json(state().Values), 2)));
}

} // namespace Host
