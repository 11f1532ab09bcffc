/*
 * Checks how UIEventsBindBus ties a dialog's described methods to the nodes of a view by name, and
 * how those ties end. A test binds a ShopDialog to the fixture's view, taps or drags, and compares
 * the calls that the handlers noted. A hook in the dialog lets a test rebind, destroy or throw
 * from inside a handler, and use counts show who still owns the dialog.
 */
#include "VelkEngine/OGUI/UIEventsBindBus.h"

#include "Base/Describe.h"
#include "Support/HostTest.h"
#include "Support/LogCapture.h"
#include "Support/Ui.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::OGUI {
namespace {

using namespace Support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Node = Host::Ref<Host::Scenode>;

struct ShopDialog {
    void OnCreate_Item(Node node) { note(Base::Format("create {0}", node->GetTransform()->SiblingIndex())); }
    // The lower-case head and target still reach the node BtnClose: the first letter of the event
    // and the case of the target do not matter.
    void onClick_btnclose() { note("close"); }
    void OnClick_Item(Host::Vector2 at, const Node& node) { note(Base::Format("{0} at {1}", node->Name(), at.x)); }
    void OnClick_Odd(std::string text, int number) { note(Base::Format("odd '{0}' {1}", text, number)); }
    void OnDown_Slider() { note("down"); }
    void OnUp_Slider() { note("up"); }
    void OnDragStart_Slider() { note("start"); }
    void OnDrag_Slider() { note("drag"); }
    void OnDragEnd_Slider() { note("end"); }

    // The event's case counts beyond its first letter, so this method and the next stay unbound
    // although they are described; a call would show as an extra entry.
    void onclick_BtnClose() { note("lower-case event"); }
    void ONClick_BtnClose() { note("upper-case head"); }
    static void OnDown_BtnClose() { ADD_FAILURE() << "A static method is no handler"; }

    void note(const std::string& call) {
        // React runs before the call is recorded, so a call whose reaction throws is not recorded.
        // The push after it touches the dialog, which therefore has to outlive a reaction that
        // drops its last other owner.
        React(call);
        Calls.push_back(call);
    }
    std::vector<std::string> Taken() { return std::exchange(Calls, {}); }

    std::vector<std::string> Calls;
    std::function<void(const std::string&)> React = [](const std::string&) {};
};

DESCRIBE_TYPE(ShopDialog) {
    type.Method(MEMBER(OnCreate_Item)).Method(MEMBER(onClick_btnclose)).Method(MEMBER(OnClick_Item));
    type.Method(MEMBER(OnClick_Odd), {"text", "number"}).Method(MEMBER(OnDown_Slider)).Method(MEMBER(OnUp_Slider));
    type.Method(MEMBER(OnDragStart_Slider)).Method(MEMBER(OnDrag_Slider)).Method(MEMBER(OnDragEnd_Slider));
    type.Method(MEMBER(onclick_BtnClose)).Method(MEMBER(ONClick_BtnClose)).Method(MEMBER(OnDown_BtnClose));
}

class UIEventsBindBusTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Both items share a name, so one method serves two nodes, told apart by sibling index 0
        // and 1 or by tap position. BtnClose starts inactive, so binding has to reach inactive
        // nodes too.
        View = Build(R"({"Components": {"RectTransform": {}}, "Children": [
            {"Name": "Item", "Components": {"Image": {}, "RectTransform": {"AnchoredPosition": [-200, 0]}}},
            {"Name": "Item", "Components": {"Image": {}, "RectTransform": {"AnchoredPosition": [200, 0]}}},
            {"Name": "BtnClose", "Active": false, "Components": {"Image": {}}},
            {"Name": "Odd", "Components": {"Image": {}, "RectTransform": {"AnchoredPosition": [0, 200]}}},
            {"Name": "Slider", "Components": {"Image": {}, "RectTransform": {"AnchoredPosition": [0, -200]}}}]})",
                     NewCanvas());
    }

    void Bind() { UIEventsBindBus::BindDialog(Dialog, View); }

    void TapClose() {
        NodeAt(View, "BtnClose")->SetActive(true);
        Tap(NodeAt(View, "BtnClose"));
    }

    Node View;
    std::shared_ptr<ShopDialog> Dialog = Base::New<ShopDialog>();
};

TEST_F(UIEventsBindBusTest, HandlersReachTheNodesThatTheirNamesSay) {
    Bind();
    EXPECT_THAT(Dialog->Taken(), ElementsAre("create 0", "create 1"));

    TapClose();
    Tap({70, 480});
    Tap({475, 480});
    Drag(CenterOf(NodeAt(View, "Slider")), {15, 0});
    EXPECT_THAT(Dialog->Taken(),
                ElementsAre("close", "Item at 70", "Item at 475", "down", "start", "drag", "drag", "up", "end"));
}

TEST_F(UIEventsBindBusTest, ParametersOfOtherTypesAreEmptyAndWarnedOfEachTime) {
    const LogCapture log;
    Bind();
    Tap(NodeAt(View, "Odd"));
    Tap(NodeAt(View, "Odd"));
    EXPECT_EQ(Dialog->Calls.back(), "odd '' 0");
    const auto warnings = log.Messages(LogCapture::Level::Warn);
    // Two taps times two parameters that are neither position nor node make four warnings; index 1
    // is number at the first tap.
    ASSERT_EQ(warnings.size(), 4U);
    EXPECT_THAT(warnings[1], HasSubstr("ShopDialog, method=OnClick_Odd, patamterName=number"));
}

TEST_F(UIEventsBindBusTest, BindingAgainNeverDoublesAHandlerAndUnbindingReleasesTheDialog) {
    Bind();
    Bind();
    // A null dialog changes nothing: no create call is added and the earlier binding still answers
    // the tap. The second Bind runs the create handlers again but leaves one click handler.
    UIEventsBindBus::BindDialog(nullptr, View);
    TapClose();
    EXPECT_THAT(Dialog->Taken(), ElementsAre("create 0", "create 1", "create 0", "create 1", "close"));

    UIEventsBindBus::UnbindDialog(View);
    TapClose();
    EXPECT_THAT(Dialog->Taken(), IsEmpty());
    EXPECT_EQ(Dialog.use_count(), 1);
}

TEST_F(UIEventsBindBusTest, HandlerMayDestroyTheViewThatAloneKeepsItsDialogAlive) {
    Bind();
    Dialog->React = [&](const std::string&) { Host::Destroy(View); };
    // With the fixture's pointer gone, the binding alone owns the dialog, and destroying the view
    // inside the click drops that owner while the handler is still running.
    const std::weak_ptr<ShopDialog> dialog = std::exchange(Dialog, nullptr);
    TapClose();
    EXPECT_FALSE(View);
    EXPECT_TRUE(dialog.expired());
}

TEST_F(UIEventsBindBusTest, ClickHandlerMayRebindItsView) {
    Bind();
    Dialog->Taken();
    Dialog->React = [&](const std::string& call) {
        // Rebinding calls the create handlers, which come through React too; without this test of
        // the name Bind would call itself without end.
        if (call == "close") {
            Bind();
        }
    };
    TapClose();
    TapClose();
    // Each call is noted after what it set off, and each tap reaches the handler once.
    EXPECT_THAT(Dialog->Taken(), ElementsAre("create 0", "create 1", "close", "create 0", "create 1", "close"));
}

TEST_F(UIEventsBindBusTest, CreateHandlerMayRebindOrDestroyTheView) {
    bool hasRebound = false;
    Dialog->React = [&](const std::string&) {
        if (!std::exchange(hasRebound, true)) {
            Bind();
        }
    };
    Bind();
    Dialog->Taken();
    TapClose();
    EXPECT_THAT(Dialog->Taken(), ElementsAre("close"));

    // The first create call destroys the view, so the binding stops there: sibling 1 gets no call.
    Dialog->React = [&](const std::string&) { Host::Destroy(View); };
    Bind();
    EXPECT_THAT(Dialog->Taken(), ElementsAre("create 0"));
}

struct Panel {
    // With nothing after the underscore the target is the empty name, which matches a node without
    // a name and not every node.
    void OnClick_() { Calls.push_back("nameless"); }
    void OnClick_Beside() { Calls.push_back("beside"); }
    std::vector<std::string> Calls;
};

DESCRIBE_TYPE(Panel) {
    type.Method(MEMBER(OnClick_)).Method(MEMBER(OnClick_Beside));
}

TEST_F(UIEventsBindBusTest, EmptyTargetMeetsNamelessNodesAndUnbindingKeepsToItsView) {
    const Node outer = Build(R"({"Name": "Outer", "Components": {"RectTransform": {}}, "Children": [
        {"Name": "Inner", "Components": {"RectTransform": {}}, "Children": [
            {"Name": "", "Components": {"Image": {}, "RectTransform": {"AnchoredPosition": [-100, 0]}}}]},
        {"Name": "Beside", "Components": {"Image": {}, "RectTransform": {"AnchoredPosition": [100, 0]}}}]})",
                             NewCanvas());
    const Node nameless = NodeAt(outer, "Inner")->GetTransform()->Child(0)->GetScenode();
    const auto panel = Base::New<Panel>();
    UIEventsBindBus::BindDialog(panel, outer);
    Tap(nameless);
    Tap(NodeAt(outer, "Beside"));
    EXPECT_THAT(std::exchange(panel->Calls, {}), ElementsAre("nameless", "beside"));

    // The binding was made on outer, yet unbinding Inner cuts just the handlers below Inner;
    // Beside keeps its own.
    UIEventsBindBus::UnbindDialog(NodeAt(outer, "Inner"));
    Tap(nameless);
    Tap(NodeAt(outer, "Beside"));
    EXPECT_THAT(panel->Calls, ElementsAre("beside"));
}

/// A screen object that takes its view along when it goes.
struct OwningDialog {
    explicit OwningDialog(Node view) : View(std::move(view)) {}
    ~OwningDialog() { Host::Destroy(View); }
    void OnClick_Item() {}
    Node View;
};

DESCRIBE_TYPE(OwningDialog) {
    type.Method(MEMBER(OnClick_Item));
}

TEST_F(UIEventsBindBusTest, BindingAViewThatTheOldDialogDestroysOnItsWayDoesNothing) {
    // The binding holds the sole reference to this dialog. Bind lets it go, its destructor
    // destroys View in the middle of the call, and the new dialog must then be neither called nor
    // kept.
    UIEventsBindBus::BindDialog(Base::New<OwningDialog>(View), View);
    EXPECT_NO_THROW(Bind());
    EXPECT_FALSE(View);
    EXPECT_THAT(Dialog->Taken(), IsEmpty());
    EXPECT_EQ(Dialog.use_count(), 1);
}

TEST_F(UIEventsBindBusTest, FailingCreateHandlerEndsTheBindingAndReachesTheCaller) {
    Dialog->React = [](const std::string&) { throw Base::StateError("no stock"); };
    EXPECT_THROW(Bind(), Base::StateError);
    TapClose();
    EXPECT_THAT(Dialog->Taken(), IsEmpty());
}

} // namespace
} // namespace Tech::Velk::Orvan::OGUI
