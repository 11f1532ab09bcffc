#pragma once

#include "Base/Members.h"
#include "Base/Module.h"
#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Hands over to the scripts, and ends start-up. The last script describes the way in:
///
///     namespace Velk::Zemlox::MyScript {
///     struct ScriptEnter { static void Enter(); };
///     DESCRIBE_TYPE(ScriptEnter) { type.Method(MEMBER(Enter)); }
///     }
class S09_StartGame : public AStartupState {
public:
    explicit S09_StartGame(const Base::Module& assembly) : scritpAssembly_(assembly) {}

    /// The full name of the type that holds the way in for the script `script`: "Velk.Zemlox.<script>.ScriptEnter".
    static std::string EnterTypeName(std::string_view script);

    /// That type, as `assembly` describes it, or null.
    static const Base::Type* FindEnterType(const Base::Module& assembly, std::string_view script);

    /// The described static method "Enter" of `type`, or null.
    static const Base::Method* FindEnter(const Base::Type& type);

    void Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& oldState) override;
    std::shared_ptr<IState> Beat() override;
    void Stop(const std::shared_ptr<IState>& /*newState*/) override {}

private:
    const Base::Module& scritpAssembly_;
    std::weak_ptr<GameEntity> entity_;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
