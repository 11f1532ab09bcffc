/*
 * Scrolls lists and a page view by calls, drags and the wheel, and compares positions with values
 * worked out from row height, padding and spacing. ListFixture puts a list component on the
 * content of a view 450 high, and the virtual list tests log what is shown and hidden as text, so
 * that the order is compared too. The pager tests nest a vertical list in a horizontal view of
 * pages and check which of the two takes a drag. Animated moves need time to run before their end
 * position can be read.
 */
#include "Host/Input/Input.h"
#include "Support/HostTest.h"
#include "Support/LogCapture.h"
#include "Support/Ui.h"
#include "VelkEngine/OGUI/Coms/ScrollViewPageCom.h"
#include "VelkEngine/OGUI/Coms/ScrollViewPageConflictCom.h"
#include "VelkEngine/OGUI/Coms/VirtualScrollViewItemCom.h"
#include "VelkLite/Msg/MsgBus.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::OGUI::Coms {
namespace {

using namespace std::chrono_literals;
using namespace Support;
using Host::RectTransform;
using Host::Ref;
using testing::ElementsAre;
using testing::IsEmpty;
using Node = Ref<Host::Scenode>;
using MoveType = ScrollViewItemCom::MoveType;

const Host::Vector2 Middle{270, 480};

/// A scroll view 400 by 450 that scrolls one way, with an empty content of the given size.
Node newScrollView(const Node& parent, bool isHorizontal, Host::Vector2 contentSize) {
    // The content hangs from its top left corner, so a position of 0 shows its top, and y grows as
    // the list is scrolled down.
    const Node view = Build(R"({"Components": {"Image": {}, "RectTransform": {"SizeDelta": [400, 450]}}, "Children": [
        {"Name": "Viewport", "Components": {"RectTransform": {"SizeDelta": [400, 450]}}, "Children": [
            {"Name": "Content", "Components": {"RectTransform": {"AnchorMin": [0, 1], "AnchorMax": [0, 1],
                                                                 "Pivot": [0, 1]}}}]}]})",
                            parent);
    RectTransform::Of(NodeAt(view, "Viewport/Content"))->SetSizeDelta(contentSize);

    // Added while inactive, so that it is created with its direction set.
    view->SetActive(false);
    const auto scroll = view->AddComponent<ScrollViewPageConflictCom>();
    scroll->Horizontal = isHorizontal;
    scroll->Vertical = !isHorizontal;
    view->SetActive(true);
    return view;
}

/// A list of rows that are 100 high.
template <class List>
class ListFixture : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        const Node content = NodeAt(newScrollView(NewCanvas(), false, {400, 0}), "Viewport/Content");
        Content = RectTransform::Of(content);
        Layout = content->AddComponent<Host::VerticalLayoutGroup>();
        content->AddComponent<Host::ContentSizeFitter>();
        Rows = content->AddComponent<List>();
        // The template is built without a parent, so it is no row itself and does not count among
        // the content's children.
        Rows->ItemTemplate = Build(R"({"Name": "Row", "Components": {"RectTransform": {}}})", {});
    }

    float Y() const { return Content->AnchoredPosition().y; }

    Ref<RectTransform> Content;
    Ref<Host::VerticalLayoutGroup> Layout;
    Ref<List> Rows;
};

using ItemListTest = ListFixture<ScrollViewItemCom>;

TEST_F(ItemListTest, MoveToBringsAnItemIntoViewAsFarAsTheContentReaches) {
    Layout->SetPadding({.Top = 8});
    Layout->SetSpacing(10);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Rows->AddItem()->Name(), "Row");
    }
    RunFrames();

    // Row 10 starts at 8 + 10 * 110 = 1108. Top uses that, Center takes off (450 - 100) / 2 = 175,
    // and Bottom 350. Row 0 at the bottom would be at -342 and is raised to 0. Row 19 at the top
    // would be at 2098, but the content ends the scroll at 1748.
    for (const auto& [index, type, y] : {std::tuple{10, MoveType::Top, 1108},
                                         {10, MoveType::Center, 933},
                                         {10, MoveType::Bottom, 758},
                                         {0, MoveType::Bottom, 0},
                                         {19, MoveType::Top, 2198 - 450}}) {
        EXPECT_FALSE(Rows->MoveTo(index, type).IsActive());
        EXPECT_EQ(Y(), y);
    }

    // Row 1 starts at 118 and the 30 is added to that, giving 148. The move is animated, so right
    // after the call the position is still the old one.
    EXPECT_TRUE(Rows->MoveTo(1, MoveType::Top, 30, true).IsActive());
    EXPECT_EQ(Y(), 1748);
    RunFor(400ms);
    EXPECT_EQ(Y(), 148);
}

TEST_F(ItemListTest, MoveToOnAContentShorterThanTheViewClampsToANegativePosition) {
    Layout->SetPadding({.Top = 8});
    Layout->SetSpacing(10);
    Rows->AddItem();
    Rows->AddItem();
    RunFrames();

    // The content is 8 + 100 + 10 + 100 = 218 high, and the view 450. Only a place below 0 is raised to 0.
    for (const auto& [type, y] : {std::pair{MoveType::Top, 218 - 450}, {MoveType::Center, 0}, {MoveType::Bottom, 0}}) {
        Rows->MoveTo(1, type);
        EXPECT_EQ(Y(), y);
    }
}

TEST_F(ItemListTest, MoveToLineNeedsAGrid) {
    const LogCapture log;
    Content->SetSizeDelta({400, 5000});
    Rows->MoveToLine(7, 3, MoveType::Top);
    EXPECT_THAT(log.Errors(), ElementsAre("ScrollViewItemCom.MoveToLine Error!Besause cant find GridLayoutGroup"));

    Content->GetScenode()->AddComponent<Host::GridLayoutGroup>()->SetSpacing({1, 10});
    Rows->MoveToLine(7, 3, MoveType::Top);
    EXPECT_EQ(Y(), 220);
    Rows->MoveToLine(7, 0, MoveType::Top);
    EXPECT_EQ(Y(), 0);
}

// Events reads like -0+1+2, in the order of the calls. Items keeps the last object shown for a row
// even after that row is hidden, so that reuse can be checked.
class VirtualListTest : public ListFixture<VirtualScrollViewItemCom> {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        Rows->ItemShow.Add([this](int index, const Node& item) {
            Events += Base::Format("+{0}", index);
            Items[index] = item;
        });
        Rows->ItemHide.Add([this](int index, const Node&) { Events += Base::Format("-{0}", index); });
    }

    std::string StepAt(float y) {
        Content->SetAnchoredPosition({0, y});
        Rows->RefreshList();
        return std::exchange(Events, {});
    }

    std::string Events;
    std::map<int, Node> Items;
};

TEST_F(VirtualListTest, StepHidesWhatLeftThenShowsTheWholeWindowOnRecycledObjects) {
    Rows->SetCapacity(100);
    RunFrames(2);
    EXPECT_EQ(Events, "");
    // The window reaches one row past those in view on either side, within the rows that exist. At
    // 250 the view runs from row 2 to row 7, which gives 1 to 8; at 9600 it is 95 to 99.
    EXPECT_EQ(StepAt(0), "+0+1+2+3+4+5");
    EXPECT_EQ(StepAt(250), "-0+1+2+3+4+5+6+7+8");
    EXPECT_EQ(StepAt(9600), "-1-2-3-4-5-6-7-8+95+96+97+98+99");
    // Hidden objects are reused in the order they were freed: row 6 got that of row 0, and rows 95
    // to 99 those of 1 to 5. Those of 6 to 8 are left over and inactive.
    EXPECT_TRUE(Items[6] == Items[0] && Items[95] == Items[1]);
    EXPECT_FALSE(Items[8]->ActiveSelf());
    EXPECT_EQ(Content->ChildCount(), 8);

    Rows->SetCapacity(0);
    EXPECT_EQ(Content->SizeDelta(), Host::Vector2(400, 0));
    EXPECT_EQ(StepAt(0), "-95-96-97-98-99");
}

TEST_F(VirtualListTest, DragPlacesRowsByPaddingAndSpacing) {
    Layout->SetPadding({.Top = 8, .Bottom = 2});
    Layout->SetSpacing(10);
    Rows->SetCapacity(50);
    Drag(Middle, {0, 400});
    // The height is 8 + 50 * 100 + 49 * 10 + 2. At 400 the view runs from row 3 to row 7, so the
    // window is 2 to 8. The drag may show other rows on its way, hence only the end of the log is
    // compared.
    EXPECT_EQ(Content->SizeDelta().y, 5500);
    EXPECT_TRUE(Events.ends_with("+2+3+4+5+6+7+8")) << Events;
    EXPECT_EQ(RectTransform::Of(Items[8])->AnchoredPosition(), Host::Vector2(0, -888));
}

TEST_F(VirtualListTest, RowsWithoutHeightShowNothing) {
    RectTransform::Of(Rows->ItemTemplate)->SetSizeDelta({100, 0});
    Rows->SetCapacity(100);
    EXPECT_EQ(StepAt(0), "");
}

TEST_F(VirtualListTest, ListenerMayShortenOrDestroyTheList) {
    Rows->SetCapacity(100);
    // This refresh runs inside the one that is showing row 3. It hides 2 and 3 and shows 0 and 1;
    // the outer one must then stop, or 4 and 5 would follow.
    Rows->ItemShow.Add([this](int index, const Node&) {
        if (index == 3) {
            Rows->SetCapacity(2);
            Rows->RefreshList();
        }
    });
    EXPECT_EQ(StepAt(0), "+0+1+2+3-2-3+0+1");

    Rows->ItemHide.Add([this](int, const Node&) { Host::Destroy(Content->GetScenode()); });
    EXPECT_EQ(StepAt(1000), "-0");
    RunFrames();
}

TEST_F(VirtualListTest, RowsThatAScriptDestroyedAreReplaced) {
    Rows->SetCapacity(100);
    StepAt(250);
    StepAt(0);
    // Row 8's object is hidden and waits for reuse, while row 3's is on show. Both are replaced,
    // which makes 8 children again.
    Host::Destroy(Items[8]);
    Host::Destroy(Items[3]);
    EXPECT_EQ(StepAt(250), "-0+1+2+3+4+5+6+7+8");
    EXPECT_EQ(Content->ChildCount(), 8);
}

struct RowThatRefreshes : Host::Component {
    void OnEnable() override {
        const auto list = GetScenode()->GetComponentsInParents<VirtualScrollViewItemCom>().front();
        list->SetCapacity(std::min(list->Capacity(), 4));
        list->RefreshList();
    }
};

TEST_F(VirtualListTest, RowsMayRefreshTheListAsTheyAreEnabled) {
    // Inactive before the component is added: otherwise OnEnable would run on the template, which
    // has no list among its parents.
    Rows->ItemTemplate->SetActive(false);
    Rows->ItemTemplate->AddComponent<RowThatRefreshes>();
    Rows->SetCapacity(100);
    EXPECT_TRUE(StepAt(0).ends_with("+0+1+2+3"));
    EXPECT_EQ(Content->ChildCount(), 4);
}

class PagerTest : public HostTest {
protected:
    /// Pages 400 wide, of which the first is a vertical list.
    void AddPager(int pages) {
        const Node view = newScrollView(NewCanvas(), true, {400 * pages, 450});
        View = view->GetComponent<Host::ScrollView>();
        List = newScrollView(View->Content->GetScenode(), false, {400, 2000})->GetComponent<Host::ScrollView>();
        List->GetTransform()->SetPosition({Middle, 0});
        for (int page = 1; page < pages; ++page) {
            Build("{}", View->Content->GetScenode());
        }
        Pager = view->AddComponent<ScrollViewPageCom>();
        Msg::MsgBus::AddListener(ScrollViewPageCom::Msg_DragEnd,
                                 [this](Msg::MsgData* msg) { Announced.push_back(msg->GetInt("NowPage")); });
    }

    // The time lets a page turn come to rest. With n pages, page i then lies at i / (n - 1), such
    // as 0.25 for page 1 of 5.
    float Settled() const {
        RunFor(600ms);
        return View->NormalizedPosition().x;
    }

    Ref<Host::ScrollView> View;
    Ref<Host::ScrollView> List;
    Ref<ScrollViewPageCom> Pager;
    std::vector<int> Announced;
};

TEST_F(PagerTest, DragOfMoreThanAThirdTurnsOnePage) {
    AddPager(5);
    Pager->SetNowPage(1);
    EXPECT_EQ(Settled(), 0.25F);
    // A drag of 80 is a fifth of a page and falls back, one of 160 is two fifths and turns it. 700
    // is more than a page and a half, yet turns one. The last drag is already on the first page,
    // so it announces nothing.
    for (const auto& [distance, position] : {std::pair{-80, 0.25F}, {-160, 0.5F}, {700, 0.25F}, {160, 0}, {160, 0}}) {
        Drag(Middle, {distance, 0}, true);
        EXPECT_EQ(Settled(), position) << distance;
    }
    EXPECT_THAT(Announced, ElementsAre(2, 1, 0));
}

TEST_F(PagerTest, PageOutsideThePagesIsClamped) {
    AddPager(3);
    Pager->SetNowPage(7);
    EXPECT_EQ(Pager->NowPage(), 2);
    EXPECT_EQ(Settled(), 1);
    Pager->SetNowPage(-1);
    EXPECT_EQ(Settled(), 0);
}

TEST_F(PagerTest, SinglePageStaysWhereItIs) {
    AddPager(1);
    Pager->SetNowPage(1);
    Drag(Middle, {-300, 0});
    EXPECT_EQ(Settled(), 0);
    EXPECT_EQ(Pager->NowPage(), 0);
    EXPECT_THAT(Announced, IsEmpty());
}

TEST_F(PagerTest, WheelScrollsAListThatWasNeverDragged) {
    AddPager(2);
    Host::InputFeed::MouseMove(Middle);
    Host::InputFeed::Wheel({0, -1});
    EXPECT_EQ(Settled(), 0);
    EXPECT_EQ(List->Content->AnchoredPosition().y, 100);
}

TEST_F(PagerTest, ListKeepsDragsAlongItselfAndPassesOnThoseAcross) {
    AddPager(2);
    // A drag that goes as far across as along still belongs to the list. The next one goes further
    // across, so the pager takes it and the list stays at 200.
    Drag(Middle, {-200, 200});
    EXPECT_EQ(Settled(), 0);
    EXPECT_EQ(List->Content->AnchoredPosition().y, 200);

    Drag(Middle, {-200, 100});
    EXPECT_EQ(Settled(), 1);
    EXPECT_EQ(List->Content->AnchoredPosition().y, 200);
    EXPECT_THAT(Announced, ElementsAre(1));
}

TEST_F(PagerTest, DragThatIsCutShortByDeactivationStillEndsOnAPage) {
    AddPager(3);
    // The pager hears the end of a list's drag, but goes back if it was inactive itself.
    for (const auto& [hidden, position] : {std::pair{View, 0.0F}, {List, 0.5F}}) {
        Host::InputFeed::FingerDown(0, Middle);
        RunFrames();
        Host::InputFeed::FingerMove(0, Middle - Host::Vector2(200, 0));
        RunFrames();
        ASSERT_EQ(View->NormalizedPosition().x, 0.25F);

        hidden->GetScenode()->SetActive(false);
        Host::InputFeed::FingerUp(0);
        RunFrames();
        hidden->GetScenode()->SetActive(true);
        EXPECT_EQ(Settled(), position);
    }
    EXPECT_THAT(Announced, ElementsAre(1));
}

} // namespace
} // namespace Tech::Velk::Orvan::OGUI::Coms
