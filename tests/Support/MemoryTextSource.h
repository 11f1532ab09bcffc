#pragma once

#include "VelkLite/Persist/Source/ACacheTextSource.h"

namespace Support {

/// A text source that stores nothing and notes each change: "create id=text", "update id=text" or "delete id".
class MemoryTextSource : public Tech::Velk::Persist::Source::ACacheTextSource {
public:
    using ACacheTextSource::Cache;

    std::vector<std::string> Changes;

protected:
    void OnCreate(const std::string& id, const std::string& text) override {
        Changes.push_back("create " + id + "=" + text);
    }
    void OnUpdate(const std::string& id, const std::string& text) override {
        Changes.push_back("update " + id + "=" + text);
    }
    void OnDelete(const std::string& id) override { Changes.push_back("delete " + id); }
};

} // namespace Support
