#include "SampleCore/Wallet.h"

#include "Base/Immortal.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Msg/MsgBus.h"
#include "VelkLite/Persist/Source/FileTextSource.h"
#include "Zemlox/Sys/GameClient.h"
#include "Zemlox/Sys/SysConst.h"

namespace Velk::Zemlox::SampleCore {
namespace {

using Sys::SysConst;

PropsArchive& saves() {
    static Base::Immortal<PropsArchive> archive(
        Base::New<FileTextSource>(ClientUtils::BuildPath(SysConst::STR_ARCHIVE), SysConst::SysDataKey()));
    return *archive;
}

} // namespace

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
