/*
 * Holds the application's shared state and the accessors over its settings and stored values. The
 * build's keys are read together on first use, and `CheckSettings` forces that early, along with
 * checks of settings used elsewhere. The player's switches go through `Props`, which creates
 * itself, while the revenue total goes through `SysData`, which has to be opened first.
 * `Signature` combines the identity with the server key, so `UCID` must be set before it is
 * called.
 */
#include "Zemlox/Sys/SysConst.h"

#include "Base/Immortal.h"
#include "Base/Settings.h"
#include "Host/Device/Device.h"
#include "VelkEngine/Persist/PrefsTextSource.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/KeySettings.h"

#include <algorithm>

namespace Velk::Zemlox::Sys {
namespace {

// The name under which the total is stored: with another one, the total saved so far would no
// longer be found.
constexpr std::string_view RevenueKey = "FirebaseTaichiTotalRevenue";

std::string requiredText(std::string_view member) {
    std::string text = Base::Settings::Get<std::string>(member);
    if (text.empty()) {
        Base::Settings::Fail(member, "expected a text that is not empty");
    }
    return text;
}

struct BuildKeys {
    Base::Bytes SysData = KeySettings::HexKey("SysDataKey");
    std::string AssetBundle = requiredText("AssetBundleKey");
    std::string Server = requiredText("ServerKey");
    // Read without `requiredText`, so an empty text is accepted here.
    std::string PayServer = Base::Settings::Get<std::string>("PayServerKey");
    PacketKeys Packets = KeySettings::HexKeys("Keys");
};

// If a key is unusable, the constructor throws and the static stays unmade, so the next call reads
// the settings again.
BuildKeys& buildKeys() {
    static Base::Immortal<BuildKeys> instance;
    return *instance;
}

bool isOn(std::string_view key) {
    // A switch that was never stored counts as on, hence the test with `Has` before the value is
    // read.
    return !SysConst::Props()->Has(key) || SysConst::Props()->GetBool(key);
}

void switchAudio(std::string_view key, bool on, const std::shared_ptr<AudioManager>& player) {
    SysConst::Props()->SetBool(key, on);
    // The player may not exist yet. The choice is stored all the same, but a player made later is
    // not muted by this call.
    if (player) {
        player->SetMute(!on);
    }
}

PropsArchive& sysData() {
    if (!SysConst::SysData) {
        throw Base::StateError("The system data has not been opened yet");
    }
    return *SysConst::SysData;
}

} // namespace

Data::VerInfo SysConst::Ver;
std::string SysConst::ScriptVer;
int SysConst::ScriptBuildVer = 0;
std::shared_ptr<PropsArchive> SysConst::SysData;
std::string SysConst::UCID;
int SysConst::Runs = 0;
std::optional<Data::StaticInitInfo> SysConst::StaticInitInfo;
std::string SysConst::GameServerAddr;
std::optional<Data::InitInfo> SysConst::InitInfo;
std::shared_ptr<GameClient> SysConst::GameClient;
std::shared_ptr<HttpQueueClient> SysConst::PointClinet;
std::shared_ptr<NoticeClient> SysConst::NoticeClient;
bool SysConst::LocalRes = false;
bool SysConst::Guide = true;
Host::Ref<Host::Scenode> SysConst::CanvasGo;
Host::Ref<Host::Camera> SysConst::UICamera;
Host::Ref<Host::Scenode> SysConst::UISceneUILayer;
Host::Ref<Host::Scenode> SysConst::UIEffect0Layer;
Host::Ref<Host::Scenode> SysConst::UIDialogLayer;
Host::Ref<Host::Scenode> SysConst::UITipsLayer;
Host::Ref<Host::Scenode> SysConst::UILoadingLayer;
Host::Ref<Host::Scenode> SysConst::UIGuideLayer;
Host::Ref<Host::Scenode> SysConst::UITopLayer;
std::shared_ptr<AudioManager> SysConst::MusicPlayer;
std::shared_ptr<AudioManager> SysConst::SoundPlayer;

Base::Bytes& SysConst::SysDataKey() {
    return buildKeys().SysData;
}

std::string& SysConst::AssetBundleKey() {
    return buildKeys().AssetBundle;
}

// `Signature` reads the key through this reference each time, so a value assigned here counts from
// the next signature on.
std::string& SysConst::ServerKey() {
    return buildKeys().Server;
}

std::string& SysConst::PayServerKey() {
    return buildKeys().PayServer;
}

PacketKeys& SysConst::Keys() {
    return buildKeys().Packets;
}

void SysConst::CheckSettings() {
    using Base::Settings;
    // Called for its effect alone: building the keys reads each of them.
    buildKeys();

    // These are first needed much later: in the middle of a purchase is no time to find one missing.
    requiredText("CheckCode");
    const auto orderKeys = Settings::Get<std::vector<std::string>>("OrderKeys");
    // `any_of` is false for an empty list, so that case needs its own test.
    if (orderKeys.empty() || std::ranges::any_of(orderKeys, &std::string::empty)) {
        Settings::Fail("OrderKeys", "expected texts that are not empty");
    }
    // The value is dropped here; only the reading matters.
    Settings::Get("AllowCleartextScripts", false);
}

std::string SysConst::Signature(std::int64_t time) {
    // The parts are joined in this order with nothing between them: identity "ab", time 12 and key
    // "k" give the MD5 of "ab12k". The time has to be the one sent with the request.
    return DataUtils::ToMD5(Base::Format("{0}{1}{2}", UCID, time, ServerKey()));
}

std::shared_ptr<PropsArchive>& SysConst::Props() {
    static Base::Immortal<std::shared_ptr<PropsArchive>> props(Base::New<PropsArchive>(Base::New<PrefsTextSource>()));
    return *props;
}

// Looks the language up in a short table; one that is not listed gets "en". The codes are column
// names and not all standard ones: Japanese is "jp", Korean "kr".
std::string SysConst::Lang() {
    using enum Host::Language;
    static constexpr std::pair<Host::Language, const char*> codes[] = {
        {French, "fr"},   {German, "de"},  {Italian, "it"},
        {Japanese, "jp"}, {Korean, "kr"},  {Portuguese, "pt"},
        {Russian, "ru"},  {Spanish, "es"}, {ChineseTraditional, "fcn"},
    };
    for (const auto& [language, code] : codes) {
        if (language == Host::Device::SystemLanguage()) {
            return code;
        }
    }
    return "en";
}

bool SysConst::IsMusic() {
    return isOn("music");
}

void SysConst::SetIsMusic(bool value) {
    switchAudio("music", value, MusicPlayer);
}

bool SysConst::IsSound() {
    return isOn("sound");
}

void SysConst::SetIsSound(bool value) {
    switchAudio("sound", value, SoundPlayer);
}

bool SysConst::IsVibrate() {
    return isOn("vibrate");
}

// Only stores the choice; unlike music and sound, there is no player to switch.
void SysConst::SetIsVibrate(bool value) {
    Props()->SetBool("vibrate", value);
}

bool SysConst::IsNotification() {
    return isOn("notification");
}

void SysConst::SetIsNotification(bool value) {
    Props()->SetBool("notification", value);
}

double SysConst::FirebaseTaichiTotalRevenue() {
    return sysData().GetDouble(RevenueKey);
}

// Replaces the stored total. To add an amount, read the total first and pass the sum.
void SysConst::SetFirebaseTaichiTotalRevenue(double value) {
    sysData().SetDouble(RevenueKey, value);
}

} // namespace Velk::Zemlox::Sys
