/*
 * Checks loading through AssetBus, from small bundles built in code to the tokens that keep loaded
 * assets alive. A load hands back a token or plain contents. A token must be disposed by whoever
 * holds it, be it the test, an AssetRefHandler, an AssetCom slot or a SpriteRendererAssetCom.
 * AssetBundleStore::Dump() lists the tokens still out for each bundle, so most cases end by
 * comparing that text, and by reading the error log for refusals.
 */
#include "VelkEngine/Assets/AssetBus.h"

#include "Plugins/Ostra/PluginOstra.h"
#include "Support/Bundles.h"
#include "Support/EngineTest.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Assets/Coms/AssetCom.h"
#include "VelkEngine/Assets/Coms/SpriteRendererAssetCom.h"
#include "VelkEngine/Entity/GameEntity.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Assets {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Two pixels, to match the 2 by 1 texture made in SetUp. A test further down reads them back in
// this order after the trip through PNG.
const std::vector<Host::Pixel> CoinPixels{{1, 2, 3, 255}, {4, 5, 6, 255}};

class AssetBusTest : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto picture = Host::NewAsset<Host::Texture2D>(2, 1);
        picture->SetPixels(CoinPixels);
        // The file names carry capitals and extensions, while the tests ask for "coin", "Coin" or
        // "Note": lookup ignores case and leaves the extension out. The meta file gives the sprite
        // a left border of 1, by which a test recognises it.
        Support::AddBundle("main", {{"Coin.png", std::string(Base::AsText(picture->EncodePng()))},
                                    {"Coin.png.meta", R"({"Border": [1, 0, 0, 0]})"},
                                    {"note.txt", "hello"},
                                    {"hero.skel", "bones"}});
    }

    // An asset without tokens gets no line in the dump, so the bare heading means that nothing is
    // held. It also means that no other bundle is listed, so a test that adds and uses "props" has
    // to compare the dump itself.
    static bool hasNoTokens() { return AssetBundleStore::Dump() == "main:\n"; }
};

TEST_F(AssetBusTest, TemplateIsPlacedWithTheAssetsOfItsDependencies) {
    // "between" has no assets of its own. The chest in "props" therefore finds its coin sprite
    // only if dependencies are followed through two steps, props to between to main.
    Support::AddBundle("between", {}, {"main"});
    const std::string chest =
        R"({"Components": {"Transform": {"LocalPosition": [1, 2, 3]}, "SpriteRenderer": {"Sprite": "coin"}}})";
    Support::AddBundle("props", {{"Chest.scenode", chest}}, {"between"});
    const auto parent = Host::Scenode::New();
    parent->GetTransform()->SetLocalPosition({10, 0, 0});

    const auto placed = Support::RunUntilDone(AssetBus::LoadScenodeAsync("Chest", parent));
    ASSERT_TRUE(placed);
    // The template's local position (1, 2, 3) is added to the parent's (10, 0, 0), which shows
    // that the copy hangs under the parent and keeps its own offset.
    EXPECT_EQ(placed->Scenode()->GetTransform()->Position(), Host::Vector3(11, 2, 3));
    const auto sprite = placed->Scenode()->GetComponent<Host::SpriteRenderer>()->Sprite;
    EXPECT_EQ(sprite->Border().Left, 1);

    placed->Dispose();
    // Disposing twice must be harmless: the second call may neither release a token again nor log
    // an error.
    placed->Dispose();
    EXPECT_FALSE(placed->Scenode());
    // The sprite belongs to a bundle two dependencies away, and is looked at after 35 seconds of
    // engine time, by when it must have been unloaded along with its template.
    Support::RunFor(35s);
    EXPECT_FALSE(sprite);
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(AssetBusTest, CopyThatSomeoneElseDestroyedStillReleasesItsToken) {
    Support::AddBundle("props", {{"box.scenode", "{}"}});
    const auto placed = AssetBus::LoadScenode("box");
    // The placed object goes first and the token second. Dispose has to cope with a copy that no
    // longer exists and still give the token back, or "box" would stay in the dump.
    Host::Destroy(placed->Scenode());
    placed->Dispose();
    EXPECT_EQ(AssetBundleStore::Dump(), "props:\n");
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(AssetBusTest, ContentsAndRefusalsLeaveNoToken) {
    EXPECT_EQ(AssetBus::LoadText("Note"), "hello");
    EXPECT_EQ(Support::RunUntilDone(AssetBus::LoadBinAsync("note")), Base::ToBytes("hello"));
    // From here on the four loads ask for the wrong type. They answer with null or nullopt and do
    // not throw.
    EXPECT_EQ(AssetBus::LoadTexture2DData("note"), nullptr);
    EXPECT_EQ(AssetBus::LoadScenode("Coin"), nullptr);
    EXPECT_EQ(AssetBus::LoadBin("Coin"), std::nullopt);
    EXPECT_EQ(AssetBus::LoadSprite("Note"), nullptr);

    // Six errors come from four refusals, in call order: one for the texture, two for the
    // template, one for the bytes and two for the sprite. The last message repeats the name as the
    // caller wrote it, the others use the lower-case form.
    EXPECT_THAT(Logs().Errors(),
                ElementsAre("Cannot convert Host.TextAsset to Texture2D",
                            "Cannot cast asset coin from Host.Sprite to Host.Scenode",
                            "Asset is not a Scenode, resName=coin", "Asset type mismatch, Host.Sprite != TextAsset",
                            "Cannot find Asset:note in AssetBundle: main", "Cannot find asset : Note"));
    EXPECT_TRUE(hasNoTokens());
}

TEST_F(AssetBusTest, TemplateTextAndBytesAreFoundBesideOtherAssetsOfTheirName) {
    const std::string picture(Base::AsText(Host::NewAsset<Host::Texture2D>(1, 1)->EncodePng()));
    Support::AddBundle("props", {{"Gem.png", picture}, {"Gem.scenode", "{}"}, {"Gem.txt", "shiny"}});

    // Held throughout, so that each typed load below meets an asset of its name that is not of its type.
    const auto sprite = AssetBus::LoadSprite("gem");
    ASSERT_TRUE(sprite);
    const auto placed = AssetBus::LoadScenode("gem");
    ASSERT_TRUE(placed);
    placed->Dispose();
    EXPECT_EQ(AssetBus::LoadText("Gem"), "shiny");
    EXPECT_EQ(AssetBus::LoadBin("gem"), Base::ToBytes("shiny"));
    // The asynchronous loads repeat the same three requests, because they too must choose by type
    // among assets of one name.
    const auto placedLater = Support::RunUntilDone(AssetBus::LoadScenodeAsync("gem"));
    ASSERT_TRUE(placedLater);
    placedLater->Dispose();
    EXPECT_EQ(Support::RunUntilDone(AssetBus::LoadTextAsync("gem")), "shiny");
    EXPECT_EQ(Support::RunUntilDone(AssetBus::LoadBinAsync("gem")), Base::ToBytes("shiny"));
    sprite->Dispose();
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(AssetBusTest, PixelsOfASpriteAreSharedUntilTheLastTokenGoes) {
    const auto first = AssetBus::LoadTexture2DData("coin");
    const auto second = Support::RunUntilDone(AssetBus::LoadTexture2DAsync("coin"));
    // Both tokens, one from a direct load and one from an asynchronous load, refer to the same
    // texture. The store counts neither of them, so the sprite's own token has already been
    // returned by now.
    EXPECT_EQ(first->Asset(), second->Asset());
    EXPECT_TRUE(hasNoTokens());

    first->Dispose();
    // The first token is gone, yet the pixels must still be readable through the second. Disposing
    // that one destroys the texture, and the next load has to make a new one.
    EXPECT_EQ(second->AsType<Host::Texture2D>()->GetPixels(0, 0, 2, 1), CoinPixels);
    second->Dispose();
    EXPECT_FALSE(second->Asset());
    EXPECT_TRUE(AssetBus::LoadTexture2DData("coin")->Asset());
}

TEST_F(AssetBusTest, ViewsRefuseOtherTypesAndDisposedTokens) {
    const auto token = AssetBus::LoadAsset("hero");
    EXPECT_EQ(Plugins::PluginOstraExtension::AsSkeletonDataAsset(token)->Bytes(), Base::ToBytes("bones"));
    EXPECT_FALSE(token->AsSprite());

    // The delay is 1 second: after 900 ms the token is still valid, after 1100 ms it is disposed.
    // The callback throws to show that its error is logged and does not prevent the disposal.
    token->DelayDispose(1, [] { throw Base::Error("oops"); });
    Support::RunFor(900ms);
    EXPECT_FALSE(token->IsDisposed());
    Support::RunFor(200ms);
    // A disposed token has no asset left, hence the "from null" in the last message.
    EXPECT_FALSE(token->AsFont());
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot cast asset hero from Host.SkeletonData to Host.Sprite",
                                             "Delay dispose asset callback error : oops",
                                             "Cannot cast asset hero from null to Host.Font"));
}

TEST_F(AssetBusTest, HandlerReleasesATokenOnlyWhenAnotherTakesItsPlace) {
    AssetRefHandler handler;
    const auto first = handler.Set(AssetBus::LoadAsset("note"));
    // Setting the token that is already held must not dispose it, as would happen if the handler
    // released the old one without comparing.
    handler.Set(first);
    EXPECT_FALSE(first->IsDisposed());

    EXPECT_EQ(Support::RunUntilDone(handler.Load("coin"))->ResName(), "coin");
    EXPECT_TRUE(first->IsDisposed());
    // A failed load also counts as a replacement: the coin token is released and the handler ends
    // up empty.
    EXPECT_EQ(Support::RunUntilDone(handler.Load("missing")), nullptr);
    EXPECT_EQ(handler.Get(), nullptr);
    EXPECT_EQ(Logs().Errors().back(), "Trying to get an empty asset");
    EXPECT_TRUE(hasNoTokens());
}

TEST_F(AssetBusTest, EntityKeepsOneTokenInEachSlotUntilItIsDestroyed) {
    const auto entity = Base::New<Entity::GameEntity>();
    const auto com = Base::New<Coms::AssetCom>();
    entity->AddCom(com);

    // This token shares the name "slot" with the coin sprite requested next, which takes its place
    // and disposes it. The dump below therefore shows two note tokens from the later requests and
    // not three.
    const auto replaced = com->GetAssetRef("note", "slot");
    const auto coin = com->GetSprite("coin", "slot");
    com->GetSprite("coin");
    const auto note = com->GetAssetRef("note");
    com->GetAsset("note");
    EXPECT_TRUE(replaced->IsDisposed());
    EXPECT_EQ(AssetBundleStore::Dump(), "main:\n\tcoin (2)\n\tnote (2)\n");

    com->ReleaseAsset(coin);
    com->ReleaseAsset(note);
    com->GetAsset("hero", "");
    com->GetAsset("missing", "");
    EXPECT_EQ(AssetBundleStore::Dump(), "main:\n\tnote (1)\n");
    // One note token is still held by the component, and destroying the entity must return it.
    entity->Destroy();
    EXPECT_TRUE(hasNoTokens());
}

TEST_F(AssetBusTest, SpriteComponentShowsItsTokenAndReleasesItWhenDestroyed) {
    // Runs with an active and an inactive node, since the token has to come back even if the node
    // was never active.
    for (const bool isActive : {true, false}) {
        const auto node = Host::Scenode::New();
        node->SetActive(isActive);
        const auto com = node->AddComponent<Coms::SpriteRendererAssetCom>();
        com->SetAsset(AssetBus::LoadSprite("coin"));
        // Handing the component its own token again must leave the sprite showing.
        com->SetAsset(com->Asset());
        EXPECT_TRUE(node->GetComponent<Host::SpriteRenderer>()->Sprite);
        com->SetAsset(nullptr);
        EXPECT_FALSE(com->SpriteRenderer()->Sprite);

        com->SetAsset(AssetBus::LoadSprite("coin"));
        Host::Destroy(node);
        Support::RunFrames();
        EXPECT_TRUE(hasNoTokens());
    }
}

} // namespace
} // namespace Tech::Velk::Orvan::Assets
