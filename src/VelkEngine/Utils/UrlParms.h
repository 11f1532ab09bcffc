#pragma once

#include "Base/Value.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tech::Velk::Orvan::Utils {

/// Named values in the order in which they were first set: `{{"user", name}, {"level", 7}}`.
class UrlParms {
public:
    using Entry = std::pair<std::string, Base::Value>;

    UrlParms() = default;
    UrlParms(std::initializer_list<Entry> entries) {
        for (const auto& [name, value] : entries) {
            Set(name, value);
        }
    }

    /// A name that is already there keeps its place.
    void Set(std::string name, Base::Value value) {
        if (const auto found = std::ranges::find(entries_, name, &Entry::first); found != entries_.end()) {
            found->second = std::move(value);
        } else {
            entries_.emplace_back(std::move(name), std::move(value));
        }
    }

    void Remove(std::string_view name) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == name; });
    }

    bool IsEmpty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace Tech::Velk::Orvan::Utils
