#pragma once

#include "Host/Scene/Object.h"

namespace Host {

/// Owns the assets, and the destroyed objects until the frame ends. Internal to the host.
class Lifetime {
public:
    Lifetime() = delete;

    static void Adopt(std::shared_ptr<Object> asset);
    /// Lets go of an asset that has found another owner.
    static void Release(const Object& asset);

    /// The handles that `part` has now are those of its own template, and do not count as uses from here on.
    static void DiscountHandles(Object& part);

    /// Makes the handles of `object` test false, and keeps its memory until `FreeRetired`.
    static void Retire(Object& object);

    // These free memory, so no method of a host object may be running.

    static void FreeRetired();
    static void DestroyUnusedAssets();
    static void DestroyAllAssets();
};

} // namespace Host
