#include "DialogTest.h"
#include "Host/Ui/Graphic.h"
#include "VelkLite/Msg/MsgBus.h"

namespace Velk::Zemlox::UI {

DESCRIBE_TYPE(TestDialog) {
    type.Method(MEMBER(OnClick_Button));
}

/// Written as a script would write it, with every default.
class Form : public IDialog {
public:
    Host::Ref<Host::CanvasGroup> group;
    Host::Ref<Host::Text> spare;
    Host::Ref<Host::Text> caption;
    Host::Ref<Host::Text> notOnNode;
    Host::Ref<Host::Image> noSuchNode;

    void OnCreate(const Node& /*ui*/) override { caption->Content = "Close"; }

private:
    DESCRIBES_PRIVATE_MEMBERS(Form);
    void OnClick_Button() {
        if (UIManager::IsExist(this) && UIManager::IsShow(this)) {
            UIManager::Close(this);
        }
    }
};

DESCRIBE_TYPE(Form) {
    type.Field(MEMBER(group), UIComAttribute())
        .Field(MEMBER(spare), UIComAttribute("Spare"))
        .Field(MEMBER(notOnNode), UIComAttribute("Button"))
        .Field(MEMBER(noSuchNode), UIComAttribute("Nowhere"))
        .Field(MEMBER(caption), UIComAttribute("Button", UIComNodeType::Children))
        .Method(MEMBER(OnClick_Button));
}

namespace {

TEST_F(DialogTest, MarkedFieldsAreFilledAndAHandlerClosesItsOwnDialog) {
    auto form = Base::New<Form>();
    Stack({form});
    EXPECT_TRUE(form->group);
    EXPECT_EQ(form->spare->Name(), "Spare");
    EXPECT_EQ(form->caption->Name(), "Caption");
    EXPECT_EQ(form->caption->Content, "Close");
    EXPECT_THAT(Logs().Errors(),
                ElementsAre("The Text with name Button was not found", "The Image with name Nowhere was not found"));

    const Node button = form->caption->GetScenode();
    const std::weak_ptr<Form> weak = std::exchange(form, nullptr);
    Tap(button);
    EXPECT_EQ(ScreensOnLayer(), 0);
    EXPECT_TRUE(HasNoTokens());
    EXPECT_TRUE(weak.expired());
}

TEST_F(DialogTest, DialogIsOpenAtOnceButInvisibleUntilTheNextFrame) {
    UIManager::Open(a_);
    UIManager::Open(a_);
    UIManager::Open(nullptr);
    EXPECT_EQ(UIManager::DialogsCount(), 1);
    EXPECT_TRUE(UIManager::IsShow(a_));
    const Node root = layer_->GetTransform()->Child(0)->GetScenode();
    EXPECT_THAT(root->Name(), testing::MatchesRegex("A\\.[0-9]+"));
    EXPECT_EQ(AlphaOf(root), 0);
    EXPECT_THAT(journal, IsEmpty());

    RunFrames();
    EXPECT_EQ(AlphaOf(root), 1);
    EXPECT_THAT(journal, ElementsAre("A.OnCreate"));

    root->GetComponent<DialogRootCom>()->CloseDialog();
    EXPECT_FALSE(UIManager::IsOpen(a_));
    EXPECT_FALSE(UIManager::IsExist(a_));
    Settle();
    EXPECT_THAT(journal, ElementsAre("A.OnCreate", "A.OnShow", "A.OnHide", "A.OnDestroy"));
}

TEST_F(DialogTest, HooksAndMessagesComeInOrderWhenADialogCoversAnother) {
    Stack({a_});
    for (const std::string name : {"OpenDialog@UIManager", "CloseDialog@UIManager"}) {
        MsgBus::AddListener(name, [name](MsgData* msg) { journal.push_back(name[0] + msg->GetString("TypeName")); });
    }
    UIManager::Open(b_);
    RunFor(280ms);
    EXPECT_TRUE(UIManager::IsShow(a_));
    Settle();
    EXPECT_FALSE(UIManager::IsShow(a_));
    EXPECT_THAT(TakeJournal(), ElementsAre("B.OnCreate", "A.OnHide", "CA", "B.OnShow", "OB"));

    UIManager::Close(Base::Type::Of<B>());
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnShow", "OA", "B.OnHide", "CB", "B.OnDestroy"));
}

TEST_F(DialogTest, ViewFillsTheSafeAreaBetweenTheBars) {
    const Host::Color red{1, 0, 0, 1};
    const Host::Color blue{0, 0, 1, 1};
    a_->Sides = {red, blue};
    Stack({a_});
    const Node root = RootOf(a_);
    EXPECT_THAT(ChildNames(root), ElementsAre("_Bg_", "_UpSide_", "_DownSide_", "_Area_"));
    EXPECT_THAT(SizeOf(NodeAt(root, "_Bg_")), IsAt(540, 960));
    EXPECT_THAT(PosOf(NodeAt(root, "_UpSide_")), IsAt(0, 450));
    EXPECT_THAT(SizeOf(NodeAt(root, "_UpSide_")), IsAt(540, 60));
    EXPECT_THAT(PosOf(NodeAt(root, "_DownSide_")), IsAt(0, -460));
    EXPECT_THAT(SizeOf(NodeAt(root, "_DownSide_")), IsAt(540, 40));
    EXPECT_EQ(NodeAt(root, "_DownSide_")->GetComponent<Host::Image>()->Color, blue);
    EXPECT_THAT(CenterOf(a_->View), IsAt(270, 470));
    EXPECT_THAT(SizeOf(a_->View), IsAt(540, 860));

    Tap(Vector2(20, 200));
    EXPECT_THAT(journal, ElementsAre("A.OnClickBg"));

    b_->Sides = {red};
    b_->Flags = DialogProp::FullScreen | DialogProp::NoBackground;
    Stack({b_});
    EXPECT_THAT(ChildNames(RootOf(b_)), ElementsAre("_UpSide_", "_Area_"));
    EXPECT_THAT(SizeOf(b_->View), IsAt(540, 960));
}

TEST_F(DialogTest, SubDialogIsCoveredAndUncoveredWithItsParent) {
    b_->Flags = DialogProp::SubDialog;
    Stack({a_, b_});
    EXPECT_TRUE(UIManager::IsShow(a_));

    UIManager::Open(c_);
    Settle();
    EXPECT_THAT(TakeJournal(), ElementsAre("C.OnCreate", "A.OnHide", "B.OnHide", "C.OnShow"));
    UIManager::Close(c_);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnShow", "B.OnShow", "C.OnHide", "C.OnDestroy"));
    UIManager::Close(b_);
    EXPECT_THAT(TakeJournal(), ElementsAre("B.OnHide", "B.OnDestroy"));
}

TEST_F(DialogTest, CoveredDialogClosesSilentlyAndIsPassedOverLater) {
    Stack({a_, b_, c_});
    UIManager::Close(b_);
    EXPECT_THAT(TakeJournal(), ElementsAre("B.OnDestroy"));
    UIManager::Close(c_);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnShow", "C.OnHide", "C.OnDestroy"));
}

TEST_F(DialogTest, CloseUntilClosesFromTheTopDown) {
    Stack({a_, b_, c_});
    UIManager::CloseUntil(c_);
    UIManager::CloseUntil(nullptr);
    UIManager::CloseUntil(Base::Type::Of<Form>());
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(Logs().Errors(), ElementsAre("Type or dialog is null", "Cannot find dialog: Velk.Zemlox.UI.Form"));

    UIManager::CloseUntil(Base::Type::Of<A>());
    EXPECT_THAT(journal, ElementsAre("B.OnShow", "C.OnHide", "C.OnDestroy", "A.OnShow", "B.OnHide", "B.OnDestroy"));
    EXPECT_TRUE(UIManager::IsTop(a_));
}

TEST_F(DialogTest, CloseAllKeepsTheExcludedClassesInOrder) {
    const auto upperA = Base::New<A>();
    Stack({a_, b_, c_, upperA});
    UIManager::CloseAll({&Base::Type::Of<C>(), nullptr, &Base::Type::Of<A>(), &Base::Type::Of<TestDialog>()});
    EXPECT_THAT(journal, ElementsAre("B.OnDestroy"));
    EXPECT_EQ(UIManager::Find<A>(), upperA);
    EXPECT_EQ(UIManager::Find<B>(), nullptr);

    UIManager::CloseAll();
    EXPECT_EQ(UIManager::DialogsCount(), 0);
    EXPECT_EQ(ScreensOnLayer(), 0);
    EXPECT_TRUE(HasNoTokens());
}

TEST_F(DialogTest, AnyHookMayCloseItsOwnDialogDestroyItsViewOrFail) {
    Stack({a_});
    for (const char* hook : {"OnCreate", "OnShow", "OnHide", "OnDestroy"}) {
        for (const std::string deed : {"close", "destroy", "fail"}) {
            SCOPED_TRACE(hook + (" " + deed));
            Logs().Clear();
            b_->When = {
                {hook, [&] {
                     deed == "close" ? UIManager::Close(b_) : deed == "destroy" ? Host::Destroy(b_->View) : Fail();
                 }}};
            UIManager::Open(b_);
            Settle();
            UIManager::CloseUntil(a_);
            Settle();

            EXPECT_EQ(std::ranges::count(TakeJournal(), "B.OnDestroy"), 1);
            EXPECT_TRUE(UIManager::IsShow(a_));
            EXPECT_EQ(ScreensOnLayer(), 1);
            if (deed == "fail") {
                EXPECT_THAT(Logs().Errors(), ElementsAre(HasSubstr(Base::Format("desc=B.{0}()", hook))));
            } else {
                EXPECT_THAT(Logs().Errors(), IsEmpty());
            }
        }
    }
}

TEST_F(DialogTest, DialogWhoseRootWasDestroyedUncoversItsParentUnlessItIsCoveredItself) {
    Stack({a_, b_, c_});
    Host::Destroy(RootOf(b_));
    UIManager::Close(b_);
    EXPECT_FALSE(UIManager::IsShow(a_));

    c_->When["OnClick_Button"] = [&] {
        Host::Destroy(RootOf(c_));
        UIManager::Close(c_);
    };
    Tap(c_->View);
    EXPECT_THAT(journal, ElementsAre("C.OnClick_Button", "A.OnShow"));
}

TEST_F(DialogTest, DialogClosedAfterAChangeOfLayerIsNotBuiltOnTheOldOne) {
    UIManager::Open(a_);
    UIManager::Open(b_);
    UIManager::Init(NewLayer());
    UIManager::CloseAll();
    Settle();
    EXPECT_EQ(ScreensOnLayer(), 0);
    EXPECT_TRUE(HasNoTokens());
}

TEST_F(DialogTest, DialogWithoutAViewCatchesClicksAndClosesAsUsual) {
    const auto viewless = Base::New<Viewless>();
    Stack({a_, viewless});
    EXPECT_THAT(Logs().Errors(), testing::Contains("Create dialog UI fail, name=Viewless"));
    EXPECT_TRUE(UIManager::IsShow(a_));
    EXPECT_TRUE(UIManager::IsShow(viewless));

    Tap(a_->View);
    UIManager::Close(viewless);
    EXPECT_THAT(journal, ElementsAre("Viewless.OnClickBg", "Viewless.OnHide", "Viewless.OnDestroy"));
}

TEST_F(DialogTest, LayerThatIsDestroyedLeavesNothingBehind) {
    Stack({a_});
    UIManager::Open(b_);
    UIManager::Open(c_);
    Host::Destroy(ParentOf(layer_));
    UIManager::CloseAll();
    Settle();
    EXPECT_TRUE(HasNoTokens());
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(Logs().Errors(), IsEmpty());

    UIManager::Init(NewLayer());
    Stack({c_});
    EXPECT_TRUE(UIManager::IsShow(c_));
}

TEST_F(DialogTest, DialogsThatReplaceOneAnotherAreNotKept) {
    const std::weak_ptr<A> first = [] {
        const auto dialog = Base::New<A>();
        Stack({dialog});
        return dialog;
    }();
    Stack({b_});
    UIManager::Close(Base::Type::Of<A>());
    Stack({c_});
    UIManager::Close(b_);
    Settle();
    EXPECT_TRUE(first.expired());
}

TEST_F(ScreenTest, DialogStackLogsWhatItCannotDo) {
    UIManager::Open(Base::New<A>());
    UIManager::Init(nullptr);
    UIManager::Init(Host::Scenode::New());
    UIManager::Close(Base::Type::Of<A>());
    EXPECT_EQ(UIManager::DialogsCount(), 0);
    EXPECT_THAT(Logs().Messages(VelkLogType::Error | VelkLogType::Warn),
                ElementsAre("Please call UImanager.Init() first", "UIManager's root node is null!",
                            "Cannot find Canvas on ui root", "Cannot find the dialog box to close : Velk.Zemlox.UI.A"));
}

} // namespace
} // namespace Velk::Zemlox::UI
