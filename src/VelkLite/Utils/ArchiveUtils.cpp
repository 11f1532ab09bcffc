#include "VelkLite/Utils/ArchiveUtils.h"

#include "Base/Files.h"
#include "Base/Settings.h"
#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/Encoding.h"
#include "VelkLite/Utils/FolderConversion.h"
#include "VelkLite/Utils/IOUtils.h"

#include <algorithm>

// The order of the steps keeps this true at every moment:
//   no check file                all files are plain
//   check file and journal       each file is plain, or keyed under the stored identity
//   check file and no journal    all files are keyed under the stored identity
namespace Tech::Velk::Utils {
namespace {

namespace fs = std::filesystem;

Base::Bytes parseGuid(std::string_view text) {
    std::string digits(Base::Trim(text));
    if ((digits.starts_with('{') && digits.ends_with('}')) || (digits.starts_with('(') && digits.ends_with(')'))) {
        digits = digits.substr(1, digits.size() - 2);
    }
    if (digits.size() == 36 && digits[8] == '-' && digits[13] == '-' && digits[18] == '-' && digits[23] == '-') {
        std::erase(digits, '-');
    }
    if (digits.size() != 32 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw Base::FormatError("A GUID has 32 hexadecimal digits");
    }
    // The first three groups are integers, stored least significant byte first.
    Base::Bytes bytes = FromHex(digits);
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
    return bytes;
}

bool isKeyed(const fs::path& folder) {
    return fs::exists(folder / ArchiveUtils::CHECK_CODE_FILE);
}

std::optional<std::string> storedIdentity(const fs::path& folder) {
    const fs::path file = folder / ArchiveUtils::UCID_FILE;
    if (!fs::exists(file)) {
        Log::Error("Cannot find ucid : {0}", IOUtils::FullPath(file));
        return std::nullopt;
    }
    const auto text = IOUtils::ReadTextFile(file);
    return text ? std::optional<std::string>(Base::Trim(*text)) : std::nullopt;
}

DataKey makeKey(std::string_view identity) {
    DataKey key = ArchiveUtils::GuidToKey(identity);
    if (!key) {
        Log::Error("Make key fail : {0}", identity);
    }
    return key;
}

/// The key of a keyed folder, if its check file vouches for it.
DataKey provenKey(const fs::path& folder) {
    const auto identity = storedIdentity(folder);
    DataKey key = identity ? makeKey(*identity) : std::nullopt;
    if (!key) {
        return std::nullopt;
    }
    Base::Bytes check = Base::ReadAllBytes(folder / ArchiveUtils::CHECK_CODE_FILE);
    if (!ArchiveUtils::TestCheckCode(check, key)) {
        Log::Error("Check code test fail : {0}", *identity);
        return std::nullopt;
    }
    return key;
}

bool decode(const fs::path& folder) {
    if (isKeyed(folder)) {
        const DataKey key = provenKey(folder);
        if (!key) {
            return false;
        }
        const FolderConversion conversion(folder, ArchiveUtils::UnencryptedFiles, key);
        conversion.Begin();
        conversion.Rewrite(std::nullopt);
        fs::remove(folder / ArchiveUtils::CHECK_CODE_FILE);
        Base::SyncFolder(folder);
    }
    FolderConversion::End(folder);
    return true;
}

bool finishEncoding(const fs::path& folder) {
    if (!FolderConversion::IsUnfinished(folder)) {
        return true;
    }
    const DataKey key = provenKey(folder);
    if (!key) {
        return false;
    }
    FolderConversion(folder, ArchiveUtils::UnencryptedFiles, key).Rewrite(key);
    FolderConversion::End(folder);
    return true;
}

bool encode(const fs::path& folder, std::string_view newUcid) {
    if (isKeyed(folder)) {
        Log::Debug("Archive path is encrypted : {0}", folder);
        if (newUcid.empty()) {
            return finishEncoding(folder);
        }
        const auto stored = storedIdentity(folder);
        if (!stored || stored == newUcid) {
            return stored && finishEncoding(folder);
        }
    }
    const auto identity = newUcid.empty() ? storedIdentity(folder) : std::string(Base::Trim(newUcid));
    const DataKey key = identity ? makeKey(*identity) : std::nullopt;
    const auto check = ArchiveUtils::EncryptCheckCode(key);
    if (!check || !decode(folder)) {
        return false;
    }

    const FolderConversion conversion(folder, ArchiveUtils::UnencryptedFiles, std::nullopt);
    if (!newUcid.empty()) {
        Base::ReplaceFile(folder / ArchiveUtils::UCID_FILE, Base::AsBytes(newUcid));
    }
    conversion.Begin();
    Base::ReplaceFile(folder / ArchiveUtils::CHECK_CODE_FILE, *check);
    conversion.Rewrite(key);
    FolderConversion::End(folder);
    return true;
}

template <class Convert>
bool convertFolder(std::string_view path, Convert convert) {
    bool isDone = false;
    if (const auto error = Base::Try([&] { isDone = fs::is_directory(path) && convert(path); })) {
        Log::Error(*error, "Convert archive error : {0}, path={1}", error->Message(), path);
    }
    return isDone;
}

} // namespace

std::string ArchiveUtils::CHECK_CODE_STR() {
    auto text = Base::Settings::Get<std::string>("CheckCode");
    if (text.size() != 64) {
        Base::Settings::Fail("CheckCode", "expected 64 characters");
    }
    return text;
}

std::string ArchiveUtils::InitArchivePath(std::string_view path, int archiveVer, std::string_view ucid,
                                          bool isEncrypted) {
    const fs::path folder(path);
    if (IOUtils::CreateDir(folder)) {
        IOUtils::WriteTextFile(folder / VER_FILE, Base::ToText(archiveVer));
        // The check file vouches for the identity, so it is not written without it.
        if (IOUtils::WriteTextFile(folder / UCID_FILE, ucid) && isEncrypted) {
            IOUtils::WriteFile(folder / CHECK_CODE_FILE, EncryptCheckCode(GuidToKey(ucid)).value_or(Base::Bytes()));
        }
    }
    return folder;
}

bool ArchiveUtils::EncodeArchivePath(std::string_view path, std::string_view newUcid) {
    return convertFolder(path, [&](const fs::path& folder) { return encode(folder, newUcid); });
}

bool ArchiveUtils::DecodeArchivePath(std::string_view path) {
    return convertFolder(path, decode);
}

DataKey ArchiveUtils::GuidToKey(std::string_view guid) {
    DataKey key;
    if (guid.empty()) {
        return key;
    }
    if (const auto error = Base::Try([&] { key = parseGuid(guid); })) {
        Log::Error("Parse ucid to guid error. ucid={0}, error={1}", guid, error->Message());
    }
    return key;
}

std::optional<Base::Bytes> ArchiveUtils::EncryptCheckCode(const DataKey& key) {
    if (!key) {
        return std::nullopt;
    }
    Base::Bytes code;
    const auto error = Base::Try([&] {
        code = Base::ToBytes(CHECK_CODE_STR());
        DataUtils::XorEncode(code, *key);
    });
    if (error) {
        Log::Error(*error, "Make check code error : {0}", error->Message());
        return std::nullopt;
    }
    return code;
}

bool ArchiveUtils::TestCheckCode(std::span<std::uint8_t> data, const DataKey& key) {
    if (!key) {
        return false;
    }
    bool matches = false;
    const auto error = Base::Try([&] { matches = Base::AsText(DataUtils::XorDecode(data, *key)) == CHECK_CODE_STR(); });
    if (!matches) {
        Log::Error("Test check code error : {0}", error ? error->Message() : "");
    }
    return matches;
}

bool ArchiveUtils::IsUnencryptedFile(std::string_view name) {
    return std::ranges::count(UnencryptedFiles, name) > 0;
}

} // namespace Tech::Velk::Utils
