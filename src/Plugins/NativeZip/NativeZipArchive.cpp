#include "Plugins/NativeZip/NativeZipArchive.h"

#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/IOUtils.h"

namespace VelkSdk::Plugins::NativeZip {

using Tech::Velk::Orvan::Utils::ClientUtils;
using Tech::Velk::Utils::IOUtils;

NativeZipArchive::NativeZipArchive(std::string filename) : filename_(std::move(filename)) {
    if (!IOUtils::ExistFile(filename_)) {
        Tech::Velk::Log::Error("Cannot find zip file : {0}", filename_);
    }
}

NativeZipArchive::NativeZipArchive(Base::ByteSpan data)
    : filename_(ClientUtils::BuildPath(Base::Format("temp/zip.{0}", GetIdentity()))), isTemp_(true) {
    // Deleted first, so that a failed write does not leave an earlier run's archive under this name.
    IOUtils::DeleteFile(filename_);
    IOUtils::WriteFile(filename_, data);
}

void NativeZipArchive::Dispose() {
    if (isTemp_) {
        IOUtils::DeleteFile(filename_);
    }
}

} // namespace VelkSdk::Plugins::NativeZip
