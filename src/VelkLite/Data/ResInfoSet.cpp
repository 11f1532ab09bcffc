#include "VelkLite/Data/ResInfoSet.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>

namespace Tech::Velk::Data {
namespace {

bool hasAnyTag(const ResInfo& record, const std::vector<std::string>& tags) {
    return std::ranges::any_of(tags, [&](const std::string& tag) { return record.HasTag(tag); });
}

template <class TextOf>
std::string joined(const ResInfoList& records, TextOf textOf, std::string_view separator) {
    std::vector<std::string> texts;
    std::ranges::transform(records, std::back_inserter(texts), textOf);
    return Base::Join(texts, separator);
}

} // namespace

ResInfoSet::ResInfoSet(std::string_view json) {
    Add(json);
}

ResInfoSet::ResInfoSet(const ResInfoList& records) {
    for (const auto& record : records) {
        Add(record);
    }
}

void ResInfoSet::Add(std::shared_ptr<ResInfo> res) {
    if (!res) {
        return;
    }
    if (res->Name.empty()) {
        Log::Error("ResInfo's name is empty : \n {0}", res);
        return;
    }
    if (const auto [entry, isNew] = positions_.try_emplace(res->Name, records_.size()); isNew) {
        records_.push_back(std::move(res));
    } else {
        records_[entry->second] = std::move(res);
    }
}

void ResInfoSet::Add(std::string_view json) {
    json = Base::Trim(json);
    if (json.starts_with('[') && json.ends_with(']')) {
        const Base::Json list = Base::ParseJson(json);
        positions_.reserve(positions_.size() + list.size());
        for (const Base::Json& element : list) {
            Add(ResInfo::FromJson(element));
        }
    } else if (json.starts_with('{') && json.ends_with('}')) {
        Add(std::make_shared<ResInfo>(json));
    } else if (!json.empty()) {
        Log::Error("Bad resources info data : {0}", json);
    }
}

std::shared_ptr<ResInfo> ResInfoSet::Get(const std::string& name) const {
    const auto found = positions_.find(name);
    return found != positions_.end() ? records_[found->second] : nullptr;
}

std::shared_ptr<ResInfo> ResInfoSet::GetById(std::string_view id) const {
    const auto found = std::ranges::find(records_, id, &ResInfo::Id);
    return found != records_.end() ? *found : nullptr;
}

ResInfoList ResInfoSet::FindWithTag(const std::vector<std::string>& tags) const {
    ResInfoList found;
    std::ranges::copy_if(records_, std::back_inserter(found),
                         [&](const auto& record) { return hasAnyTag(*record, tags); });
    return found;
}

ResInfoList ResInfoSet::FindWithName(const std::vector<std::string>& names) const {
    ResInfoList found;
    for (const std::string& name : names) {
        if (auto record = Get(name)) {
            found.push_back(std::move(record));
        } else {
            Log::Error("Cannot find ResInfo : {0}", name);
        }
    }
    return found;
}

void ResInfoSet::Remove(const std::string& name) {
    if (const auto found = positions_.find(name); found != positions_.end()) {
        removeIf([unwanted = found->second](std::size_t position) { return position == unwanted; });
    }
}

void ResInfoSet::RemoveWithTag(const std::vector<std::string>& tags) {
    removeIf([&](std::size_t position) { return hasAnyTag(*records_[position], tags); });
}

void ResInfoSet::removeIf(const std::function<bool(std::size_t position)>& isUnwanted) {
    ResInfoList kept;
    std::vector<std::size_t> newPositions(records_.size());
    for (std::size_t position = 0; position < records_.size(); ++position) {
        newPositions[position] = kept.size();
        if (!isUnwanted(position)) {
            kept.push_back(records_[position]);
        }
    }
    std::erase_if(positions_, [&](const auto& entry) { return isUnwanted(entry.second); });
    for (auto& [name, position] : positions_) {
        position = newPositions[position];
    }
    records_ = std::move(kept);
}

Base::Json ResInfoSet::ToJson() const {
    Base::Json list = Base::Json::array();
    for (const auto& record : records_) {
        list.push_back(record->ToJson());
    }
    return list;
}

std::string ResInfoSet::ToDescText() const {
    return joined(records_, &ResInfo::ToDescText, "\n\n");
}

std::string ResInfoSet::ToIdsText(std::string_view separator) const {
    return joined(records_, &ResInfo::Id, separator);
}

std::string ResInfoSet::ToString() const {
    return Base::JsonText(ToJson());
}

} // namespace Tech::Velk::Data
