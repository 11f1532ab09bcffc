#include "VelkLite/Utils/PersistUtils.h"

#include "Base/Files.h"
#include "VelkLite/Logger/LastingFault.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/Encoding.h"
#include "VelkLite/Utils/StringUtils.h"

#include <climits>

namespace Tech::Velk::Utils {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t HeaderSize = 4;

/// All that a log line may say about a key.
std::string mention(const DataKey& key) {
    return key ? Base::Format("byte[{0}]", key->size()) : "";
}

/// Nor does it show a record's text: that is the player's own, and error lines are uploaded.
std::string mention(std::string_view text) {
    return Base::Format("char[{0}]", text.size());
}

void scramble(std::span<std::uint8_t> body, std::string_view name, const Base::Bytes& key) {
    if (key.empty()) {
        throw Base::ArgumentError("The key is empty");
    }
    const auto magnitude = static_cast<std::size_t>(std::abs(std::int64_t{StringUtils::IntHash(name)}));
    XorWithKey(body, key, magnitude % key.size());
}

fs::path fileIn(std::string_view folder, std::string_view name) {
    if (folder.empty() || !Base::IsPlainFileName(name)) {
        throw Base::ArgumentError("Not a folder and a plain file name");
    }
    return fs::path(folder) / name;
}

} // namespace

bool PersistUtils::IsRecordName(std::string_view name) {
    return Base::IsPlainFileName(name) && !name.starts_with(ReservedPrefix) && name.size() <= NAME_MAX;
}

std::optional<Base::Bytes> PersistUtils::WriteData(std::string_view name, std::string_view text, const DataKey& key) {
    if (!key) {
        return Base::ToBytes(text);
    }
    Base::Bytes data;
    DataUtils::Write(data, StringUtils::IntHash(text), /*le=*/true);
    DataUtils::Write(data, Base::AsBytes(text));
    const auto body = std::span(data).subspan(HeaderSize);
    if (const auto error = Base::Try([&] { scramble(body, name, *key); })) {
        Log::Error("WriteData() error : {0}, name={1}, text={2}, key={3}", error->Message(), name, mention(text),
                   mention(key));
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> PersistUtils::ReadData(std::span<std::uint8_t> bytes, std::string_view name,
                                                  const DataKey& key) {
    if (!key) {
        return std::string(Base::AsText(bytes));
    }
    std::int32_t stored = 0;
    const auto error = Base::Try([&] {
        if (bytes.size() < HeaderSize) {
            throw Base::FormatError("The data is shorter than its header");
        }
        int position = 0;
        stored = DataUtils::ReadInt32(bytes, position, /*le=*/true);
        scramble(bytes.subspan(HeaderSize), name, *key);
    });
    if (error) {
        Log::Error("ReadData() error : {0}, name={1}, bytes=byte[{2}], key={3}", error->Message(), name, bytes.size(),
                   mention(key));
        return std::nullopt;
    }
    const std::string_view text = Base::AsText(bytes.subspan(HeaderSize));
    if (const std::int32_t computed = StringUtils::IntHash(text); computed != stored) {
        Log::Error("Data check error {0} != {1}", computed, stored);
        return std::nullopt;
    }
    return std::string(text);
}

std::optional<Base::Bytes> PersistUtils::ChangeDataKey(std::span<std::uint8_t> bytes, std::string_view name,
                                                       const DataKey& oldKey, const DataKey& newKey) {
    if (oldKey && bytes.size() < HeaderSize) {
        Log::Error("Bad data size : {0}", bytes.size());
        return std::nullopt;
    }
    const auto text = ReadData(bytes, name, oldKey);
    return text ? WriteData(name, *text, newKey) : std::nullopt;
}

bool PersistUtils::WriteDataFile(std::string_view path, std::string_view name, std::string_view text,
                                 const DataKey& key) {
    const auto error = Base::Try([&] { WriteDataFileOrThrow(path, name, text, key); });
    if (error) {
        Log::Error("{0}", error->Message());
    }
    return !error;
}

void PersistUtils::WriteDataFileOrThrow(std::string_view path, std::string_view name, std::string_view text,
                                        const DataKey& key) {
    const auto data = WriteData(name, text, key);
    if (!data) {
        throw Base::FormatError(Base::Format("Cannot make the data file {0}", name));
    }
    const auto error = Base::Try([&] {
        const fs::path file = fileIn(path, name);
        Log::Debug("({0} bytes) -> {1}", data->size(), file);
        Base::ReplaceFile(file, *data);
    });
    if (error) {
        throw Base::IOError(Base::Format("Save data file error : {0}, path={1}, name={2}, text={3}, key={4}",
                                         error->Message(), path, name, mention(text), mention(key)),
                            *error);
    }
}

std::optional<std::string> PersistUtils::ReadDataFile(std::string_view path, std::string_view name,
                                                      const DataKey& key) {
    try {
        return ReadDataFileOrThrow(path, name, key);
    } catch (...) {
        return std::nullopt; // Logged already.
    }
}

std::optional<std::string> PersistUtils::ReadDataFileOrThrow(std::string_view path, std::string_view name,
                                                             const DataKey& key) {
    // The fault of this file, which is said once while it lasts, however often the file is asked for.
    const std::string faultName = (fs::path(path) / name).native();
    fs::path file;
    std::optional<std::string> content;
    if (const auto error = Base::Try([&] { content = Base::ReadTextIfAny(file = fileIn(path, name)); })) {
        LastingFault::Named(faultName).Happened(*error, "Read data file error : {0}, path={1}, name={2}, key={3}",
                                                error->Message(), path, name, mention(key));
        throw *error;
    }
    if (LastingFault* const fault = LastingFault::Find(faultName)) {
        fault->Ended("The data file {0} reads again", file);
    }
    if (!content) {
        Log::Error("Cannot find data : {0}", file);
        return std::nullopt;
    }
    Base::Bytes bytes = Base::ToBytes(*content);
    if (key && bytes.size() < HeaderSize) {
        Log::Error("Bad data size {0} : {1}", bytes.size(), file);
        return std::nullopt;
    }
    Log::Debug("({0} bytes) <- {1}", bytes.size(), file);
    return ReadData(bytes, name, key);
}

} // namespace Tech::Velk::Utils
