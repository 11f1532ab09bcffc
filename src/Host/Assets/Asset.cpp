#include "Host/Assets/Asset.h"

#include "Base/Error.h"
#include "Base/MainLoop.h"
#include "Base/Utf16.h"
#include "Host/Scene/Lifetime.h"

namespace Host {
namespace {

class Unloading final : public AsyncOperation {
public:
    void Run() {
        Lifetime::DestroyUnusedAssets();
        Complete();
    }
};

} // namespace

Ref<Object> AdoptAsset(std::shared_ptr<Object> asset) {
    if (!asset || asset->IsDestroyed()) {
        throw Base::ArgumentError("There is no asset to adopt");
    }
    const Ref<Object> handle = asset.get();
    Lifetime::Adopt(std::move(asset));
    return handle;
}

std::shared_ptr<AsyncOperation> UnloadUnusedAssets() {
    const auto unloading = Base::New<Unloading>();
    Base::MainLoop::Post([unloading] { unloading->Run(); });
    return unloading;
}

std::string TextAsset::Text() const {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = Base::AsText(bytes_);
    return Base::ValidUtf8(text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0));
}

} // namespace Host
