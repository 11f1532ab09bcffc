#pragma once

#include "Base/Bytes.h"
#include "Host/Scene/AsyncOperation.h"
#include "Host/Scene/Object.h"

namespace Host {

/// Hands a new asset to the host. It lasts until it is destroyed, or until `UnloadUnusedAssets` finds no handle of it.
Ref<Object> AdoptAsset(std::shared_ptr<Object> asset);

template <std::derived_from<Object> T, class... Args>
Ref<T> NewAsset(Args&&... args) {
    return AdoptAsset(Base::New<T>(std::forward<Args>(args)...)).template As<T>();
}

/// Destroys, between this frame and the next, the assets of which nobody holds a handle.
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

/// A file's content as it is.
class TextAsset : public Object {
public:
    explicit TextAsset(Base::Bytes bytes) : bytes_(std::move(bytes)) {}

    const Base::Bytes& Bytes() const { return bytes_; }

    /// The bytes as UTF-8, without a byte-order mark.
    std::string Text() const;

private:
    Base::Bytes bytes_;
};

/// The file of a skeletal animation, which the host does not look into.
class SkeletonData : public Object {
public:
    explicit SkeletonData(Base::Bytes bytes) : bytes_(std::move(bytes)) {}

    const Base::Bytes& Bytes() const { return bytes_; }

private:
    Base::Bytes bytes_;
};

/// The base of assets that consist of described fields.
class DataAsset : public Object {};

} // namespace Host
