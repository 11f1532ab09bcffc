#pragma once

#include "Base/Task.h"
#include "VelkEngine/Assets/AssetRef.h"

namespace Tech::Velk::Orvan::Assets {

/// Holds one token, and disposes it when it takes the next. It may be a plain member of its user, who calls `Dispose`.
class AssetRefHandler {
public:
    AssetRefHandler() = default;
    AssetRefHandler(const AssetRefHandler&) = delete;
    AssetRefHandler& operator=(const AssetRefHandler&) = delete;

    /// The held token, or null.
    const std::shared_ptr<AssetRef>& Target() const { return *target_; }

    /// The held token's asset, or empty.
    Host::Ref<Host::Object> Asset() const;

    bool IsEmpty() const { return Target() == nullptr; }

    /// Holds `target`, which may be null, and returns it. Setting the token that is held changes nothing.
    std::shared_ptr<AssetRef> Set(std::shared_ptr<AssetRef> target);

    /// The held token. Logs an error and is null if there is none or its asset is gone.
    std::shared_ptr<AssetRef> Get() const;

    /// Loads an asset and then holds its token, or nothing if the load failed. If the handler no longer exists by
    /// then, the token is released and the result is null.
    Base::Task<std::shared_ptr<AssetRef>> Load(std::string name, const Base::Type* assetType = nullptr);

    void Dispose() { Set(nullptr); }

private:
    // On the heap, so that a load can tell whether the handler has gone meanwhile.
    const std::shared_ptr<std::shared_ptr<AssetRef>> target_ = std::make_shared<std::shared_ptr<AssetRef>>();
};

} // namespace Tech::Velk::Orvan::Assets
