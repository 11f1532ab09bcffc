#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/MainLoop.h"
#include "Fuzz/Targets/StoredZip.h"
#include "Fuzz/Targets/Target.h"
#include "Host/Assets/Asset.h"
#include "Host/Assets/TemplateReader.h"
#include "Host/Display/Pictures.h"
#include "Host/Player.h"
#include "Host/Render/Material.h"
#include "Host/Render/Texture.h"
#include "Host/Scene/Lifetime.h"
#include "Host/Scene/Scene.h"
#include "Support/Paths.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Assets/BundleRegistry.h"

namespace {

using namespace Host;
using namespace std::chrono_literals;
using Base::Type;
using Fuzz::Accepts;
using Fuzz::Require;
using Tech::Velk::Orvan::Assets::AssetBundleStore;
using Tech::Velk::Orvan::Assets::BundleRegistry;

void runFrame(Base::Duration length) {
    Base::MainLoop::RunUntil(Base::Clock::Now() + length);
    Player::RunFrame();
}

/// Any name is that of an asset, so that fields get something to work on.
Ref<Object> anyAsset(std::string_view /*name*/, const Type& type) {
    if (type == Type::Of<Scenode>()) {
        return ReadTemplate(R"({"Components": {"RectTransform": {}}})", "Item", nullptr);
    }
    if (type == Type::Of<Material>()) {
        return NewAsset<Material>();
    }
    const auto texture = NewAsset<Texture2D>(8, 8);
    if (type != Type::Of<Sprite>()) {
        return texture;
    }
    const auto sprite = NewAsset<Sprite>(texture, Rect{0, 0, 8, 8}, Vector2(0.5F), 100.0F);
    sprite->SetBorder({2, 2, 2, 2});
    return sprite;
}

/// Writes the members of `entries` as a bundle. The key would cost milliseconds an entry, and is left to `Archive`.
void putBundle(const std::filesystem::path& file, const Base::Json& entries) {
    std::vector<ZipEntry> zipped;
    for (const auto& [name, content] : entries.items()) {
        if (name.ends_with(".png")) {
            static const Base::Bytes picture = Base::ReadAllBytes(Support::SourceDir() / "app/resources/UI/pill.png");
            zipped.push_back({name, picture});
        } else {
            zipped.push_back({name, Base::ToBytes(Base::JsonText(content))});
        }
    }
    Support::PutFile(file, Base::AsText(Fuzz::StoredZip(zipped)));
}

} // namespace

/// A template that reads is also put on the screen, since its numbers reach the layout and the drawing unchecked.
FUZZ_TARGET(Template) {
    const std::string_view text = Base::AsText(input);
    // These two would start the application.
    if (text.find("StartupScene") != text.npos || text.find("VelkEngineCom") != text.npos) {
        return;
    }
    const auto roots = Scene::Roots();
    if (Ref<Scenode> original; Accepts([&] { original = ReadTemplate(text, "Root", anyAsset); })) {
        Require(Scene::Roots() == roots);
        const Ref<Scenode> copy = Instantiate(original);
        runFrame(20ms);
        runFrame(300ms);
        Pictures::OfScreen();
        Destroy(copy);
    }
    Accepts([&] { ReadDataAsset(text, anyAsset); });
    Lifetime::DestroyUnusedAssets();
    runFrame(20ms);
    Require(Scene::Roots() == roots);
}

/// Bundles from within: {"assets.json": <the description>, "<bundle>": {"<entry>": <content>, ...}, ...}.
FUZZ_TARGET(Bundles) {
    Base::Json files;
    if (!Accepts([&] { files = Base::ParseJson(Base::AsText(input)); }) || !files.is_object()) {
        return;
    }
    const std::filesystem::path& folder = Fuzz::ScratchDir();
    AssetBundleStore::InitDesc(Base::JsonText(files["assets.json"]));
    for (const auto& [name, bundle] : AssetBundleStore::AssetBundlesEnumerator()) {
        const auto file = folder / Base::ToText(bundle->GetIdentity());
        putBundle(file, files[name]);
        AssetBundleStore::AddAssetBundleFile(name, file);
    }

    for (const auto& [asset, bundle] : BundleRegistry::Instance().ResMapping) {
        if (const auto token = AssetBundleStore::Load(asset)) {
            Require(static_cast<bool>(token->Asset()));
            token->Dispose();
        }
    }

    // With every token given back, each bundle closes once those that depend on it have.
    for (std::size_t i = 0; i <= 2 * BundleRegistry::Instance().Order.size() && !AssetBundleStore::Dump().empty();
         ++i) {
        runFrame(12s);
    }
    Require(AssetBundleStore::Dump().empty());
    BundleRegistry::Instance() = {};
}

/// The loading background is the one download that no hash vouches for.
FUZZ_TARGET(Picture) {
    Accepts([&] {
        const Bitmap picture = Bitmap::Decode(input);
        Require(Bitmap::IsValidSize(picture.Width, picture.Height));
        Require(std::ssize(picture.Pixels) == picture.Width * picture.Height);
    });
}
