/*
 * Turns a bundle name in any form into the normal name by which the wrapper and file tables are
 * searched.
 */
#include "VelkEngine/Assets/BundleRegistry.h"

#include "Base/Immortal.h"
#include "Base/Strings.h"
#include "VelkLite/Data/ResInfo.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Assets {

BundleRegistry& BundleRegistry::Instance() {
    static Base::Immortal<BundleRegistry> instance;
    return *instance;
}

std::string BundleRegistry::NormalName(std::string_view name) {
    std::string normal = Base::ToLower(name);
    // Lower case comes first, so the extension is cut however it was written:
    // "UI/Main.AssetBundle" becomes "ui/main". One extension is cut, not several.
    if (normal.ends_with(Data::BundleExtension)) {
        normal.resize(normal.size() - Data::BundleExtension.size());
    }
    return normal;
}

std::shared_ptr<AssetBundleWrapper> BundleRegistry::Require(std::string_view name) const {
    const std::string normal = NormalName(name);
    // A name that was only the extension is empty by now too, and gives null without an error
    // line.
    if (normal.empty()) {
        return nullptr;
    }
    const auto found = AssetBundles.find(normal);
    if (found == AssetBundles.end()) {
        Log::Error("Cannot find AssetBundle : {0}", normal);
        return nullptr;
    }
    return found->second;
}

std::string BundleRegistry::FileOf(std::string_view name) const {
    // Unlike `Require`, this logs nothing for an unknown bundle.
    const auto found = AssetBundleFiles.find(NormalName(name));
    return found != AssetBundleFiles.end() ? found->second : std::string();
}

} // namespace Tech::Velk::Orvan::Assets
