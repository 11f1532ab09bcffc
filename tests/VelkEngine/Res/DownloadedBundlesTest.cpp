/*
 * Checks how the asset store fetches, opens, verifies and shares a bundle that lies on a server. A
 * synchronous load works with the files already at hand and fails otherwise, while an asynchronous
 * one downloads what is needed, so tests pair the two, put files into the cache by hand, and count
 * server requests. The store's dump shows which bundles are open, which others use them and how
 * many tokens an asset has.
 */
#include "ResTest.h"
#include "Support/Bundles.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Assets/AssetBus.h"
#include "VelkEngine/Assets/AssetRefHandler.h"
#include "VelkEngine/Assets/Coms/AssetCom.h"
#include "VelkEngine/Audio/AudioManager.h"
#include "VelkEngine/Entity/GameEntity.h"

namespace Tech::Velk::Orvan::Res {
namespace {

using namespace std::chrono_literals;
using Assets::AssetBundleStore;
using Assets::AssetBus;
using Support::RunUntilDone;
using testing::Contains;
using testing::StartsWith;

/// The bundle "ui", which is on the server and needs the local bundle "base".
class DownloadedBundlesTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        Bundle = Support::BundleFile({{"note.txt", "hello"}, {"ping.wav", Support::WavFile(1s)}});
        Publish({{"ui.assetbundle", Bundle}});
        Support::AddBundle("base", {});
        AssetBundleStore::InitDesc(R"([{"name": "ui", "deps": ["base"], "assets": ["note", "ping"]}])");
        // Messages of the setup must not count, as a test compares the first error.
        Logs().Clear();
    }

    std::string Bundle;
    /// The dump while "ui" is open and has no tokens.
    const std::string Unused = "base:\n\t[AB]ui\nui:\n";
};

TEST_F(DownloadedBundlesTest, ConcurrentRequestsDownloadAndOpenOnce) {
    EXPECT_EQ(AssetBus::LoadText("note"), std::nullopt);
    EXPECT_EQ(Logs().Errors().front(), "Load AssetBundle fail, name=ui, filename=");
    // The dependency base was opened first and stays open after ui failed.
    EXPECT_EQ(AssetBundleStore::Dump(), "base:\n");

    const auto first = AssetBus::LoadTextAsync("note");
    EXPECT_EQ(RunUntilDone(AssetBus::LoadTextAsync("note")), "hello");
    EXPECT_EQ(first.Result(), "hello");
    EXPECT_EQ(Server.Requests().size(), 1U);
    EXPECT_EQ(AssetBundleStore::Dump(), Unused);
}

TEST_F(DownloadedBundlesTest, SameDescriptionAddedAgainWhileItsBundleDownloadsKeepsOneBundle) {
    Server.Hold();
    const auto first = AssetBus::LoadAssetAsync("note");
    // The request has to be at the held server before the description is added, so that this
    // happens in the middle of the download.
    Support::RunUntil([&] { return Server.Requests().size() == 1; });
    AssetBundleStore::InitDesc(R"([{"name": "ui", "deps": ["base"], "assets": ["note", "ping"]}])");
    const auto second = AssetBus::LoadAssetAsync("note");
    Server.Release();

    EXPECT_EQ(RunUntilDone(first)->Asset(), RunUntilDone(second)->Asset());
    EXPECT_EQ(AssetBundleStore::Dump(), Unused + "\tnote (2)\n");
}

TEST_F(DownloadedBundlesTest, SynchronousLoadMayOvertakeAnAsynchronousOne) {
    const auto waiting = AssetBus::LoadAssetAsync("note");
    // The file appears in the cache while the request waits, so the synchronous load can open the
    // bundle first; the waiting one must then take the same bundle, giving two tokens on one
    // asset.
    Support::PutFile(CacheFile("ui.assetbundle"), Bundle);
    const auto token = AssetBus::LoadAsset("note");

    EXPECT_EQ(RunUntilDone(waiting)->Asset(), token->Asset());
    EXPECT_EQ(AssetBundleStore::Dump(), Unused + "\tnote (2)\n");
}

TEST_F(DownloadedBundlesTest, CachedBundleThatDoesNotOpenIsDownloadedAgain) {
    Support::PutFile(CacheFile("ui.assetbundle"), Bundle.substr(0, 100));
    EXPECT_EQ(AssetBus::LoadText("note"), std::nullopt);
    EXPECT_TRUE(exists(CacheFile("ui.assetbundle"))); // It is hashed on a worker, not during the request.
    Support::RunUntil([&] { return !exists(CacheFile("ui.assetbundle")); });

    // The same cut file again, this time met by an asynchronous request, which replaces it and
    // delivers the text in one call.
    Support::PutFile(CacheFile("ui.assetbundle"), Bundle.substr(0, 100));
    EXPECT_EQ(RunUntilDone(AssetBus::LoadTextAsync("note")), "hello");
    EXPECT_EQ(AssetBundleStore::Dump(), Unused);
}

TEST_F(DownloadedBundlesTest, DamagedEntrySparesTheOthersAndIsMendedAtTheNextRequest) {
    std::string damaged = Bundle;
    // Flips one bit behind ping's name, which spoils ping and leaves note readable.
    damaged[damaged.find("Assets/ping.wav") + 70] ^= 1;
    Support::PutFile(CacheFile("ui.assetbundle"), damaged);

    EXPECT_EQ(AssetBus::LoadText("note"), "hello");
    EXPECT_EQ(AssetBus::LoadAsset("ping"), nullptr);
    EXPECT_NE(RunUntilDone(AssetBus::LoadAssetAsync("ping")), nullptr);
}

TEST_F(DownloadedBundlesTest, DependencyThatWasMissingOrDamagedIsFetchedAtTheNextRequest) {
    Support::AddBundle("props", {{"bell.scenode", R"({"Components": {"AudioSource": {"Clip": "ping"}}})"}}, {"ui"});
    // The clip of bell lies in ui, which is not downloaded yet, so bell fails although its own
    // bundle is local.
    EXPECT_EQ(AssetBus::LoadAsset("bell"), nullptr);
    const auto bell = RunUntilDone(AssetBus::LoadAssetAsync("bell"));
    ASSERT_NE(bell, nullptr);
    bell->Dispose();
    // With the token gone and this time passed, the store has let go of what it had open;
    // otherwise the next load would not meet the damaged file.
    Support::RunFor(25s);

    std::string damaged = Bundle;
    damaged[damaged.find("Assets/ping.wav") + 70] ^= 1;
    Support::PutFile(CacheFile("ui.assetbundle"), damaged);
    EXPECT_EQ(AssetBus::LoadAsset("bell"), nullptr);
    EXPECT_NE(RunUntilDone(AssetBus::LoadAssetAsync("bell")), nullptr);
}

// An asynchronous request waits for the check that a failed one began.
TEST_F(DownloadedBundlesTest, OpenBundleWhoseFileMatchesItsIdIsNotHashedAgain) {
    // The entry ping holds no sound, but the bundle matches its id. The failure lies in the
    // content, so a new download would bring the same file and must not be made.
    Publish({{"ui.assetbundle", Support::BundleFile({{"note.txt", "hello"}, {"ping.wav", "no sound"}})}});
    ASSERT_EQ(RunUntilDone(AssetBus::LoadTextAsync("note")), "hello");
    EXPECT_EQ(AssetBus::LoadAsset("ping"), nullptr);
    EXPECT_EQ(RunUntilDone(AssetBus::LoadTextAsync("note")), "hello");

    // Whatever happens to the file now, the open bundle was read from the one that was checked.
    Support::PutFile(CacheFile("ui.assetbundle"), "damaged");
    EXPECT_EQ(AssetBus::LoadAsset("ping"), nullptr);
    EXPECT_EQ(RunUntilDone(AssetBus::LoadTextAsync("note")), "hello");
    EXPECT_THAT(Logs().Errors(), Contains(StartsWith("Cannot find Asset:ping")).Times(2));
    EXPECT_THAT(Logs().Errors(), testing::Not(Contains(StartsWith("Cached resource is damaged"))));
    EXPECT_EQ(Server.Requests().size(), 1U);
}

TEST_F(DownloadedBundlesTest, WrongKeyFailsWithoutDownloadingAgain) {
    Host::AssetBundle::SetKey("another key");
    EXPECT_EQ(RunUntilDone(AssetBus::LoadTextAsync("note")), std::nullopt);
    // The file itself is intact and is kept; fetching it again could not help against the wrong
    // key. The dump is empty, so base is closed too.
    EXPECT_TRUE(exists(CacheFile("ui.assetbundle")));
    EXPECT_EQ(Server.Requests().size(), 1U);
    EXPECT_EQ(AssetBundleStore::Dump(), "");
}

TEST_F(DownloadedBundlesTest, ShippedBundleOpensFromItsAddress) {
    Support::PutFile(Host::Device::ShippedDir() / "list", IdOf("ui.assetbundle"));
    Support::PutFile(Host::Device::ShippedDir() / (IdOf("ui.assetbundle") + ".resource"), Bundle);
    Publish({{"ui.assetbundle", Bundle}});
    // Nothing was put into the cache, so the synchronous load succeeds through the shipped file
    // alone.
    EXPECT_EQ(AssetBus::LoadText("note"), "hello");
}

TEST_F(DownloadedBundlesTest, TokensThatArriveTooLateAreReleased) {
    const auto entity = Base::New<Entity::GameEntity>();
    const auto com = Base::New<Assets::Coms::AssetCom>();
    entity->AddCom(com);
    const auto audio = Base::New<Audio::AudioManager>(Host::Scenode::New());

    const auto forEntity = com->GetAssetRefAsync("note");
    // The temporary handler is destroyed at the end of this statement, before the load is done.
    const auto forHandler = Assets::AssetRefHandler().Load("note");
    const auto sound = audio->PlayAsync("ping");
    entity->Destroy();
    Base::Clock::Advance(1ms);
    audio->StopAll();

    EXPECT_EQ(RunUntilDone(forEntity), nullptr);
    EXPECT_EQ(RunUntilDone(forHandler), nullptr);
    EXPECT_EQ(RunUntilDone(sound), nullptr);
    EXPECT_EQ(AssetBundleStore::Dump(), Unused);
    // StopAll cancels the sound requested before it, not a later one.
    EXPECT_NE(RunUntilDone(audio->PlayAsync("ping")), nullptr);
}

} // namespace
} // namespace Tech::Velk::Orvan::Res
