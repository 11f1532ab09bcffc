#pragma once

#include "Base/Bytes.h"
#include "Base/Object.h"

namespace VelkSdk::Plugins::NativeZip {

/// A zip archive as a file.
class NativeZipArchive : public virtual Base::Object {
public:
    /// An existing file, which is never deleted. A missing one is logged.
    explicit NativeZipArchive(std::string filename);

    /// A temporary copy of `data` in the data folder, which `Dispose` deletes.
    explicit NativeZipArchive(Base::ByteSpan data);

    const std::string& Filename() const { return filename_; }

    void Dispose();

private:
    std::string filename_;
    bool isTemp_ = false;
};

} // namespace VelkSdk::Plugins::NativeZip
