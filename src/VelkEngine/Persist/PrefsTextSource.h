#pragma once

#include "VelkLite/Persist/Source/ACacheTextSource.h"

#include <set>

namespace Tech::Velk::Orvan::Persist {

/// Keeps each text in the stored preference named after its id, and saves every change at once. An id cannot hold a
/// comma or be `KEYS_NAME`. Bytes that are not UTF-8 are stored as U+FFFD, with a warning the first time for each id.
///
/// A change that cannot be saved is kept in memory (see `SaveError`) and saved again with the next change and when the
/// game quits. The fault is logged once at error level, then at debug level while it lasts, and at info level when
/// the preferences are saved again. In a run that could not read the preferences file nothing is saved over it (see
/// `Host::Preferences`): the read failure is logged, each refused save at debug level, and at quit what is lost.
class PrefsTextSource : public Velk::Persist::Source::ACacheTextSource {
public:
    /// The preference that lists the ids, joined with commas.
    static constexpr std::string_view KEYS_NAME = "__keys__";

    PrefsTextSource();

    bool IsValidId(std::string_view id) const override;
    bool IsSaved(std::string_view id) const override;
    std::optional<Base::Error> SaveError(std::string_view id) const override;

protected:
    void OnCreate(const std::string& id, const std::string& text) override;
    void OnUpdate(const std::string& id, const std::string& text) override;
    void OnDelete(const std::string& id) override;

private:
    static std::vector<std::string> storedIds();
    void writeIndex() const;
    void store(const std::string& id, const std::string& text);

    std::set<std::string, std::less<>> badTextIds_;
};

} // namespace Tech::Velk::Orvan::Persist
