#include "Zemlox/Scenes/StartupStates/S01_InitSysData.h"

#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Persist/Source/FileTextSource.h"
#include "VelkLite/Utils/Encoding.h"
#include "Zemlox/Scenes/StartupStates/S02_CheckInternet.h"
#include "Zemlox/Utils/GameUtils.h"

#include <algorithm>
#include <random>

namespace Velk::Zemlox::Scenes::StartupStates {
namespace {

std::string newIdentity() {
    std::random_device entropy("/dev/urandom");
    Base::Bytes bytes(16);
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(entropy()); });
    return ToHex(bytes);
}

/// `isRetry`: the last trial failed, and that fault is still being told.
std::shared_ptr<FileTextSource> openSysData(bool isRetry) {
    const std::string path = ClientUtils::BuildPath("sys");
    // Said once, as the fault is: each trial every beat would fill the log with it.
    if (isRetry) {
        Log::Debug("Save data path : {0}", path);
    } else {
        Log::Info("Save data path : {0}", path);
    }
    const auto source = Base::New<FileTextSource>(path, VelkEngine::InEditor() ? DataKey() : SysConst::SysDataKey());
    // Records are written in the background, where a failure could no longer be shown to the player.
    if (const auto error = source->CheckFolder()) {
        throw *error;
    }
    return source;
}

} // namespace

bool S01_InitSysData::tryInit() {
    if (!source_) {
        source_ = openSysData(fault_.IsOn());
        SysConst::SysData = Base::New<PropsArchive>(source_);
    }

    SysConst::UCID = SysConst::SysData->GetString("ucid").value_or("");
    if (SysConst::UCID.empty()) {
        SysConst::UCID = newIdentity();
        SysConst::SysData->SetString("ucid", SysConst::UCID);
    }
    // The server knows the device by it: one that was sent and then lost would make this device a new one next time.
    if (const auto error = source_->SaveError("ucid")) {
        SysConst::SysData->SetString("ucid", SysConst::UCID);
        throw *error;
    }
    if (!source_->IsSaved("ucid")) {
        return false;
    }
    Log::Debug("UCID : {0}", SysConst::UCID);

    if (!std::exchange(isCounted_, true)) {
        SysConst::Runs = std::min(SysConst::SysData->GetInt("runs"), std::numeric_limits<int>::max() - 1) + 1;
        SysConst::SysData->SetInt("runs", SysConst::Runs);
        Log::Debug("Runs : {0}", SysConst::Runs);
    }

    // Stores the defaults, and mutes the audio players that should be.
    SysConst::SetIsMusic(SysConst::IsMusic());
    SysConst::SetIsSound(SysConst::IsSound());
    SysConst::SetIsVibrate(SysConst::IsVibrate());
    SysConst::SetIsNotification(SysConst::IsNotification());
    return true;
}

std::shared_ptr<IState> S01_InitSysData::Beat() {
    bool isDone = false;
    if (const auto error = Base::Try([&] { isDone = tryInit(); })) {
        fault_.Happened(*error, "Cannot use the system data : {0}", error->Message());
        Utils::GameUtils::ShowErrorMessageNew(SysConst::INIT_STORE_ERROR, SysConst::ERR_SYS_DATA);
        return nullptr;
    }
    if (!isDone) {
        return nullptr;
    }
    fault_.Ended("The system data can be used again");
    return Base::New<S02_CheckInternet>();
}

} // namespace Velk::Zemlox::Scenes::StartupStates
