// The operations of ClientUtils that need WebUtils, which in turn keeps its cache through the others.

#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Utils/Encoding.h"

namespace Tech::Velk::Orvan::Utils {

Base::Task<std::optional<std::string>> ClientUtils::LoadText(std::string filename, WebProgress onProgress) {
    const std::optional<Base::Bytes> bytes = co_await LoadBytes(std::move(filename), std::move(onProgress));
    co_return bytes ? std::optional(Velk::Utils::DecodeUtf8(*bytes)) : std::nullopt;
}

Base::Task<std::optional<Base::Bytes>> ClientUtils::LoadBytes(std::string filename, WebProgress onProgress) {
    const std::string path = BuildPath(filename);
    WebRequestResult result =
        co_await WebUtils::Get(path.starts_with("file:") ? path : "file://" + path, {}, std::move(onProgress));
    co_return result.IsSuccess() ? std::optional(std::move(result.Data)) : std::nullopt;
}

} // namespace Tech::Velk::Orvan::Utils
