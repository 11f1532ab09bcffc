/*
 * Disposal releases the template's token, if there is one, and then destroys the copy; both
 * handles stay set, so a repeat relies on `AssetRef::Dispose` doing nothing.
 */
#include "VelkEngine/Assets/ScenodeRef.h"

namespace Tech::Velk::Orvan::Assets {

ScenodeRef::ScenodeRef(std::shared_ptr<AssetRef> asset, Host::Ref<Host::Scenode> go)
    : asset_(std::move(asset)), scenode_(std::move(go)) {}

void ScenodeRef::Dispose() {
    if (asset_) {
        asset_->Dispose();
    }
    Host::Destroy(scenode_);
}

} // namespace Tech::Velk::Orvan::Assets
