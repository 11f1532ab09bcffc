/*
 * Follows bundles through opening, sharing and delayed closing. A load gives a token that holds
 * its asset, the asset's entry holds the bundle, and an open bundle holds its dependencies. Once
 * nothing holds a bundle, it closes after about ten seconds, and only then lets go of its
 * dependencies. Tests move time with RunFor and compare Dump, which lists each open bundle with
 * its holders: "note (2)" is an asset with two tokens, "[AB]ui" a bundle that depends on this one.
 */
#include "VelkEngine/Assets/AssetBundleStore.h"

#include "Host/Assets/Asset.h"
#include "Host/Scene/Scene.h"
#include "Support/Bundles.h"
#include "Support/EngineTest.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Assets {
namespace {

using namespace std::chrono_literals;
using Support::AddBundle;
using Support::RunFor;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using Store = AssetBundleStore;
using AssetBundleStoreTest = Support::EngineTest;

TEST_F(AssetBundleStoreTest, BundleClosesTenSecondsAfterItsLastTokenAndItsDependencyTenLater) {
    AddBundle("base", {});
    AddBundle("ui", {{"Note.txt", "hello"}}, {"Base.assetbundle"});
    const auto first = Store::Load("NOTE");
    const auto second = Store::Load("note");
    EXPECT_EQ(first->Asset(), second->Asset());
    EXPECT_EQ(Store::Dump(), "base:\n\t[AB]ui\nui:\n\tnote (2)\n");

    first->Dispose();
    // A second Dispose of one token must not count. If it did, no token would be left, and the
    // bundle would close within the next 12 s.
    first->Dispose();
    RunFor(12s);
    second->Dispose();
    // 9.9 s is just short of the wait, and the next 1.3 s bring it to 11.2 s.
    RunFor(9900ms);
    EXPECT_TRUE(second->Asset());
    RunFor(1300ms);
    EXPECT_FALSE(second->Asset());
    // The wait of "base" starts only now that "ui" has let go of it, so it closes in the 11 s that
    // follow.
    EXPECT_EQ(Store::Dump(), "base:\n");
    RunFor(11s);
    EXPECT_EQ(Store::Dump(), "");
    EXPECT_TRUE(Store::Load("note")->Asset());
}

TEST_F(AssetBundleStoreTest, NewUseCancelsTheClosing) {
    AddBundle("ui", {{"note.txt", "hello"}});
    Store::Load("note")->Dispose();
    // One second before the bundle would close.
    RunFor(9s);
    const auto hold = Store::GetAssetBundleRef("me", "UI");
    RunFor(20s);
    EXPECT_EQ(Store::Dump(), "ui:\n\tme\n");

    hold->Dispose();
    // The earlier 9 s do not count towards this wait. It starts afresh with the last release, so
    // the bundle is still open.
    RunFor(9s);
    EXPECT_EQ(Store::Dump(), "ui:\n");
}

TEST_F(AssetBundleStoreTest, SameDescriptionAddedAgainKeepsTheOpenBundleTheOneOfItsName) {
    AddBundle("base", {});
    AddBundle("ui", {{"note.txt", "hello"}}, {"base"});
    const auto first = Store::Load("note");
    // The new description must not put a second "ui" beside the open one. The next load has to
    // find the same asset and raise its count to 2.
    Store::InitDesc(R"([{"name": "base"}, {"name": "ui", "deps": ["base"], "assets": ["note"]}])");
    EXPECT_EQ(Store::Dump(), "base:\n\t[AB]ui\nui:\n\tnote (1)\n");

    const auto second = Store::Load("note");
    EXPECT_EQ(second->Asset(), first->Asset());
    EXPECT_EQ(Store::Dump(), "base:\n\t[AB]ui\nui:\n\tnote (2)\n");
    first->Dispose();
    second->Dispose();
    // Enough for both waits in a row, ten seconds for "ui" and then ten for "base".
    RunFor(23s);
    EXPECT_EQ(Store::Dump(), "");
    EXPECT_FALSE(first->Asset());
}

TEST_F(AssetBundleStoreTest, BundleOpenedForAnAssetThatItCannotGiveStillCloses) {
    AddBundle("ui", {{"note.txt", "hello"}, {"broken.scenode", "{"}});
    // The note is a text and not a sprite. The bundle had to be opened to find that out, and no
    // token comes back whose release could start the wait, yet the bundle must still close.
    EXPECT_EQ(Store::Load("note", &Base::Type::Of<Host::Sprite>()), nullptr);
    EXPECT_EQ(Store::Load("broken"), nullptr);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot find Asset:note in AssetBundle: ui",
                                             "Cannot find Asset:broken in AssetBundle: ui"));
    RunFor(11200ms);
    EXPECT_EQ(Store::Dump(), "");
}

TEST_F(AssetBundleStoreTest, DependencyCycleFailsTheLoad) {
    AddBundle("a", {{"x.txt", ""}}, {"b"});
    AddBundle("b", {{"y.txt", ""}}, {"a"});
    // Both loads are under way, one from each end of the cycle, when the direct load comes in.
    // None of the three may hang waiting for another.
    const auto x = Store::LoadAsync("x");
    const auto y = Store::LoadAsync("y");

    EXPECT_EQ(Store::Load("x"), nullptr);
    EXPECT_EQ(Support::RunUntilDone(x), nullptr);
    EXPECT_EQ(Support::RunUntilDone(y), nullptr);
    EXPECT_THAT(Logs().Errors(), Contains("AssetBundle depends on itself : a"));
    EXPECT_EQ(Store::Dump(), "");
}

TEST_F(AssetBundleStoreTest, DependencyReachedTwiceIsNoCycle) {
    AddBundle("base", {});
    AddBundle("icons", {}, {"base"});
    // "base" is reached through "icons" and directly, which is no cycle since it leads back to
    // neither. A dependency that is not known is logged, but does not fail the load.
    AddBundle("ui", {{"x.txt", ""}}, {"icons", "base", "unknown"});
    EXPECT_NE(Store::Load("x"), nullptr);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot find AssetBundle : unknown"));
}

TEST_F(AssetBundleStoreTest, DependenciesThatShareTheirsAreSearchedOnce) {
    std::vector<std::string> deps;
    for (int i = 0; i < 40; ++i) { // A search along every path would take 2^40 steps.
        AddBundle(std::to_string(i), {}, deps);
        deps.push_back(std::to_string(i));
    }
    // No bundle has a sprite named "typo", so the search has to go through all the dependencies
    // before it gives up.
    AddBundle("ui", {{"x.scenode", R"({"Components": {"SpriteRenderer": {"Sprite": "typo"}}})"}}, deps);
    EXPECT_EQ(Store::Load("x"), nullptr);
}

TEST_F(AssetBundleStoreTest, DamagedBundleLeavesNoHoldOnItsDependencies) {
    AddBundle("base", {});
    const std::string file = AddBundle("ui", {{"x.txt", ""}}, {"base"});
    // The file is overwritten after it was described, so the damage shows only on opening, when
    // "base" is already open.
    Support::PutFile(file, "no archive");
    EXPECT_EQ(Store::Load("x"), nullptr);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Load AssetBundle fail, name=ui, filename=" + file));
    // "base" has no "[AB]ui" below it, so it is free to close.
    EXPECT_EQ(Store::Dump(), "base:\n");
}

TEST_F(AssetBundleStoreTest, CachedAssetIsRefusedAsAnotherTypeAndReloadedOnceDestroyed) {
    AddBundle("ui", {{"note.txt", "hello"}});
    const auto old = Store::Load("note");
    EXPECT_EQ(Store::Load("note", &Base::Type::Of<Host::Sprite>()), nullptr);
    EXPECT_THAT(Logs().Errors(),
                ElementsAre("Cannot convert asset instance Host.TextAsset to expected type Host.Sprite"));

    // The asset goes while its token is still held. The next load must not hand out the dead one.
    Host::Destroy(old->Asset());
    const auto fresh = Store::Load("note");
    // The old token belongs to the destroyed asset. Releasing it must not lower the count of the
    // new one, which stays at 1.
    old->Dispose();
    RunFor(12s);
    EXPECT_EQ(fresh->AsType<Host::TextAsset>()->Text(), "hello");
    EXPECT_EQ(Store::Dump(), "ui:\n\tnote (1)\n");
}

TEST_F(AssetBundleStoreTest, AssetsOfOneNameAndTwoTypesAreHeldAndReleasedEachOnItsOwn) {
    // A picture of one pixel, encoded here, serves as the sprite's source.
    const std::string picture(Base::AsText(Host::NewAsset<Host::Texture2D>(1, 1)->EncodePng()));
    AddBundle("props", {{"Gem.png", picture}, {"Gem.scenode", "{}"}});
    const Base::Type* const spriteType = &Base::Type::Of<Host::Sprite>();
    const Base::Type* const templateType = &Base::Type::Of<Host::Scenode>();
    const auto sprite = Store::Load("gem", spriteType);
    const auto shape = Store::Load("gem", templateType);
    const auto sameSprite = Store::Load("gem", spriteType);
    ASSERT_TRUE(sprite && shape && sameSprite);
    EXPECT_TRUE(sprite->AsSprite());
    EXPECT_TRUE(shape->AsScenode());
    EXPECT_EQ(sameSprite->Asset(), sprite->Asset());
    // Two entries share the name, one for each type: the sprite with two tokens and the template
    // with one.
    EXPECT_EQ(Store::Dump(), "props:\n\tgem (2)\n\tgem (1)\n");
    EXPECT_EQ(Store::Load("gem", &Base::Type::Of<Host::Font>()), nullptr);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot convert asset instance Host.Sprite to expected type Host.Font"));

    sprite->Dispose();
    sameSprite->Dispose();
    RunFor(12s);
    // With both sprite tokens released, only the template's entry is left, and it alone keeps the
    // bundle open.
    EXPECT_EQ(Store::Dump(), "props:\n\tgem (1)\n");
    EXPECT_TRUE(shape->AsScenode());

    // The same the other way round: now the template goes and the sprite stays.
    const auto spriteAgain = Store::Load("gem", spriteType);
    shape->Dispose();
    RunFor(12s);
    EXPECT_TRUE(spriteAgain->AsSprite());
    EXPECT_EQ(Store::Dump(), "props:\n\tgem (1)\n");
    spriteAgain->Dispose();
    RunFor(12s);
    EXPECT_EQ(Store::Dump(), "");
    EXPECT_FALSE(spriteAgain->Asset());
}

TEST_F(AssetBundleStoreTest, SceneTokensKeepTheBundleOpenForLoadingByName) {
    AddBundle("town", {{"Town.scene", R"({"Children": [{"Name": "Well"}]})"}});
    const auto first = Store::Load("town", &Base::Type::Of<Host::SceneAsset>());
    Store::Load("town", &Base::Type::Of<Host::SceneAsset>())->Dispose();
    // A scene's token carries no asset. It only keeps the bundle open, so that the scene can be
    // loaded by name.
    EXPECT_FALSE(first->Asset());

    // Longer than the wait for closing, so the scene below loads only because `first` is still
    // held.
    RunFor(12s);
    Host::AssetBundle::LoadScene("Town");
    EXPECT_TRUE(Host::Scenode::Find("/Well"));
}

TEST_F(AssetBundleStoreTest, BadDescriptionsAreLoggedAndTheGoodEntriesKept) {
    Store::InitDesc("");
    Store::InitDesc("{}");
    // The 7 is no description and is logged, while the entry after it is still taken.
    Store::InitDesc(R"([7, {"name": "ui", "assets": ["Capital"]}])");
    // Text that is not valid JSON throws and adds no line to the log.
    EXPECT_THROW(Store::InitDesc(R"([{"name)"), Base::FormatError);
    // The name asked for is put in lower case, but "Capital" was described with a capital letter,
    // so the two do not meet.
    EXPECT_EQ(Store::Load("Capital"), nullptr);

    EXPECT_THAT(Store::AssetBundlesEnumerator(), ElementsAre(testing::Key("ui")));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Desc josn is empty", "Desc josn format error : {}",
                                             StartsWith("Init AssetBundleStore error : "),
                                             "Cannot find AssetBundle name for resource : capital"));
}

} // namespace
} // namespace Tech::Velk::Orvan::Assets
