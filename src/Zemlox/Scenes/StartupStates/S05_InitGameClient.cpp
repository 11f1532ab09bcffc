#include "Zemlox/Scenes/StartupStates/S05_InitGameClient.h"

#include "Base/Json.h"
#include "Host/Device/Device.h"
#include "Host/Web/Url.h"
#include "Zemlox/Scenes/StartupStates/S06_GetResList.h"
#include "Zemlox/Scenes/StartupStates/S06_LocalRes.h"
#include "Zemlox/Sys/GameClient.h"
#include "Zemlox/Sys/HttpQueueClient.h"

namespace Velk::Zemlox::Scenes::StartupStates {
namespace {

constexpr int StartUpOp = 1;
constexpr int StartUpAttemptSeconds = 30;

Base::Json startUpRequest() {
    using Host::Screen;
    const Data::VerInfo& ver = SysConst::Ver;
    const Host::DeviceInfo& device = Host::Device::Info();
    return {
        {"request", StartUpOp},
        {"ver", ver.Version},
        {"buildVer", ver.BuildVersion},
        {"verName", ver.Name},
        {"gameId", ver.GameID},
        {"target", ver.Target},
        {"isRelease", ver.IsRelease},
        {"ucid", SysConst::UCID},
        {"runs", SysConst::Runs},
        {"lang", Base::ToText(Host::Device::SystemLanguage())},
        {"region", device.Region},
        {"deviceId", device.Id},
        {"operatingSystem", device.OperatingSystem},
        {"deviceName", device.Name},
        {"deviceModel", device.Model},
        {"deviceType", Base::ToText(device.Type)},
        {"memorySize", Base::ToText(device.MemoryMegabytes)},
        {"graphicsType", device.GraphicsType},
        {"graphicsName", device.GraphicsName},
        {"graphicsMemorySize", device.GraphicsMegabytes},
        {"graphicsId", device.GraphicsId},
        {"screen", Base::Format("{0},{1},{2}", Screen::Width(), Screen::Height(), Screen::Dpi())},
    };
}

} // namespace

void S05_InitGameClient::Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& oldState) {
    const UrlParms device{{"ucid", SysConst::UCID}, {"runs", SysConst::Runs}};
    SysConst::GameClient = Base::New<Sys::GameClient>(SysConst::GameServerAddr + "packet", SysConst::Keys());
    SysConst::GameClient->FixedData = device;
    SysConst::PointClinet = Base::New<Sys::HttpQueueClient>(SysConst::GameServerAddr + "log/point");
    SysConst::PointClinet->FixedData = device;
    SysConst::PointClinet->Flow("startup");
    ARetryingState::Start(entity, oldState);
}

Base::Task<bool> S05_InitGameClient::Attempt() {
    // Unlike the game's own requests, this one is safe to repeat, so a connection that hangs need not hold it for ever.
    SysConst::GameClient->AttemptTimeout = StartUpAttemptSeconds;
    const auto text = co_await SysConst::GameClient->JsonRequest(StartUpOp, startUpRequest());
    SysConst::GameClient->AttemptTimeout = -1;
    if (!text || text->empty()) {
        co_return false;
    }
    SysConst::InitInfo = Base::FromJsonText<std::optional<Data::InitInfo>>(*text);
    if (SysConst::InitInfo && !Host::Url::IsWeb(SysConst::InitInfo->resource)) {
        // The resources are fetched below it, which an answer must not turn into a local path.
        throw Base::FormatError(
            Base::Format("The answer names a resource base that is not at an HTTP or HTTPS address: {0}",
                         SysConst::InitInfo->resource));
    }
    co_return (SysConst::InitInfo && SysConst::InitInfo->version > 0);
}

std::shared_ptr<IState> S05_InitGameClient::Next() {
    if (SysConst::LocalRes) {
        return Base::New<S06_LocalRes>();
    }
    return Base::New<S06_GetResList>();
}

} // namespace Velk::Zemlox::Scenes::StartupStates
