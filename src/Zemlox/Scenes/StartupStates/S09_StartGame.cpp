#include "Zemlox/Scenes/StartupStates/S09_StartGame.h"

#include "Base/Members.h"
#include "Base/Text.h"
#include "VelkEngine/Entity/GameEntity.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>

namespace Velk::Zemlox::Scenes::StartupStates {

std::string S09_StartGame::EnterTypeName(std::string_view script) {
    return Base::Format("Velk.Zemlox.{0}.ScriptEnter", script);
}

const Base::Type* S09_StartGame::FindEnterType(const Base::Module& assembly, std::string_view script) {
    const auto types = Base::Type::DescribedIn(assembly);
    const auto type = std::ranges::find(types, EnterTypeName(script), &Base::Type::FullName);
    return type == types.end() ? nullptr : *type;
}

const Base::Method* S09_StartGame::FindEnter(const Base::Type& type) {
    const Base::Method* const enter = type.FindMethod("Enter");
    return enter && enter->IsStatic() ? enter : nullptr;
}

void S09_StartGame::Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& /*oldState*/) {
    const std::string script = SysConst::Ver.GetFinalScript();
    const Base::Type* const type = FindEnterType(scritpAssembly_, script);
    if (!type) {
        Log::Error("Cannot find {0}", EnterTypeName(script));
        return;
    }
    const Base::Method* const enter = FindEnter(*type);
    if (!enter) {
        Log::Error("Cannot find script enter");
        return;
    }
    if (const auto error = Base::Try([&] { enter->Invoke({}); })) {
        Log::Error(*error, "Execute script error");
    }
    entity_ = entity;
}

std::shared_ptr<IState> S09_StartGame::Beat() {
    if (const auto entity = std::exchange(entity_, {}).lock()) {
        entity->Destroy();
    }
    return nullptr;
}

} // namespace Velk::Zemlox::Scenes::StartupStates
