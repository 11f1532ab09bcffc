#include "Zemlox/Scenes/StartupStates/S09_StartGame.h"

#include "Base/Members.h"
#include "VelkEngine/Entity/GameEntity.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>

namespace Velk::Zemlox::Scenes::StartupStates {

void S09_StartGame::Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& /*oldState*/) {
    const std::string name = "Velk.Zemlox." + SysConst::Ver.GetFinalScript() + ".ScriptEnter";
    const auto types = Base::Type::DescribedIn(scritpAssembly_);
    const auto type = std::ranges::find(types, name, &Base::Type::FullName);
    if (type == types.end()) {
        Log::Error("Cannot find {0}", name);
        return;
    }
    const Base::Method* const enter = (*type)->FindMethod("Enter");
    if (!enter || !enter->IsStatic()) {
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
