#include "Base/Error.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/Encoding.h"
#include "VelkLite/Utils/IOUtils.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>

// Checksums and digests.
namespace Tech::Velk::Utils {
namespace {

using Base::ByteSpan;

std::uint32_t nonZeroCrc(ByteSpan data) {
    return std::max(static_cast<std::uint32_t>(crc32_z(0, data.data(), data.size())), 1U);
}

std::string digest(const EVP_MD* algorithm, ByteSpan data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> result{};
    unsigned size = 0;
    if (EVP_Digest(data.data(), data.size(), result.data(), &size, algorithm, nullptr) != 1) {
        throw Base::StateError(Base::Format("{0} is not available", EVP_MD_get0_name(algorithm)));
    }
    return ToHex(std::span(result).first(size));
}

} // namespace

std::uint32_t DataUtils::Crc32(ByteSpan data, int start, int size) {
    if (start < 0 || start >= std::ssize(data)) {
        return 0;
    }
    const ByteSpan rest = data.subspan(static_cast<std::size_t>(start));
    if (size > std::ssize(rest)) {
        throw Base::ArgumentError(Base::Format("{0} bytes from {1} pass the end at {2}", size, start, data.size()));
    }
    return nonZeroCrc(size < 0 ? rest : rest.first(static_cast<std::size_t>(size)));
}

std::uint32_t DataUtils::Crc32(const std::string& filename) {
    const auto content = IOUtils::ReadFile(filename);
    return content ? Crc32(*content) : 0;
}

std::string DataUtils::Sha256(ByteSpan data) {
    return digest(EVP_sha256(), data);
}

std::optional<std::string> DataUtils::Sha256(const std::string& filename) {
    const auto content = IOUtils::ReadFile(filename);
    return content ? std::optional(Sha256(*content)) : std::nullopt;
}

std::string DataUtils::ToMD5(std::string_view input) {
    return digest(EVP_md5(), Base::AsBytes(input));
}

} // namespace Tech::Velk::Utils
