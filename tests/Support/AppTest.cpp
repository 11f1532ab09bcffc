#include "Support/AppTest.h"

#include "Host/Assets/Resources.h"
#include "Host/Scene/Scene.h"
#include "Host/Ui/Graphic.h"
#include "Support/UnhandledErrors.h"
#include "Zemlox/Sys/SysConst.h"

namespace Support {

void AppTest::Configure(Host::PlayerOptions& options) {
    options.Device.AppDir = App;
}

void AppTest::LoadScene(const std::string& name) {
    Host::Scene::Load(Host::Resources::Load<Host::SceneAsset>("Scenes/" + name)->Layout());
}

void AppTest::StartUp() {
    // Whatever the machine's own interfaces are.
    Host::Device::SetNetworkReachable(true);
    LoadScene("startup");
    logs_.emplace();
    RunFrames();
    // The engine that the scene has started logs them from now on, where a test would miss them.
    UnhandledErrors::Forbid();
}

Host::Ref<Host::Scenode> AppTest::OnTop(std::string_view path) {
    const auto found = Velk::Zemlox::Sys::SysConst::UITopLayer->GetTransform()->Find(path);
    return found ? found->GetScenode() : nullptr;
}

std::string AppTest::TextOnTop(std::string_view path) {
    const auto node = OnTop(path);
    return node ? node->GetComponent<Host::Text>()->Content : std::string();
}

} // namespace Support
