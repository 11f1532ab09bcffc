#include "Host/Assets/AssetLibrary.h"

#include "Base/Describe.h"
#include "Base/Json.h"
#include "Base/Strings.h"
#include "Host/Assets/TemplateReader.h"
#include "Host/Audio/AudioClip.h"
#include "Host/Render/Font.h"
#include "Host/Render/Texture.h"
#include "Host/Scene/Scene.h"

namespace Host {
namespace {

using Base::Type;

constexpr std::string_view MetaExtension = ".meta";

struct SpriteMeta {
    std::vector<float> Border{0, 0, 0, 0};
    Vector2 Pivot{0.5F, 0.5F};
    float PixelsPerUnit = 100;
};

DESCRIBE_TYPE(SpriteMeta) {
    type.Field(MEMBER(Border)).Field(MEMBER(Pivot)).Field(MEMBER(PixelsPerUnit));
}

SpriteMeta readMeta(const IAssetFiles& files, const std::string& image) {
    SpriteMeta meta;
    for (const std::string& file : files.Find(image)) {
        if (file.ends_with(MetaExtension)) {
            const Base::JsonOptions options{.RejectUnknownMembers = true};
            Base::JsonReader(Base::ParseJson(Base::AsText(files.Read(file))), &options, file).Read(meta);
        }
    }
    if (meta.Border.size() != 4) {
        throw Base::FormatError("Border: expected 4 numbers");
    }
    return meta;
}

/// "UI/panel.png" gives "panel".
std::string assetName(std::string_view file) {
    file.remove_prefix(file.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

/// Whether an asset that was loaded earlier can be handed out again.
bool isWhole(const Ref<Object>& asset) {
    const auto sprite = asset.As<Sprite>();
    return asset && (!sprite || sprite->Texture());
}

} // namespace

AssetLibrary::AssetLibrary(std::shared_ptr<const IAssetFiles> files, Resolver elsewhere)
    : files_(std::move(files)), elsewhere_(std::move(elsewhere)) {}

const Type& AssetLibrary::TypeOfFile(std::string_view file) {
    static const std::pair<std::string_view, const Type&> kinds[] = {
        {".scenode", Type::Of<Scenode>()}, {".scene", Type::Of<SceneAsset>()}, {".png", Type::Of<Sprite>()},
        {".jpg", Type::Of<Sprite>()},      {".jpeg", Type::Of<Sprite>()},      {".ttf", Type::Of<Font>()},
        {".otf", Type::Of<Font>()},        {".asset", Type::Of<DataAsset>()},  {".skel", Type::Of<SkeletonData>()},
        {".wav", Type::Of<AudioClip>()},   {".ogg", Type::Of<AudioClip>()},    {".mp3", Type::Of<AudioClip>()},
    };
    const std::string lowerCase = Base::ToLower(file);
    for (const auto& [extension, type] : kinds) {
        if (lowerCase.ends_with(extension)) {
            return type;
        }
    }
    return Type::Of<TextAsset>();
}

Ref<Object> AssetLibrary::Load(std::string_view name, const Type& type) {
    for (const std::string& file : files_->Find(name)) {
        const Type* kind = &TypeOfFile(file);
        if (*kind == Type::Of<Sprite>() && type == Type::Of<Texture2D>()) {
            kind = &type;
        }
        // Only its content tells which data asset a file holds.
        if (!file.ends_with(MetaExtension) && (kind->IsA(type) || type.IsA(*kind))) {
            if (const Ref<Object> asset = loadFile(file, *kind); asset->GetType().IsA(type)) {
                return asset;
            }
        }
    }
    return nullptr;
}

void AssetLibrary::DestroyAll() {
    for (const auto& [key, asset] : std::exchange(loaded_, {})) {
        Destroy(asset.lock().get());
    }
}

Ref<Object> AssetLibrary::loadFile(const std::string& file, const Type& kind) {
    const Key key{file, &kind};
    Ref<Object> asset = loaded_[key].lock().get();
    if (isWhole(asset)) {
        return asset;
    }
    Destroy(asset);

    if (!loading_.insert(key).second) {
        throw Base::FormatError(Base::Format("{0} refers to itself", file));
    }
    const auto error = Base::Try([&] { asset = make(file, kind); });
    loading_.erase(key);
    if (error) {
        throw Base::FormatError(Base::Format("{0}: {1}", file, error->Message()), *error);
    }

    if (asset->Name().empty()) {
        asset->SetName(assetName(file));
    }
    loaded_[key] = Base::Shared(asset.Get());
    return asset;
}

Ref<Object> AssetLibrary::make(const std::string& file, const Type& kind) {
    if (kind == Type::Of<Sprite>()) {
        return makeSprite(file);
    }

    Base::Bytes bytes = files_->Read(file);
    const AssetResolver findAsset = std::bind_front(&AssetLibrary::resolve, this);
    if (kind == Type::Of<Scenode>()) {
        return ReadTemplate(Base::AsText(bytes), assetName(file), findAsset);
    }
    if (kind == Type::Of<SceneAsset>()) {
        return NewAsset<SceneAsset>(ReadTemplate(Base::AsText(bytes), assetName(file), findAsset));
    }
    if (kind == Type::Of<DataAsset>()) {
        return ReadDataAsset(Base::AsText(bytes), findAsset);
    }
    if (kind == Type::Of<Texture2D>()) {
        const auto texture = Base::New<Texture2D>(1, 1);
        texture->Decode(bytes);
        return AdoptAsset(texture);
    }
    if (kind == Type::Of<Font>()) {
        return NewAsset<Font>(std::move(bytes));
    }
    if (kind == Type::Of<AudioClip>()) {
        return NewAsset<AudioClip>(bytes);
    }
    if (kind == Type::Of<SkeletonData>()) {
        return NewAsset<SkeletonData>(std::move(bytes));
    }
    return NewAsset<TextAsset>(std::move(bytes));
}

Ref<Object> AssetLibrary::makeSprite(const std::string& file) {
    const SpriteMeta meta = readMeta(*files_, file);
    const auto texture = loadFile(file, Type::Of<Texture2D>()).As<Texture2D>();
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    const auto sprite = Base::New<Sprite>(texture, whole, meta.Pivot, meta.PixelsPerUnit);
    sprite->SetBorder({meta.Border[0], meta.Border[1], meta.Border[2], meta.Border[3]});
    return AdoptAsset(sprite);
}

Ref<Object> AssetLibrary::resolve(std::string_view name, const Type& type) {
    const Ref<Object> own = Load(name, type);
    return own || !elsewhere_ ? own : elsewhere_(name, type);
}

} // namespace Host
