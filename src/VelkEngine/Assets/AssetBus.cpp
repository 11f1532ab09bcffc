/*
 * Turns the tokens that AssetBundleStore gives into what the caller asked for. Each request first
 * passes logIfMissing, which logs a null token and lets it through, so the later steps accept null
 * and return nothing without a second message. Templates then go to placeCopy, texts and bytes to
 * takeContent, and textures to toTexture. These three take over the token: they pass it on with
 * their result or dispose it. The synchronous and asynchronous forms share these steps and differ
 * in how they get the token.
 */
#include "VelkEngine/Assets/AssetBus.h"

#include "Host/Assets/Asset.h"
#include "Host/Scene/Scene.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Assets/ScenodePool.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Sys/DeferAction.h"

namespace Tech::Velk::Orvan::Assets {
namespace {

using Token = std::shared_ptr<AssetRef>;

template <class T>
const Base::Type* typeOf() {
    return &Base::Type::Of<T>();
}

Token logIfMissing(Token token, const std::string& name) {
    if (!token) {
        Log::Error("Cannot find asset : {0}", name);
    }
    return token;
}

// Templates, texts and bytes are asked for by their type, since a bundle may hold, say, a sprite and a template of one
// name. A name that only another type has still gives that asset, so that the conversion below names its type.

Token loadTyped(const std::string& name, const Base::Type* assetType) {
    return logIfMissing(AssetBundleStore::Load(name, assetType, true), name);
}

Base::Task<Token> loadTypedAsync(std::string name, const Base::Type* assetType) {
    co_return logIfMissing(co_await AssetBundleStore::LoadAsync(name, assetType, true), name);
}

std::shared_ptr<ScenodeRef> placeCopy(const Token& token, const Host::Ref<Host::Scenode>& parent) {
    if (!token) {
        return nullptr;
    }
    Host::Ref<Host::Scenode> copy;
    // The token may well be of another type, since loadTyped accepts one when the name has no
    // template.
    if (const auto original = token->AsScenode(); !original) {
        Log::Error("Asset is not a Scenode, resName={0}", token->ResName());
    } else if (const auto error =
                   Base::Try([&] { copy = Host::Instantiate(original, parent ? parent->GetTransform() : nullptr); })) {
        Log::Error(*error, "Instantiate Scenode fail, resName={0}", token->ResName());
    } else {
        return Base::New<ScenodeRef>(token, copy);
    }
    // Reached only when no copy was made. On success the ScenodeRef has the token; here the caller
    // gets null and could not dispose it.
    token->Dispose();
    return nullptr;
}

/// Copies the content out of a text asset, and disposes its token.
template <class Content, class Read>
std::optional<Content> takeContent(const Token& token, Read read) {
    if (!token) {
        return std::nullopt;
    }
    // Runs on every way out, also if read throws. The returned content is built before this local
    // is destroyed, so it is copied while the token still holds the asset.
    const Sys::DeferAction release(nullptr, [&] { token->Dispose(); });
    if (const auto text = token->Asset().As<Host::TextAsset>()) {
        return std::invoke(read, *text);
    }
    if (token->Asset()) {
        Log::Error("Asset type mismatch, {0} != {1}", token->Asset()->GetType(), typeOf<Host::TextAsset>()->Name());
    }
    return std::nullopt;
}

Host::Ref<Host::Texture2D> copyPixels(const Host::Sprite& sprite) {
    const Host::Rect rect = sprite.GetRect();
    const auto width = static_cast<int>(rect.width);
    const auto height = static_cast<int>(rect.height);
    // Reads only the sprite's own rectangle, as its texture may be larger: a 32 by 32 sprite at x
    // 64 gives a 32 by 32 texture that starts at its own origin. The casts cut off fractions.
    const auto pixels = sprite.Texture()->GetPixels(static_cast<int>(rect.x), static_cast<int>(rect.y), width, height);
    auto texture = Host::NewAsset<Host::Texture2D>(width, height);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

Token toTexture(const Token& token, const std::string& name) {
    if (!token || token->Asset().As<Host::Texture2D>()) {
        return token;
    }
    // Set up only after the early return, since a token that already has a texture goes back to
    // the caller and must stay live.
    const Sys::DeferAction release(nullptr, [&] { token->Dispose(); });
    const auto sprite = token->Asset().As<Host::Sprite>();
    if (!sprite) {
        Log::Error("Cannot convert {0} to Texture2D", token->Asset() ? &token->Asset()->GetType() : nullptr);
        return nullptr;
    }
    const std::string key = "Texture2D:" + name;
    const Token pooled = Stores::ScenodePool::Find(key);
    // The pixels are copied only if the pool has no texture under the key. The sprite's token is
    // disposed after that, so its texture is still held while it is read.
    return pooled ? pooled : Stores::ScenodePool::NewAsset(key, copyPixels(*sprite));
}

} // namespace

Token AssetBus::LoadAsset(const std::string& name, const Base::Type* assetType) {
    // Unlike loadTyped, this does not ask for another type in its stead, so a name held only as a
    // different type gives null.
    return logIfMissing(AssetBundleStore::Load(name, assetType), name);
}

Base::Task<Token> AssetBus::LoadAssetAsync(std::string name, const Base::Type* assetType) {
    co_return logIfMissing(co_await AssetBundleStore::LoadAsync(name, assetType), name);
}

std::shared_ptr<ScenodeRef> AssetBus::LoadScenode(const std::string& name, const Host::Ref<Host::Scenode>& parent) {
    return placeCopy(loadTyped(name, typeOf<Host::Scenode>()), parent);
}

Base::Task<std::shared_ptr<ScenodeRef>> AssetBus::LoadScenodeAsync(std::string name, Host::Ref<Host::Scenode> parent) {
    // The parent is tested only after the load, so one that was destroyed meanwhile counts as none
    // and the copy becomes a root.
    co_return placeCopy(co_await loadTypedAsync(name, typeOf<Host::Scenode>()), parent);
}

std::optional<std::string> AssetBus::LoadText(const std::string& name) {
    return takeContent<std::string>(loadTyped(name, typeOf<Host::TextAsset>()), &Host::TextAsset::Text);
}

Base::Task<std::optional<std::string>> AssetBus::LoadTextAsync(std::string name) {
    co_return takeContent<std::string>(co_await loadTypedAsync(name, typeOf<Host::TextAsset>()),
                                       &Host::TextAsset::Text);
}

std::optional<Base::Bytes> AssetBus::LoadBin(const std::string& name) {
    // Bytes come from the same asset type as text; only the getter differs from LoadText.
    return takeContent<Base::Bytes>(loadTyped(name, typeOf<Host::TextAsset>()), &Host::TextAsset::Bytes);
}

Base::Task<std::optional<Base::Bytes>> AssetBus::LoadBinAsync(std::string name) {
    co_return takeContent<Base::Bytes>(co_await loadTypedAsync(name, typeOf<Host::TextAsset>()),
                                       &Host::TextAsset::Bytes);
}

Token AssetBus::LoadSprite(const std::string& name) {
    return LoadAsset(name, typeOf<Host::Sprite>());
}

Base::Task<Token> AssetBus::LoadSpriteAsync(std::string name) {
    // Not a coroutine itself: it hands on the task of LoadAssetAsync, which takes over the name.
    return LoadAssetAsync(std::move(name), typeOf<Host::Sprite>());
}

Token AssetBus::LoadTexture2DData(const std::string& name) {
    // Asks for any type, because a request for Texture2D would miss a name that is held only as a
    // sprite.
    return toTexture(LoadAsset(name), name);
}

Base::Task<Token> AssetBus::LoadTexture2DAsync(std::string name) {
    co_return toTexture(co_await LoadAssetAsync(name), name);
}

} // namespace Tech::Velk::Orvan::Assets
