#include "SampleCore/Wallet.h"

#include "Base/Immortal.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Msg/MsgBus.h"
#include "VelkLite/Persist/Source/FileTextSource.h"
#include "Zemlox/Sys/GameClient.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/Utils/GameUtils.h"

namespace Velk::Zemlox::SampleCore {
namespace {

using Sys::SysConst;

std::shared_ptr<PropsArchive>& archive() {
    static Base::Immortal<std::shared_ptr<PropsArchive>> instance;
    return *instance;
}

PropsArchive& saves() {
    if (!archive()) {
        throw Base::StateError("The wallet is not open yet");
    }
    return *archive();
}

} // namespace

Base::Task<> Wallet::Open() {
    bool isErrorShown = false;
    while (!archive()) {
        const auto source =
            Base::New<FileTextSource>(ClientUtils::BuildPath(SysConst::STR_ARCHIVE), SysConst::SysDataKey());
        // A record that the disk failed to give would read as none: going on would show the player 0 crystals, and
        // the next one collected would be saved over all they had.
        if (source->CheckFolder()) {
            Utils::GameUtils::ShowErrorMessageNew(SysConst::INIT_STORE_ERROR, SysConst::ERR_SYS_DATA);
            isErrorShown = true;
            co_await Base::Delay(std::chrono::seconds(1));
            continue;
        }
        archive() = Base::New<PropsArchive>(source);
    }
    if (isErrorShown) {
        Utils::GameUtils::HideErrorMessage();
    }
}

int Wallet::Crystals() {
    return saves().GetInt("crystals");
}

Base::Task<> Wallet::SetCrystals(int count) {
    // Saved before the request, which waits for as long as the network is down.
    saves().SetInt("crystals", count);
    MsgBus::SendMsg(Msg_Changed);

    if (co_await SysConst::GameClient->Request(OP_CRYSTALS, "crystals", count)) {
        Log::Info("The server knows of {0} crystals", count);
    }
}

} // namespace Velk::Zemlox::SampleCore
