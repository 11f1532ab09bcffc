#pragma once

#include "Base/Bytes.h"
#include "Host/Scene/Object.h"

namespace Host {

/// The skeleton and the motions of an animated figure: a ".skel" file, which the host does not look into.
class SkeletonDataAsset : public Object {
public:
    explicit SkeletonDataAsset(Base::Bytes bytes) : bytes_(std::move(bytes)) {}

    const Base::Bytes& Bytes() const { return bytes_; }

private:
    Base::Bytes bytes_;
};

} // namespace Host
