#pragma once

#include "VelkLite/Data/ResInfo.h"

#include <unordered_map>

namespace Tech::Velk::Data {

/// Resource records by name, in the order in which their names first came. Not for concurrent use.
class ResInfoSet {
public:
    ResInfoSet() = default;
    explicit ResInfoSet(std::string_view json);
    explicit ResInfoSet(const ResInfoList& records);

    int Count() const { return static_cast<int>(records_.size()); }

    /// A record takes the place of an earlier one of its name. Null is ignored; a record without a name is refused.
    void Add(std::shared_ptr<ResInfo> res);

    /// Adds a JSON array of records, or one record. Throws `Base::FormatError` if such a text is malformed; a text
    /// that looks like neither is logged.
    void Add(std::string_view json);

    /// Null if there is none. Takes constant time.
    std::shared_ptr<ResInfo> Get(const std::string& name) const;

    /// The first record with this id, or null.
    std::shared_ptr<ResInfo> GetById(std::string_view id) const;

    /// The records that have at least one of the tags.
    ResInfoList FindWithTag(const std::vector<std::string>& tags) const;

    /// One record for each name, in the order of `names`. A missing one is logged and skipped.
    ResInfoList FindWithName(const std::vector<std::string>& names) const;

    ResInfoList AllRes() const { return records_; }

    void Remove(const std::string& name);
    void RemoveWithTag(const std::vector<std::string>& tags);

    Base::Json ToJson() const;
    /// The records' texts, with an empty line between them.
    std::string ToDescText() const;
    std::string ToIdsText(std::string_view separator) const;
    std::string ToString() const;

private:
    void removeIf(const std::function<bool(std::size_t position)>& isUnwanted);

    ResInfoList records_;
    std::unordered_map<std::string, std::size_t> positions_;
};

} // namespace Tech::Velk::Data
