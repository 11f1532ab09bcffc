#include "VelkEngine/Utils/KeyUtils.h"

#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/Encoding.h"

namespace Tech::Velk::Orvan::Utils {
namespace {

Base::Bytes scrambled(Base::Bytes bytes, std::optional<Base::ByteSpan> key, int keyStart) {
    if (!key || bytes.empty()) {
        return bytes;
    }
    // A negative offset is harmless only where every index that it leads to is 0.
    const std::ptrdiff_t keySize = std::ssize(*key);
    if (keyStart < 0 && keySize > 1 && (bytes.size() > 1 || keyStart % keySize != 0)) {
        throw Base::ArgumentError("The key offset is negative");
    }
    Velk::Utils::XorWithKey(bytes, *key, static_cast<std::size_t>(std::max(keyStart, 0)));
    return bytes;
}

} // namespace

std::optional<std::string> KeyUtils::EncodeBase64(std::string_view text, std::optional<Base::ByteSpan> key,
                                                  int keyStart) {
    Base::Bytes bytes;
    if (const auto error = Base::Try([&] { bytes = scrambled(Base::ToBytes(text), key, keyStart); })) {
        Log::Error(*error, "EncodeBase64() Error: {0}", text);
        return std::nullopt;
    }
    return Velk::Utils::ToBase64(bytes);
}

std::optional<std::string> KeyUtils::DecodeBase64(std::string_view text, std::optional<Base::ByteSpan> key,
                                                  int keyStart) {
    Base::Bytes bytes;
    if (const auto error = Base::Try([&] { bytes = scrambled(Velk::Utils::FromBase64(text), key, keyStart); })) {
        Log::Error(*error, "DecodeBase64() Error: {0}", text);
        return std::nullopt;
    }
    return Base::ValidUtf8(Base::AsText(bytes));
}

} // namespace Tech::Velk::Orvan::Utils
