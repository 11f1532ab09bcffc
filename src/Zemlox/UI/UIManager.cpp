/*
 * Keeps the open dialogs in a vector and issues a command for each change on screen. Open, Close,
 * CloseUntil and CloseAll alter the vector first and execute the command afterwards, so queries
 * made meanwhile already see the new stack. Lookups by class or object go through findTopmost,
 * apart from IsTop, which looks at the last entry alone. Init has to succeed before Open accepts a
 * dialog.
 */
#include "Zemlox/UI/UIManager.h"

#include "Base/Immortal.h"
#include "VelkEngine/Cmds/GameCmdBus.h"
#include "VelkEngine/Utils/OGUIUtils.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "Zemlox/UI/Cmds/DialogCmds.h"
#include "Zemlox/UI/ScreenParts.h"

#include <algorithm>

namespace Velk::Zemlox::UI {
namespace {

using Wrappers = std::vector<std::shared_ptr<DialogWrapper>>;

struct State {
    ScreenParts::Layer Layer;
    Host::Rect CanvasArea;
    Host::Rect SafeArea;
    /// Bottom first.
    Wrappers Dialogs;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

std::shared_ptr<DialogWrapper> top() {
    return state().Dialogs.empty() ? nullptr : state().Dialogs.back();
}

// Searches from the back, so of several dialogs of one class the newest wins: in Bag, Shop, Bag it
// is the third.
std::shared_ptr<DialogWrapper> findTopmost(DialogKey key) {
    const Wrappers& dialogs = state().Dialogs;
    const auto found = std::find_if(dialogs.rbegin(), dialogs.rend(), [&](auto& dw) { return dw->IsSame(key); });
    return found != dialogs.rend() ? *found : nullptr;
}

} // namespace

void UIManager::Init(const Host::Ref<Host::Scenode>& root) {
    State& ui = state();
    if (!ui.Layer.Init(root, "UIManager")) {
        return;
    }
    const Host::Vector2 size = UIExtension::UISize(ui.Layer.CanvasRect);
    // The origin is the canvas's centre: a size of 1920 by 1080 gives {-960, -540, 1920, 1080}.
    ui.CanvasArea = {-size.x / 2, -size.y / 2, size.x, size.y};
    ui.SafeArea = OGUIUtils::CalculateUISafeArea(size);
    Log::Debug("CanvasArea: {0}, SafeArea: {1}", ui.CanvasArea, ui.SafeArea);
}

Host::Ref<Host::Scenode> UIManager::Root() {
    return state().Layer.Root;
}

void UIManager::Open(std::shared_ptr<IDialog> dialog) {
    const auto root = Root();
    if (!root) {
        Log::Error("Please call UImanager.Init() first");
        return;
    }
    if (!dialog || IsExist(dialog)) {
        return;
    }
    // top() is read before the push, so the wrapper receives the dialog underneath, or null if it
    // is the first. After the push it would receive itself.
    const auto wrapper = Base::New<DialogWrapper>(std::move(dialog), top());
    state().Dialogs.push_back(wrapper);
    GameCmdBus::Execute(Base::New<Cmds::DialogCreateCmd>(root, wrapper, state().CanvasArea, state().SafeArea));
    GameCmdBus::Execute(Base::New<Cmds::DialogOpenCmd>(root, wrapper));
}

void UIManager::Close(DialogKey dialogOrType) {
    const auto wrapper = findTopmost(dialogOrType);
    if (!wrapper) {
        Log::Warn("Cannot find the dialog box to close : {0}", dialogOrType);
        return;
    }
    // The match may lie in the middle of the stack; the dialogs above it keep their order. The
    // local pointer keeps the wrapper alive for the command.
    std::erase(state().Dialogs, wrapper);
    GameCmdBus::Execute(Base::New<Cmds::DialogCloseCmd>(Root(), wrapper));
}

void UIManager::CloseUntil(DialogKey typeOrDialog) {
    if (!typeOrDialog) {
        Log::Error("Type or dialog is null");
        return;
    }
    const auto match = findTopmost(typeOrDialog);
    if (!match) {
        Log::Error("Cannot find dialog: {0}", typeOrDialog);
        return;
    }
    Wrappers closing;
    // Ends because match is known to be on the stack, and leaves it there. With A, B, C, D and a
    // match on B, closing becomes D, C; if the match is on top already, it is empty.
    for (; top() != match; state().Dialogs.pop_back()) {
        closing.push_back(top());
    }
    GameCmdBus::Execute(Base::New<Cmds::DialogCloseAllCmd>(Root(), std::move(closing)));
}

void UIManager::CloseAll(const std::vector<const Base::Type*>& exclude) {
    Wrappers closing;
    // The stack is moved out first, because the loop pushes the kept dialogs back into it and must
    // not iterate over the vector it extends.
    for (const auto& wrapper : std::exchange(state().Dialogs, {})) {
        const bool isKept = std::ranges::count(exclude, &wrapper->Dialog()->GetType()) > 0;
        (isKept ? state().Dialogs : closing).push_back(wrapper);
    }
    // Topmost first, as in CloseUntil: for A, B, C, D with B excluded, B stays and D, C, A are
    // closed.
    std::ranges::reverse(closing);
    GameCmdBus::Execute(Base::New<Cmds::DialogCloseAllCmd>(Root(), std::move(closing)));
}

bool UIManager::IsOpen(DialogKey dialogOrType) {
    return findTopmost(dialogOrType) != nullptr;
}

bool UIManager::IsShow(DialogKey dialogOrType) {
    const auto wrapper = findTopmost(dialogOrType);
    return wrapper && wrapper->IsShow();
}

// Unlike the other queries, this does not search: a match that is covered gives false.
bool UIManager::IsTop(DialogKey dialogOrType) {
    const auto wrapper = top();
    return wrapper && wrapper->IsSame(dialogOrType);
}

// Covered dialogs count too, since they stay on the stack until they are closed.
int UIManager::DialogsCount() {
    return static_cast<int>(state().Dialogs.size());
}

std::shared_ptr<IDialog> UIManager::Find(const Base::Type& type) {
    const auto wrapper = findTopmost(type);
    return wrapper ? wrapper->Dialog() : nullptr;
}

// Here, so that the wrapper, which adds the component, need not know the manager.
void DialogRootCom::CloseDialog() const {
    if (const auto dialog = Dialog) {
        UIManager::Close(dialog);
    }
}

} // namespace Velk::Zemlox::UI
