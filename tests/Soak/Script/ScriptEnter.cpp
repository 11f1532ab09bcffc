/*
 * Drives the game from coroutines that poll until a condition holds. `Enter` logs the frame rate,
 * enters the sample and leaves a callback that can start one of two endless loops when a scene
 * starts. The loops report through the log: the tests wait for their lines and read the first
 * number in each, so no digit may come before it.
 */
#include "Base/Describe.h"
#include "Base/Settings.h"
#include "Host/Player.h"
#include "Host/Scene/Time.h"
#include "Ledger.h"
#include "SampleCore/Wallet.h"
#include "SampleGame/HudDialog.h"
#include "SampleGame/RankingDialog.h"
#include "SampleGame/ResetDialog.h"
#include "SampleGame/ValleyScene.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Persist/Source/FileTextSource.h"
#include "Zemlox/Scenes/GameSceneBus.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/UI/TipsManager.h"
#include "Zemlox/UI/UIManager.h"

#include <malloc.h>

namespace Velk::Zemlox::Soak {
namespace {

using namespace SampleGame;
using SampleCore::Wallet;
using Sys::SysConst;
using UI::UIManager;

Base::Task<> until(std::function<bool()> condition) {
    while (!condition()) {
        co_await Base::Delay(std::chrono::milliseconds(1));
    }
}

// The end is fixed at the call. At the time scale of 100 that `playForEver` sets, one game second
// takes about 10 ms.
Base::Task<> playFor(double gameSeconds) {
    return until([end = Host::Time::Scaled() + gameSeconds] { return Host::Time::HasReached(end); });
}

template <class Dialog>
Base::Task<std::shared_ptr<Dialog>> shown() {
    co_await until([] { return UIManager::IsShow(UIManager::Find<Dialog>()); });
    co_await playFor(1);
    co_return UIManager::Find<Dialog>();
}

Base::Task<> saveForEver() {
    PropsArchive saves(Base::New<FileTextSource>(ClientUtils::BuildPath("soak"), SysConst::SysDataKey()));
    // Goes on after the stored number, or from 1 if there is none. `std::stoi` stops at the space
    // behind the number: ledger 8 is "8 " and then 40,000 times "i".
    for (int number = std::stoi(saves.GetString("ledger").value_or("0")) + 1;; ++number) {
        saves.SetString("ledger", LedgerText(number));
        Wallet::SetCrystals(number);
        co_await until(DataPersistManager::IsCompleted);
        // Logged only after the wait for the writes, because the kill test expects both records to
        // hold at least the last number logged.
        Log::Info("Saved {0}", number);
    }
}

Base::Task<> playOneRound(int round) {
    const auto scene = Base::New<ValleyScene>();
    Scenes::GameSceneBus::Goto(scene);
    // Compares with this round's own object, so the scene of the round before, which has the same
    // type, does not count.
    co_await until([scene] { return Scenes::GameSceneBus::CurrentScene() == scene; });

    const auto hud = co_await shown<HudDialog>();
    hud->OnClick_Help(UIManager::Root());
    co_await playFor(1);
    UI::TipsManager::Close();
    hud->OnClick_Ranking();

    const auto ranking = co_await shown<RankingDialog>();
    ranking->OnClick_YouTab();
    ranking->OnClick_Reset();
    (co_await shown<ResetDialog>())->OnClick_Confirm();
    SysConst::SoundPlayer->Play("Chime");
    co_await Wallet::SetCrystals(round);
    ranking->OnClick_Close();
    co_await shown<HudDialog>();
}

Base::Task<> playForEver() {
    Host::Player::SetTargetFrameRate(1000);
    Host::Time::SetScale(100);
    for (int round = 1;; ++round) {
        co_await playOneRound(round);
        const auto heap = ::mallinfo2();
        // `uordblks` leaves out the large blocks that malloc maps separately; `hblkhd` adds them.
        Log::Info("Round over, live heap {0}", heap.uordblks + heap.hblkhd);
    }
}

} // namespace

/// Comes after the sample's scripts, enters the sample, and then does what the setting "Soak" says.
class ScriptEnter {
public:
    ScriptEnter() = delete;

    static void Enter() {
        // Read before the sample is entered, so it is the average over the start alone: 300 frames
        // in 10 s give 30.
        Log::Info("Frames a second {0}", static_cast<int>(Host::Time::FrameCount() / Host::Time::Real()));
        Base::Type::Find("Velk.Zemlox.SampleGame.ScriptEnter")->FindMethod("Enter")->Invoke({});

        Scenes::GameSceneBus::AddSceneStartCallback([] {
            if (const auto activity = Base::Settings::Get<std::string>("Soak", ""); activity == "save") {
                saveForEver();
            } else if (activity == "play") {
                playForEver();
            }
            return true;
        });
    }
};

DESCRIBE_TYPE(ScriptEnter) {
    type.Method(MEMBER(Enter));
}

} // namespace Velk::Zemlox::Soak
