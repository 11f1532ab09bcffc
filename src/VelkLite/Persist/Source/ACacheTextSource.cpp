/*
 * Keeps texts in a sorted map that answers reads, and reports accepted changes to the subclass
 * through hooks. Create, Update and Delete pass the id through accepts, then change the map, then
 * call the hook, so a hook that reads the source finds the new state. A refused id leaves the map
 * untouched and calls no hook.
 */
#include "VelkLite/Persist/Source/ACacheTextSource.h"

#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Persist::Source {
namespace {

std::string_view textOrEmpty(std::string_view id, std::optional<std::string_view> value) {
    if (!value) {
        Log::Debug("Update value is null: {0}", id);
    }
    return value.value_or("");
}

} // namespace

std::vector<std::string> ACacheTextSource::Ids(std::string_view prefix) const {
    std::vector<std::string> ids;
    // Ids with a common prefix lie side by side in the sorted map. With a1, b1, b2 and c1 stored,
    // the prefix b starts at b1 and stops at c1.
    for (auto entry = Cache.lower_bound(prefix); entry != Cache.end() && entry->first.starts_with(prefix); ++entry) {
        ids.push_back(entry->first);
    }
    return ids;
}

bool ACacheTextSource::Has(std::string_view id) const {
    return Cache.contains(id);
}

std::optional<std::string> ACacheTextSource::Get(std::string_view id) const {
    const auto entry = Cache.find(id);
    return entry != Cache.end() ? std::optional(entry->second) : std::nullopt;
}

void ACacheTextSource::Create(std::string_view id, std::optional<std::string_view> value) {
    if (accepts(id)) {
        const auto entry = Cache.insert_or_assign(std::string(id), textOrEmpty(id, value)).first;
        OnCreate(entry->first, entry->second);
    }
}

void ACacheTextSource::Update(std::string_view id, std::optional<std::string_view> value) {
    if (!accepts(id)) {
        return;
    }
    const std::string_view text = textOrEmpty(id, value);
    const auto entry = Cache.find(id);
    if (entry == Cache.end()) {
        Log::Error("No updated key exist: {0}", id);
        return;
    }
    entry->second = text;
    OnUpdate(entry->first, entry->second);
}

void ACacheTextSource::Delete(std::string_view id) {
    // The id is copied first because the view may point into the entry that erase destroys, and
    // OnDelete still needs it.
    if (const std::string key(id); accepts(key) && Cache.erase(key) > 0) {
        OnDelete(key);
    }
}

bool ACacheTextSource::accepts(std::string_view id) const {
    if (id.empty()) {
        Log::Error("Key cannot be empty");
        return false;
    }
    if (!IsValidId(id)) {
        Log::Error("Key is not valid: {0}", id);
        return false;
    }
    return true;
}

} // namespace Tech::Velk::Persist::Source
