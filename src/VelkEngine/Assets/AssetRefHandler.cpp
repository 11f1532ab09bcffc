/*
 * Swaps tokens through `replace`, which `Set` and a finished load share, so that the one given up
 * is disposed.
 */
#include "VelkEngine/Assets/AssetRefHandler.h"

#include "VelkEngine/Assets/AssetBus.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Assets {
namespace {

using Token = std::shared_ptr<AssetRef>;

void replace(Token& held, const Token& next) {
    // The new token is in place before the old one's callback runs. Setting the held token again
    // must not dispose it.
    if (const Token previous = std::exchange(held, next); previous && previous != next) {
        previous->Dispose();
    }
}

// Takes the place and not the handler, which may be gone after the wait. Of two overlapping loads,
// the one that ends last is held.
Base::Task<Token> loadInto(std::weak_ptr<Token> place, std::string name, const Base::Type* assetType) {
    Token token = co_await AssetBus::LoadAssetAsync(std::move(name), assetType);
    if (const auto held = place.lock()) {
        replace(*held, token);
    } else {
        // Disposes the token and nulls it, hence the null result.
        replace(token, nullptr);
    }
    co_return token;
}

} // namespace

Host::Ref<Host::Object> AssetRefHandler::Asset() const {
    return Target() ? Target()->Asset() : nullptr;
}

Token AssetRefHandler::Set(Token target) {
    replace(*target_, target);
    return target;
}

Token AssetRefHandler::Get() const {
    if (!Asset()) {
        Log::Error("Trying to get an empty asset");
        return nullptr;
    }
    return Target();
}

Base::Task<Token> AssetRefHandler::Load(std::string name, const Base::Type* assetType) {
    return loadInto(target_, std::move(name), assetType);
}

} // namespace Tech::Velk::Orvan::Assets
