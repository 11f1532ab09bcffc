#include "Base/Settings.h"

#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Json.h"

#include <algorithm>

namespace Base {
namespace {

struct State {
    std::string File = "(no settings file)";
    Json Members = Json::object();
};

State& state() {
    static Immortal<State> instance;
    return *instance;
}

std::uint64_t limit(std::string_view member, std::int64_t fallback) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(Settings::Get(member, fallback), 0));
}

} // namespace

void Settings::Load(const std::filesystem::path& file) {
    Json members;
    if (const auto error = Try([&] { members = ParseJson(ReadAllText(file)); })) {
        throw FormatError(Format("{0}: {1}", file, error->Message()));
    }
    if (!members.is_object()) {
        throw FormatError(Format("{0}: expected an object", file));
    }
    state().File = file;
    state().Members = std::move(members);
}

void Settings::Fail(std::string_view member, std::string_view problem) {
    throw FormatError(Format("{0}: {1}: {2}", state().File, member, problem));
}

std::uint64_t Settings::MaxPacketBytes() {
    return limit("MaxPacketBytes", std::int64_t{64} << 20);
}

std::uint64_t Settings::MaxZipEntryBytes() {
    return limit("MaxZipEntryBytes", std::int64_t{256} << 20);
}

std::uint64_t Settings::MaxStartupAnswerBytes() {
    return limit("MaxStartupAnswerBytes", std::int64_t{1} << 20);
}

std::uint64_t Settings::MaxUnsentBytes() {
    return limit("MaxUnsentBytes", std::int64_t{16} << 20);
}

bool Settings::read(std::string_view member, const std::function<void(const JsonReader&)>& reader) {
    const Json& members = state().Members;
    const auto found = members.find(std::string(member));
    if (found == members.end() || found->is_null()) {
        return false;
    }
    reader(JsonReader(*found, nullptr, Format("{0}: {1}", state().File, member)));
    return true;
}

} // namespace Base
