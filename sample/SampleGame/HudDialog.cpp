#include "SampleGame/HudDialog.h"

#include "SampleGame/RankingDialog.h"
#include "Zemlox/UI/TipsManager.h"
#include "Zemlox/UI/UIManager.h"

namespace Velk::Zemlox::SampleGame {

/// All that it says is in its template.
class HelpTip : public UI::ITipUI {
public:
    UI::TipDirection Direction() const override { return UI::TipDirection::Bottom; }
};

DESCRIBE_TYPE(HudDialog) {
    type.Method(MEMBER(OnClick_Ranking)).Method(MEMBER(OnClick_Help));
}

void HudDialog::OnClick_Ranking() {
    UI::UIManager::Open(Base::New<RankingDialog>());
}

void HudDialog::OnClick_Help(Host::Ref<Host::Scenode> button) {
    // A tip points at the middle of its target, so the gap has to clear the button.
    UI::TipsManager::Open(button, Base::New<HelpTip>(), 60);
}

} // namespace Velk::Zemlox::SampleGame
