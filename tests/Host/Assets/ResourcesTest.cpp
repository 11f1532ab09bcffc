/*
 * Tests how assets are loaded from files under the application's `resources` folder, and when they
 * are released. Each test writes its own files with `Put`, then loads them by name without the
 * extension. `Holder` has one field for each kind of reference a template can wire, and the tests
 * look through it to see what the wiring reached. Unloading takes effect over frames, so those
 * tests run some before they look.
 */
#include "Host/Assets/Resources.h"

#include "Base/Describe.h"
#include "Host/Render/Font.h"
#include "Host/Render/Material.h"
#include "Host/Render/Texture.h"
#include "Host/Scene/Scene.h"
#include "Support/HostTest.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>

namespace Host {

namespace Left {
// Shares its short name with the type in `Right`, so a template has to write `Host.Left.Twin` in
// full.
struct Twin : Component {};
DESCRIBE_TYPE(Twin) {}
} // namespace Left

namespace Right {
struct Twin : Component {};
DESCRIBE_TYPE(Twin) {}
} // namespace Right

namespace {

using testing::HasSubstr;

struct Holder : Component {
    void OnCreate() override { ++Created; }

    // Nothing in these tests resets the count, so exact values hold only in a test that runs
    // before others that create a `Holder`.
    static inline int Created = 0;
    Ref<Scenode> Node;
    Ref<Holder> Partner;
    Ref<Sprite> Picture;
    Color Tint;
};

DESCRIBE_TYPE(Holder) {
    type.Field(MEMBER(Node)).Field(MEMBER(Partner)).Field(MEMBER(Picture)).Field(MEMBER(Tint));
}

struct BuiltIn : Support::HostTest {
    static void Put(const std::string& file, std::string_view content) {
        Support::PutFile(Device::AppDir() / "resources" / file, content);
    }
    static void PutImage(const std::string& file) { Put(file, Base::AsText(Texture2D(8, 6).EncodePng())); }
};

TEST_F(BuiltIn, TemplateStaysOutsideTheSceneAndItsCopyIsWiredToItself) {
    PutImage("UI/panel.png");
    // `#` is the template's root and `#A/B` a path below it. The root's `Partner` thus points down
    // at B, whose `Node` points back up.
    Put("UI/view.scenode", R"({
        "Components": {"Holder": {"Partner": "#A/B", "Picture": "UI/panel", "Tint": "#FF000080"}, "Host.Left.Twin": {}},
        "Children": [{"Name": "A", "Layer": 5, "Active": false, "Children": [
            {"Name": "B", "Components": {"Holder": {"Node": "#"}, "Transform": {"LocalPosition": [1, 2, 3]}}}]}]})");
    const auto view = Resources::Load<Scenode>("UI/view");
    Support::RunFrames();
    EXPECT_EQ(Holder::Created, 0);
    EXPECT_FALSE(Scenode::Find("view"));
    // A template may not become a parent either, as that would draw a scene node out of the scene.
    EXPECT_THROW(Scenode::New()->GetTransform()->SetParent(view->GetTransform()), Base::ArgumentError);

    const auto copy = Instantiate(view);
    const auto holder = copy->GetComponent<Holder>();
    // The copy has two holders, but B lies under the inactive A, so only the root's `OnCreate` has
    // run.
    EXPECT_EQ(Holder::Created, 1);
    EXPECT_EQ(Scenode::Find("view"), copy);
    EXPECT_EQ(holder->Partner->Node, copy);
    EXPECT_EQ(holder->Partner->GetTransform()->Position(), Vector3(1, 2, 3));
    // B's parent is A, which the file puts on layer 5.
    EXPECT_EQ(holder->Partner->GetTransform()->Parent()->GetScenode()->Layer(), Layers::UI);
    EXPECT_EQ(holder->Picture, Resources::Load<Sprite>("UI/panel"));
    // The last two digits are alpha: hexadecimal 80 is 128, of 255.
    EXPECT_EQ(holder->Tint, (Color{1, 0, 0, 128.0F / 255}));
}

TEST_F(BuiltIn, MalformedTemplateIsAnErrorThatNamesFileNodeAndCulprit) {
    // Refers to `bad`, so the case below that names `loop` closes a circle: bad, loop, bad.
    Put("loop.scenode", R"({"Components": {"Holder": {"Node": "bad"}}})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("Components": {"Nonsense": {}})", "\"Nonsense\" is no known Component"},
        {R"("Components": {"Twin": {}})", "Host.Left.Twin or Host.Right.Twin"},
        {R"("Components": {"Holder": {"Size": 1}})", "Holder.Size"},
        {R"("Components": {"Holder": {"Tint": "#12345G"}})", "Holder.Tint"},
        {R"("Components": {"Holder": {"Node": "#Nobody"}})", "#Nobody"},
        {R"("Components": {"Holder": {"Partner": "#"}})", "no Holder \"#\""},
        {R"("Components": {"Holder": {"Picture": "UI/missing"}})", "UI/missing"},
        {R"("Components": {"Holder": {"Node": "loop"}})", "refers to itself"},
        {R"("Components": {"Transform": {"LocalScale": [1, 1]}})", "expected 3 numbers"},
        {R"("Components": [])", "expected an object"},
        {R"("Children": {})", "expected an array"},
        {R"("Layer": 32)", "no layer 32"},
        {R"("Colour": 1)", "Colour"},
    };
    for (const auto& [member, culprit] : cases) {
        // The member goes into the child, so the message has to give the path Root/Child. That is
        // also why `#` finds no `Holder`: the root has none. Each round overwrites the same file,
        // which works only if a failed load leaves nothing cached.
        Put("bad.scenode", R"({"Name": "Root", "Children": [{)" + member + R"(, "Name": "Child"}]})");
        EXPECT_THAT([] { Resources::Load<Scenode>("bad"); },
                    testing::ThrowsMessage<Base::FormatError>(
                        testing::AllOf(HasSubstr("bad.scenode: node Root/Child: "), HasSubstr(culprit))));
    }
}

TEST_F(BuiltIn, UndecodableFileIsAnErrorThatNamesIt) {
    for (const std::string file : {"a.png", "b.ttf", "c.scene", "d.asset"}) {
        Put(file, "{\"garbage");
        // Asked for as a plain `Object`, so the extension of the file found decides which decoder
        // fails.
        EXPECT_THAT([&] { Resources::Load<Object>(file.substr(0, 1)); },
                    testing::ThrowsMessage<Base::FormatError>(HasSubstr(file)));
    }
}

TEST_F(BuiltIn, FileIsChosenByNameAndType) {
    PutImage("x.png");
    Put("x.png.meta", R"({"Border": [1, 2, 3, 4], "PixelsPerUnit": 50})");
    // The first three bytes are the UTF-8 byte order mark, which must not show up in the text.
    Put("x.txt", "\xEF\xBB\xBFhello");
    Put("red.asset", R"({"Material": {"Tint": "#FF0000"}})");
    Put("level.scene", R"({"Children": [{"Name": "Ground"}]})");
    // Lands beside `resources`, where a name with `..` must not reach it.
    Put("../secret.txt", "outside");

    // Both a picture and a text are called `x`. With no particular type asked for, the picture
    // wins, and comes as a sprite.
    const auto sprite = Resources::Load<Object>("x").As<Sprite>();
    EXPECT_EQ(sprite->Name(), "x");
    EXPECT_EQ(sprite->GetRect(), (Rect{0, 0, 8, 6}));
    EXPECT_EQ(sprite->Border().Right, 3);
    EXPECT_EQ(sprite->PixelsPerUnit(), 50);
    EXPECT_EQ(Resources::Load<Texture2D>("x"), sprite->Texture());
    EXPECT_EQ(Resources::Load<TextAsset>("x")->Text(), "hello");
    EXPECT_EQ(Resources::Load<Material>("red")->Tint, (Color{1, 0, 0, 1}));
    // No file called `x` is a font. That gives null and no error, as do the names below.
    EXPECT_FALSE(Resources::Load<Font>("x"));
    for (const char* name : {"x.png", "no/such", "../secret", ""}) {
        EXPECT_FALSE(Resources::Load<Object>(name)) << name;
    }
    Scene::Load(Resources::Load<SceneAsset>("level")->Layout());
    EXPECT_TRUE(Scenode::Find("/Ground"));

    // The loaded sprite has now lost its texture, so a further load must not hand it out in that
    // state.
    Destroy(sprite->Texture());
    EXPECT_TRUE(Resources::Load<Sprite>("x")->Texture());
}

TEST_F(BuiltIn, UnloadingTakesOnlyWhatNobodyRefersTo) {
    // Weak, so that watching an asset does not keep it in use.
    const auto watch = [](const Ref<Object>& asset) { return asset->weak_from_this(); };
    for (const std::string name : {"copied", "dropped", "held"}) {
        PutImage(name + ".png");
        Put(name + ".scenode", R"({"Components": {"Holder": {"Picture": ")" + name + R"("}}})");
    }
    // Only the copy in the scene is kept. It refers to the picture but not to the template it came
    // from.
    Instantiate(Resources::Load<Scenode>("copied"));
    const auto copiedTemplate = watch(Resources::Load<Scenode>("copied"));
    const auto copiedTexture = watch(Resources::Load<Texture2D>("copied"));
    Resources::Load<Scenode>("dropped");
    const auto droppedTexture = watch(Resources::Load<Texture2D>("dropped"));
    // Holds a single component, which must keep its whole template and the picture in use.
    const auto partOfTemplate = Resources::Load<Scenode>("held")->GetComponent<Holder>();

    bool isDone = false;
    UnloadUnusedAssets()->WhenDone([&] { isDone = true; });
    Support::RunFrames();

    EXPECT_TRUE(isDone);
    EXPECT_TRUE(copiedTemplate.expired());
    EXPECT_FALSE(copiedTexture.expired());
    EXPECT_TRUE(droppedTexture.expired());
    EXPECT_TRUE(partOfTemplate->Picture->Texture());
}

TEST_F(BuiltIn, TemplateIsNotKeptInUseByItsOwnReferences) {
    // The root and A refer to each other, so a count of references alone would never drop to zero.
    Put("wired.scenode", R"({"Components": {"Holder": {"Node": "#A", "Partner": "#A"}},
                             "Children": [{"Name": "A", "Components": {"Holder": {"Node": "#"}}}]})");
    auto wired = Resources::Load<Scenode>("wired");
    const auto watched = wired->weak_from_this();
    const auto copy = Instantiate(wired);
    const auto survivesUnloading = [&] {
        UnloadUnusedAssets();
        Support::RunFrames();
        return !watched.expired();
    };
    EXPECT_TRUE(survivesUnloading());

    // Empties `wired`, which leaves A's `Holder` as the one outside reference into the template.
    auto part = std::exchange(wired, nullptr)->GetComponent<Holder>()->Partner;
    EXPECT_TRUE(survivesUnloading());

    part = nullptr;
    // Only the template's references to itself are left, and they must not count.
    EXPECT_FALSE(survivesUnloading());
    // The copy is wired to its own nodes, so it outlives the template intact.
    EXPECT_EQ(copy->GetComponent<Holder>()->Partner->Node, copy);
}

} // namespace
} // namespace Host
