#pragma once

#include "VelkLite/Persist/Source/ITextSource.h"

#include <map>

namespace Tech::Velk::Persist::Source {

/// A text source that answers from memory, and tells its subclass of every change so that it can store it.
class ACacheTextSource : public ITextSource {
public:
    /// In ascending order.
    std::vector<std::string> Ids(std::string_view prefix) const override;
    bool Has(std::string_view id) const override;
    std::optional<std::string> Get(std::string_view id) const override;
    void Create(std::string_view id, std::optional<std::string_view> value) override;
    void Update(std::string_view id, std::optional<std::string_view> value) override;
    void Delete(std::string_view id) override;

protected:
    // Each is called after `Cache` has changed.
    virtual void OnCreate(const std::string& id, const std::string& text) = 0;
    virtual void OnUpdate(const std::string& id, const std::string& text) = 0;
    virtual void OnDelete(const std::string& id) = 0;

    /// A subclass fills it when it is made.
    std::map<std::string, std::string, std::less<>> Cache;

private:
    bool accepts(std::string_view id) const;
};

} // namespace Tech::Velk::Persist::Source
