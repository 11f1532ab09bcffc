#include "VelkEngine/Persist/PrefsTextSource.h"

#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "Host/Device/Preferences.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/TimeUtils.h"

namespace Tech::Velk::Orvan::Persist {
namespace {

using Host::Preferences;
using Velk::Utils::TimeUtils;

std::string indexText() {
    return Preferences::GetString(PrefsTextSource::KEYS_NAME).value_or("");
}

void save() {
    if (const auto error = Base::Try(Preferences::Save)) {
        Log::Error(*error, "Save preferences error : {0}", error->Message());
    }
}

} // namespace

PrefsTextSource::PrefsTextSource() {
    const std::int64_t start = TimeUtils::GetMSTimeStamp();
    for (const std::string& id : storedIds()) {
        Cache[id] = Preferences::GetString(id).value_or("");
    }
    Log::Debug("Spent {0} ms to initialize {1} prefs data: {2}", TimeUtils::GetMSTimeStamp() - start, Cache.size(),
               indexText());
}

void PrefsTextSource::OnCreate(const std::string& id, const std::string& text) {
    store(id, text);
    writeIndex();
    save();
}

void PrefsTextSource::OnUpdate(const std::string& id, const std::string& text) {
    store(id, text);
    save();
}

void PrefsTextSource::store(const std::string& id, const std::string& text) {
    // The preferences file is JSON, which has no room for such bytes.
    if (!(Base::IsValidUtf8(id) && Base::IsValidUtf8(text)) && badTextIds_.insert(id).second) {
        Log::Warn("The preference {0} holds text that is not UTF-8, which is stored as U+FFFD", id);
    }
    Preferences::SetString(id, text);
}

void PrefsTextSource::OnDelete(const std::string& id) {
    Preferences::DeleteKey(id);
    writeIndex();
    save();
}

bool PrefsTextSource::IsValidId(std::string_view id) const {
    return ACacheTextSource::IsValidId(id) && id != KEYS_NAME && id.find(',') == std::string_view::npos;
}

std::vector<std::string> PrefsTextSource::storedIds() {
    std::vector<std::string> ids = Base::Split(indexText(), ',');
    std::erase_if(ids, [](const std::string& id) { return id.empty() || id == KEYS_NAME || !Preferences::HasKey(id); });
    return ids;
}

void PrefsTextSource::writeIndex() const {
    // All sources share the one index, so the ids that another has added since this one was made stay in it.
    std::vector<std::string> ids = storedIds();
    std::erase_if(ids, [&](const std::string& id) { return Cache.contains(id); });
    for (const auto& [id, text] : Cache) {
        ids.push_back(id);
    }
    Preferences::SetString(KEYS_NAME, Base::Join(ids, ","));
}

} // namespace Tech::Velk::Orvan::Persist
