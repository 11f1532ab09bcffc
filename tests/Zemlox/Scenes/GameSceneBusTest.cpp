/*
 * Checks the order in which the scene bus runs scene hooks and sends its messages. NotingScene and
 * the two message listeners of the fixture append to one shared list, Seen, so hooks and messages
 * end up in a single sequence. A test queues scenes with Goto, may swap a scene's Hook to delay,
 * repeat or throw, lets frames pass with Settle, and then compares Seen, the log and the bus with
 * what it expects.
 */
#include "Zemlox/Scenes/GameSceneBus.h"

#include "Support/EngineTest.h"
#include "VelkLite/Msg/MsgBus.h"

#include <gmock/gmock.h>

namespace Velk::Zemlox::Scenes {
namespace {

using Support::RunFrames;
using testing::ElementsAre;
using Events = std::vector<std::string>;

class NotingScene : public IGameScene {
public:
    NotingScene(int id, Events& events) : id_(id), events_(events) {}

    /// What each hook does after it has been noted.
    std::function<void(Callback)> Hook = [](const Callback& callback) { callback(); };

    int SceneID() const override { return id_; }
    std::string LoadingMessage() const override { return {}; }
    ResInfoList GetResList() const override { return {}; }
    void OnScenePreStart(Callback callback) override { run("prepare", callback); }
    void OnSceneStart(Callback callback) override { run("start", callback); }
    void OnSceneEnd(Callback callback) override { run("end", callback); }
    void OnScenePostEnd(Callback callback) override { run("clean", callback); }

private:
    void run(std::string_view hook, const Callback& callback) {
        // Noted before Hook runs, so a hook that throws or keeps its callback still shows in the
        // list.
        events_.push_back(Base::Format("{0} {1}", hook, id_));
        Hook(callback);
    }

    const int id_;
    Events& events_;
};

class SceneBus : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"SceneStart@GameSceneBus", "SceneEnd@GameSceneBus"}) {
            MsgBus::AddListener(name, [this](MsgData* msg) {
                // Cuts the name at '@': "SceneStart@GameSceneBus" with sceneId 1 becomes
                // "SceneStart 1".
                Seen.push_back(
                    Base::Format("{0} {1}", msg->Name().substr(0, msg->Name().find('@')), msg->GetInt("sceneId")));
            });
        }
    }

    std::shared_ptr<NotingScene> Goto(int id) {
        const auto scene = Base::New<NotingScene>(id, Seen);
        GameSceneBus::Goto(scene);
        return scene;
    }

    static void Settle() { RunFrames(30); }

    // Scene 2 is prepared while scene 1 is still current, and scene 1 is cleaned up last, after
    // scene 2 has started.
    const Events TwoSwitches{"prepare 1",  "start 1", "SceneStart 1", "prepare 2", "end 1",
                             "SceneEnd 1", "start 2", "SceneStart 2", "clean 1"};
    Events Seen;
};

TEST_F(SceneBus, SwitchesRunOneAfterTheOtherAndLetTheOldSceneGo) {
    // Held weakly, so that expired() below tells whether the bus has let the scene go.
    const std::weak_ptr<NotingScene> first = Goto(1);
    const auto second = Goto(2);
    Settle();
    EXPECT_EQ(Seen, TwoSwitches);
    EXPECT_EQ(GameSceneBus::CurrentScene(), second);
    EXPECT_TRUE(first.expired());
}

TEST_F(SceneBus, WaitsForEachCallbackAndCountsItOnce) {
    std::vector<IGameScene::Callback> given;
    for (const int id : {1, 2}) {
        // The hook is replaced after Goto has returned, which relies on Goto not running "prepare"
        // itself.
        Goto(id)->Hook = [&](IGameScene::Callback callback) { given.push_back(std::move(callback)); };
    }
    // Six hooks are due: prepare and start for both scenes, end and clean for the first. Each
    // round lets one more begin. All callbacks gathered so far are called twice, so if a late or
    // repeated call counted, the size would run ahead of `hooks`.
    for (std::size_t hooks = 1; hooks <= 6; ++hooks) {
        Settle();
        ASSERT_EQ(given.size(), hooks);
        for (const auto& callback : given) {
            callback();
            callback();
        }
    }
    Settle();
    EXPECT_EQ(Seen, TwoSwitches);
}

TEST_F(SceneBus, HookThatThrowsCountsAsDone) {
    Goto(1)->Hook = [](const IGameScene::Callback&) { throw Base::Error("refused"); };
    Goto(2)->Hook = [](const IGameScene::Callback& callback) {
        callback();
        throw Base::Error("afterwards");
    };
    Settle();
    EXPECT_EQ(Seen, TwoSwitches);
    // One error for each of the six hooks; those of scene 2 throw after calling back, which must
    // not move the bus on twice.
    EXPECT_THAT(Logs().Errors(), testing::SizeIs(6));
    EXPECT_THAT(Logs().Errors().at(0), testing::EndsWith("NotingScene.OnScenePreStart() error : refused"));
}

TEST_F(SceneBus, StartCallbackRunsAgainOnlyIfItAnswersFalse) {
    Events calls;
    for (const std::string name : {"again", "throws", "done"}) {
        GameSceneBus::AddSceneStartCallback([&calls, name] {
            // emplace_back returns the new element, so "throws" raises, "done" answers true and
            // "again" answers false.
            return calls.emplace_back(name) == "throws" ? throw Base::Error("refused") : name == "done";
        });
    }
    Goto(1);
    Goto(2);
    Settle();
    // The first scene runs all three; for the second just "again" is left, because a throw ends a
    // callback as true does.
    EXPECT_THAT(calls, ElementsAre("again", "throws", "done", "again"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Execute scene start callback error : refused"));
}

TEST_F(SceneBus, MissingScenesAreRefusedAndTheWrapperChoosesWhatIsEntered) {
    // The wrapper turns scene 1 into nothing and any other scene into scene 9, so the hooks of
    // scene 2 itself must not appear in Seen.
    GameSceneBus::SceneWrapper = [&](const auto& scene) {
        return scene->SceneID() == 1 ? nullptr : Base::New<NotingScene>(9, Seen);
    };
    GameSceneBus::Goto(nullptr);
    Goto(1);
    Goto(2);
    Settle();
    EXPECT_THAT(Logs().Errors(), ElementsAre("Can't enter an empty scene", "New scene is empty"));
    EXPECT_THAT(Seen, ElementsAre("prepare 9", "start 9", "SceneStart 9"));
}

} // namespace
} // namespace Velk::Zemlox::Scenes
