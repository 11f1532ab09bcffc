#include "VelkLite/Data/ResInfo.h"

#include "Base/Json.h"
#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/IOUtils.h"
#include "VelkLite/Utils/LooseJson.h"
#include "VelkLite/Utils/TimeUtils.h"

#include <algorithm>

namespace Tech::Velk::Data {
namespace {

using Base::Json;
using Utils::DataUtils;
using Utils::IOUtils;
using Utils::LooseJson::Member;
using Utils::LooseJson::TextOf;
using Utils::LooseJson::TextsOf;

template <class T>
T numberOf(const Json& node) {
    if (node.is_number_integer()) {
        const auto number = node.get<std::int64_t>();
        return std::in_range<T>(number) ? static_cast<T>(number) : 0;
    }
    return Base::ParseNumber<T>(TextOf(node)).value_or(0);
}

void readJson(ResInfo& info, const Json& json) {
    if (!json.is_object()) {
        Log::Error("Bad ResInfo json data : {0}", json);
        return;
    }
    info.Id = TextOf(Member(json, "id"));
    info.Name = TextOf(Member(json, "name"));
    info.Crc = numberOf<std::uint32_t>(Member(json, "crc"));
    info.Size = numberOf<std::int64_t>(Member(json, "size"));
    info.Time = numberOf<std::uint32_t>(Member(json, "time"));
    info.Tags = TextsOf(Member(json, "tags"));
    info.Files = TextsOf(Member(json, "files"));
}

void readValue(std::string& field, std::string_view value) {
    field = value;
}

template <std::integral T>
void readValue(T& field, std::string_view value) {
    field = Base::ParseNumber<T>(value).value_or(field);
}

void readValue(std::vector<std::string>& field, std::string_view value) {
    if (!value.empty()) {
        field = Base::Split(value, ',');
    }
}

void readDescText(ResInfo& info, std::string_view text) {
    for (const std::string& piece : Base::Split(text, '\n')) {
        const std::string_view line = Base::Trim(piece);
        const auto read = [line](std::string_view prefix, auto& field) {
            if (!line.starts_with(prefix)) {
                return false;
            }
            readValue(field, Base::Trim(line.substr(prefix.size())));
            return true;
        };
        const bool isKnown = read("id:", info.Id) || read("name:", info.Name) || read("crc:", info.Crc) ||
                             read("size:", info.Size) || read("time:", info.Time) || read("tags:", info.Tags) ||
                             read("files:", info.Files);
        if (!isKnown && !line.empty()) {
            Log::Error("Unknow ResInfo data : {0}", line);
        }
    }
}

std::string afterLastSlash(std::string_view path) {
    return std::string(path.substr(path.find_last_of('/') + 1));
}

} // namespace

ResInfo::ResInfo(std::string_view data) {
    data = Base::Trim(data);
    if (data.starts_with('{')) {
        readJson(*this, Base::ParseJson(data));
    } else {
        readDescText(*this, data);
    }
}

std::shared_ptr<ResInfo> ResInfo::FromJson(const Json& json) {
    auto info = std::make_shared<ResInfo>();
    readJson(*info, json);
    return info;
}

std::shared_ptr<ResInfo> ResInfo::FromDescText(std::string_view data) {
    if (data.empty()) {
        Log::Error("Cannot create ResInfo from empty data");
        return nullptr;
    }
    auto info = std::make_shared<ResInfo>();
    readDescText(*info, data);
    return info;
}

std::shared_ptr<ResInfo> ResInfo::FromData(std::string name, Base::ByteSpan data) {
    auto info = std::make_shared<ResInfo>();
    info->Id = DataUtils::Sha256(data);
    info->Name = std::move(name);
    info->Crc = DataUtils::Crc32(data);
    info->Size = std::ssize(data);
    info->Time = static_cast<std::uint32_t>(Utils::TimeUtils::GetTimeStamp());
    return info;
}

std::shared_ptr<ResInfo> ResInfo::FromFile(const std::string& filename) {
    const auto data = IOUtils::ReadFile(filename);
    if (!data) {
        Log::Error("Cannot find {0}", filename);
        return nullptr;
    }
    auto info = FromData(afterLastSlash(filename), *data);
    info->Time = static_cast<std::uint32_t>(IOUtils::FileModifyTime(filename));
    return info;
}

std::shared_ptr<ResInfo> ResInfo::FromAssetBundle(const std::string& filename) {
    auto info = FromFile(filename);
    if (!info) {
        return nullptr;
    }
    const std::string manifest = filename + ".manifest";
    if (!IOUtils::ExistFile(manifest)) {
        Log::Error("Cannot find {0}", manifest);
        return info;
    }
    for (const std::string& piece : Base::Split(IOUtils::ReadTextFile(manifest).value_or(""), '\n')) {
        if (const std::string_view line = Base::Trim(piece); line.starts_with("- Assets/")) {
            info->Files.push_back(afterLastSlash(line));
        }
    }
    return info;
}

void ResInfo::AddTag(std::vector<std::string> tags) {
    std::ranges::move(tags, std::back_inserter(Tags));
}

void ResInfo::AddFile(std::vector<std::string> files) {
    std::ranges::move(files, std::back_inserter(Files));
}

bool ResInfo::HasTag(std::string_view tag) const {
    return std::ranges::find(Tags, tag) != Tags.end();
}

std::string ResInfo::ToDescText() const {
    std::string text = Base::Format("id:{0}\nname:{1}\ncrc:{2}\nsize:{3}\ntime:{4}", Id, Name, Crc, Size, Time);
    if (!Tags.empty()) {
        text += "\ntags:" + Base::Join(Tags, ",");
    }
    if (!Files.empty()) {
        text += "\nfiles:" + Base::Join(Files, ",");
    }
    return text;
}

Json ResInfo::ToJson() const {
    const auto textOrNull = [](const std::string& text) { return text.empty() ? Json() : Json(text); };
    Json json{{"id", textOrNull(Id)}, {"name", textOrNull(Name)}, {"crc", Crc}, {"size", Size}, {"time", Time}};
    if (!Tags.empty()) {
        json["tags"] = Tags;
    }
    return json;
}

std::string ResInfo::ToString() const {
    return Base::JsonText(ToJson());
}

} // namespace Tech::Velk::Data
