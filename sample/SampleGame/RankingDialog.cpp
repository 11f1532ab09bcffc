/*
 * Shows the ranking and keeps it current. The description ties the fields to nodes of the view and
 * exposes the click handlers; `OnCreate` then sets up the list and draws the first state. From
 * there a tab click, the end of a drag and a changed wallet all lead to `refresh`, which sets the
 * tab colors and the crystal count anew from the pager and the wallet.
 */
#include "SampleGame/RankingDialog.h"

#include "SampleCore/Wallet.h"
#include "SampleGame/ResetDialog.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkLite/Msg/MsgBus.h"
#include "Zemlox/UI/UIManager.h"

namespace Velk::Zemlox::SampleGame {
namespace {

using SampleCore::Wallet;
using UI::UIComAttribute;

constexpr int PlayerCount = 10'000;

constexpr Host::Color Night{0.04F, 0.06F, 0.2F, 1};
constexpr Host::Color SelectedTab{0.55F, 0.27F, 0.56F, 1};
constexpr Host::Color IdleTab{0.16F, 0.15F, 0.38F, 1};

/// A game would ask its server. These players are made up.
void fillRow(int index, const Host::Ref<Host::Scenode>& row) {
    constexpr std::array moods{"Amber", "Misty", "Swift", "Quiet", "Lucky", "Silver", "Wild"};
    constexpr std::array animals{"Fox", "Owl", "Lynx", "Heron", "Moth", "Otter", "Wren", "Elk", "Hare"};

    const auto show = [&](std::string_view child, std::string text) {
        OrvanExtension::Find(row, child)->GetComponent<Host::Text>()->Content = std::move(text);
    };
    show("Rank", Base::ToText(index + 1));
    // The 7 moods and 9 animals share no factor, so a pair comes back only after 63 rows: index 0
    // and index 63 are both "Amber Fox".
    show("Player", Base::Format("{0} {1}", moods[index % moods.size()], animals[index % animals.size()]));
    // Whole-number division: index 0 gets 9090 and index 9999 gets 9, so scores never rise further
    // down the list.
    show("Score", Base::ToText(100'000 / (index + 11)));
}

} // namespace

DESCRIBE_TYPE(RankingDialog) {
    type.Field(MEMBER(pager_), UIComAttribute("Pager"));
    type.Field(MEMBER(rows_), UIComAttribute("Rows"));
    type.Field(MEMBER(allTab_), UIComAttribute("AllTab"));
    type.Field(MEMBER(youTab_), UIComAttribute("YouTab"));
    type.Field(MEMBER(summary_), UIComAttribute("Summary"));
    type.Method(MEMBER(OnClick_AllTab)).Method(MEMBER(OnClick_YouTab));
    type.Method(MEMBER(OnClick_Reset)).Method(MEMBER(OnClick_Close));
}

std::vector<Host::Color> RankingDialog::SideColors() const {
    return {Night, Night};
}

void RankingDialog::OnCreate(const Host::Ref<Host::Scenode>& /*ui*/) {
    // Only the rows in view have objects, and these are filled anew as the list scrolls.
    rows_->ItemShow.Add(fillRow);
    rows_->SetCapacity(PlayerCount);
    rows_->RefreshList();

    // The listeners below run only on later events, so the first state is drawn here.
    refresh();
    MsgBus::AddListener(Wallet::Msg_Changed, {Base::Shared(this), &RankingDialog::refresh});
    MsgBus::AddListener(ScrollViewPageCom::Msg_DragEnd, {Base::Shared(this), &RankingDialog::refresh});
}

void RankingDialog::OnDestroy() {
    // Delegates compare by target and method, so these newly built ones equal those added in
    // `OnCreate`. The two methods must name the same messages.
    MsgBus::RemoveListener(Wallet::Msg_Changed, {Base::Shared(this), &RankingDialog::refresh});
    MsgBus::RemoveListener(ScrollViewPageCom::Msg_DragEnd, {Base::Shared(this), &RankingDialog::refresh});
}

void RankingDialog::OnClick_Reset() {
    UI::UIManager::Open(Base::New<ResetDialog>());
}

void RankingDialog::OnClick_Close() {
    UI::UIManager::Close(this);
}

void RankingDialog::turnTo(int page) {
    pager_->SetNowPage(page);
    refresh();
}

void RankingDialog::refresh(MsgData* /*msg*/) {
    allTab_->Color = pager_->NowPage() == 0 ? SelectedTab : IdleTab;
    youTab_->Color = pager_->NowPage() == 1 ? SelectedTab : IdleTab;
    summary_->Content = Base::Format("Crystals collected: {0}", Wallet::Crystals());
}

} // namespace Velk::Zemlox::SampleGame
