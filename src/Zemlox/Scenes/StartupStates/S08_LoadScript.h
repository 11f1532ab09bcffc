#pragma once

#include "Base/Module.h"
#include "Zemlox/Scenes/StartupStates/AStartupState.h"

namespace Velk::Zemlox::Scenes::StartupStates {

/// Downloads the game's scripts and loads them into the process. A package that cannot be had is asked for again;
/// one that does not load stops start-up at the error panel.
class S08_LoadScript : public AStartupState {
public:
    void Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& oldState) override;
    std::shared_ptr<IState> Beat() override;

    /// The loaded module of that name, in any letter case. Null for the empty name, and, with an error line, if there
    /// is none.
    static const Base::Module* GetAssemblyByName(std::string_view name);

    /// Loads the supplementary metadata, the resources tagged "AOT". `onProgress` is told before each how far that one
    /// will bring it, up to 1.
    static Base::Task<> LoadMetadataForAOTAssemblies(std::function<void(float)> onProgress = nullptr);

private:
    Base::Task<> load();
    static Base::Task<Base::Bytes> downloadScripts();

    const Base::Module* scritpAssembly_ = nullptr;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
