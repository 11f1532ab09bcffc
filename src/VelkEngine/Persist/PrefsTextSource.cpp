/*
 * Stores texts in the host's preferences, one per id, next to an index that lists the ids.
 * Construction reads the index and fills `Cache`; after that each create, update or delete writes
 * the preference, the index if the set of ids changed, and then saves. What could not be saved is
 * recorded in one state shared by all sources, which `IsSaved` and `SaveError` read and a hook at
 * shutdown tries once more.
 */
#include "VelkEngine/Persist/PrefsTextSource.h"

#include "Base/Immortal.h"
#include "Base/MainLoop.h"
#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "Host/Device/Preferences.h"
#include "VelkLite/Logger/LastingFault.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/TimeUtils.h"

namespace Tech::Velk::Orvan::Persist {
namespace {

using Host::Preferences;
using Velk::Utils::TimeUtils;

std::string indexText() {
    return Preferences::GetString(PrefsTextSource::KEYS_NAME).value_or("");
}

/// The ids whose changes are not yet saved. All sources share them, since each save stores all preferences.
struct Unsaved {
    std::set<std::string, std::less<>> Ids;
    // The outcome of the latest save made for a change; it applies to all of `Ids`.
    std::optional<Base::Error> Failure;
    LastingFault Fault;
    // Set once the shutdown hook is registered, so that repeated failures do not add more hooks.
    bool IsRetriedAtQuit = false;
};

Unsaved& unsaved() {
    static Base::Immortal<Unsaved> instance;
    return *instance;
}

/// Main thread only.
std::optional<Base::Error> saveAll() {
    Unsaved& state = unsaved();
    const auto error = Base::Try(Preferences::Save);
    if (!error) {
        // One success covers all ids. If "a" failed earlier and the save for "b" works, both are
        // stored.
        state.Ids.clear();
        state.Failure.reset();
        state.Fault.Ended("The preferences are saved again");
    } else if (Preferences::IsUnread()) {
        // Said when the file could not be read.
        Log::Debug("Not saved: {0}", error->Message());
    } else {
        state.Fault.Happened(*error,
                             "Save preferences error : {0}. The changes are kept, and saved again with the "
                             "next change and at quit",
                             error->Message());
    }
    return error;
}

void save(const std::string& id) {
    Unsaved& state = unsaved();
    // The id is entered before the attempt: success clears it with the rest, and failure leaves it
    // on record.
    state.Ids.insert(id);
    state.Failure = saveAll();
    // The flag is only touched after a failure, so a run without one registers no hook.
    if (state.Failure && !std::exchange(state.IsRetriedAtQuit, true)) {
        Base::MainLoop::AtShutdown([] {
            if (!unsaved().Ids.empty() && saveAll()) {
                Log::Warn("The changes of these preferences are lost: {0}",
                          Base::Join(std::vector(unsaved().Ids.begin(), unsaved().Ids.end()), ","));
            }
        });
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
    // The index is built from `Cache`, so the new id must already be in there. It is written
    // before `save`, so that one save stores both text and index.
    writeIndex();
    save(id);
}

void PrefsTextSource::OnUpdate(const std::string& id, const std::string& text) {
    store(id, text);
    save(id);
}

void PrefsTextSource::store(const std::string& id, const std::string& text) {
    // The preferences file is JSON, which has no room for such bytes.
    if (!(Base::IsValidUtf8(id) && Base::IsValidUtf8(text)) && badTextIds_.insert(id).second) {
        Log::Warn("The preference {0} holds text that is not UTF-8, which is stored as U+FFFD", id);
    }
    Preferences::SetString(id, text);
}

void PrefsTextSource::OnDelete(const std::string& id) {
    // Deleting the key first makes `storedIds` drop the id. `Cache` must no longer hold it either,
    // or `writeIndex` would list it again.
    Preferences::DeleteKey(id);
    writeIndex();
    save(id);
}

bool PrefsTextSource::IsSaved(std::string_view id) const {
    // An id that was never changed counts as saved too.
    return !unsaved().Ids.contains(id);
}

std::optional<Base::Error> PrefsTextSource::SaveError(std::string_view id) const {
    return IsSaved(id) ? std::nullopt : unsaved().Failure;
}

bool PrefsTextSource::IsValidId(std::string_view id) const {
    // A comma would split the id in the index, so that "a,b" came back as "a" and "b". The index's
    // own key would have its text overwritten by the list.
    return ACacheTextSource::IsValidId(id) && id != KEYS_NAME && id.find(',') == std::string_view::npos;
}

std::vector<std::string> PrefsTextSource::storedIds() {
    std::vector<std::string> ids = Base::Split(indexText(), ',');
    // Ids whose preference no longer exists are skipped, so a stale index entry does not come back
    // as an empty text.
    std::erase_if(ids, [](const std::string& id) { return id.empty() || id == KEYS_NAME || !Preferences::HasKey(id); });
    return ids;
}

void PrefsTextSource::writeIndex() const {
    // All sources share the one index, so the ids that another has added since this one was made stay in it.
    std::vector<std::string> ids = storedIds();
    // Ids in `Cache` are taken out here and added below, which avoids duplicates. With "a,b,c"
    // stored and b and d in `Cache`, the new index is "a,c,b,d".
    std::erase_if(ids, [&](const std::string& id) { return Cache.contains(id); });
    for (const auto& [id, text] : Cache) {
        ids.push_back(id);
    }
    Preferences::SetString(KEYS_NAME, Base::Join(ids, ","));
}

} // namespace Tech::Velk::Orvan::Persist
