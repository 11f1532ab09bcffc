#include "Zemlox/Scenes/StartupStates/S06_LocalRes.h"

#include "Host/Device/Device.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Data/ResInfo.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/IOUtils.h"
#include "Zemlox/Scenes/StartupStates/Catalogues.h"
#include "Zemlox/Scenes/StartupStates/S08_LoadScript.h"

namespace Velk::Zemlox::Scenes::StartupStates {

Base::Task<bool> S06_LocalRes::Attempt() {
    const char* const platform = VelkEngine::IsMac() || VelkEngine::IsIOS() ? "mac" : "win";
    const std::string folder = IOUtils::Paths(Host::Device::AppDir().native(), "../../ZemloxRes/output", platform);
    const std::string path = IOUtils::Paths(folder, "assets.json");
    Log::Info("AssetBundle Path: {0}", path);

    const auto index = IOUtils::ReadTextFile(path);
    if (!index) {
        co_return false;
    }
    DescribeBundles(*index);
    for (const auto& [name, bundle] : AssetBundleStore::AssetBundlesEnumerator()) {
        AssetBundleStore::AddAssetBundleFile(
            name, Base::Format("{0}/{1}{2}", folder, name, Tech::Velk::Data::BundleExtension));
    }
    co_return true;
}

std::shared_ptr<IState> S06_LocalRes::Next() {
    return Base::New<S08_LoadScript>();
}

} // namespace Velk::Zemlox::Scenes::StartupStates
