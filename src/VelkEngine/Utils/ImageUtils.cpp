#include "VelkEngine/Utils/ImageUtils.h"

#include "Host/Assets/Asset.h"
#include "Host/Display/Pictures.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Sys/DeferAction.h"

#include <cmath>

namespace Tech::Velk::Orvan::Utils {
namespace {

int wholePixels(float value) {
    if (!(std::abs(value) < 1e9F)) {
        throw Base::ArgumentError(Base::Format("{0} is no number of pixels", value));
    }
    return static_cast<int>(value);
}

} // namespace

ImageUtils::Texture ImageUtils::CutAndResizeImg(const Texture& srcImg, Host::Rect srcRect, int width, int height) {
    const int cutWidth = wholePixels(srcRect.width);
    const int cutHeight = wholePixels(srcRect.height);
    const auto pixels = srcImg->GetPixels(wholePixels(srcRect.x), wholePixels(srcRect.y), cutWidth, cutHeight);

    const Texture cut = Host::NewAsset<Host::Texture2D>(cutWidth, cutHeight);
    const Sys::DeferAction destroyCut(nullptr, [&] { Host::Destroy(cut); });
    cut->SetPixels(pixels);
    cut->Apply();
    return Resize(cut, width > 0 ? width : cutWidth, height > 0 ? height : cutHeight);
}

ImageUtils::Texture ImageUtils::Resize(const Texture& src, int width, int height) {
    return Host::Pictures::Scaled(src, width, height);
}

ImageUtils::Texture ImageUtils::CameraPicture(const Host::Ref<Host::Camera>& camera, int width, int height) {
    return Host::Pictures::OfCamera(camera, width, height);
}

Host::Rect ImageUtils::MakeImageCropRect(float width, float height, float ratio) {
    if (ratio <= width / height) {
        return {(width - height * ratio) / 2, 0, height * ratio, height};
    }
    return {0, (height - width / ratio) / 2, width, width / ratio};
}

ImageUtils::Texture ImageUtils::LoadImage(Base::ByteSpan data) {
    if (data.empty()) {
        return nullptr;
    }
    Texture texture = Host::NewAsset<Host::Texture2D>(2, 2);
    if (const auto error = Base::Try([&] { texture->Decode(data); })) {
        Log::Error("Load image error : {0}", error->Message());
        Host::Destroy(texture);
        return nullptr;
    }
    return texture;
}

Host::Ref<Host::Sprite> ImageUtils::TextureToSprite(const Texture& texture) {
    if (!texture) {
        return nullptr;
    }
    const Host::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Host::NewAsset<Host::Sprite>(texture, whole);
}

} // namespace Tech::Velk::Orvan::Utils
