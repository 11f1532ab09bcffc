#include "VelkEngine/Utils/StreamingUtils.h"

#include "Host/Device/Device.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Utils/IOUtils.h"

namespace Tech::Velk::Orvan::Utils {

std::string StreamingUtils::StreamingPath(std::string_view filename) {
    return Host::Device::ShippedDir() / filename;
}

std::string StreamingUtils::StreamingURL(std::string_view filename) {
    const std::string path = StreamingPath(filename);
    const std::string normalised = Velk::Utils::IOUtils::Paths(path);
    if (Core::VelkEngine::InEditor()) {
        return Velk::Utils::IOUtils::FullPath(path); // Without a scheme, a relative path would pass for a host.
    }
    if (Core::VelkEngine::IsAndroid()) {
        return path.starts_with("jar:") ? path : "jar:file://" + normalised;
    }
    return path.starts_with("file://") ? path : "file://" + normalised;
}

Base::Task<std::optional<std::string>> StreamingUtils::LoadText(std::string filename) {
    return WebUtils::GetText(StreamingURL(filename), {}, false, 1);
}

Base::Task<std::optional<Base::Bytes>> StreamingUtils::LoadBytes(std::string filename) {
    return WebUtils::GetBytes(StreamingURL(filename));
}

} // namespace Tech::Velk::Orvan::Utils
