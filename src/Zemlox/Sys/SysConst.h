#pragma once

#include "Host/Render/Camera.h"
#include "Host/Scene/Scenode.h"
#include "VelkEngine/Audio/AudioManager.h"
#include "VelkLite/Net/GameDataPacket.h"
#include "VelkLite/Persist/PropsArchive.h"
#include "Zemlox/Data/InitInfo.h"
#include "Zemlox/Data/VerInfo.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Sys {

class GameClient;
class HttpQueueClient;
class NoticeClient;

/// The application's constants and global state. Start-up fills it in, and all of it is set by the time the scripts
/// are entered; they may read and write it. Main thread only.
class SysConst {
public:
    SysConst() = delete;

    static constexpr const char* STR_ARCHIVE = "archive";
    static constexpr const char* GAME_VER = "1.0.96";
    static constexpr int GAME_BUILD_VER = 96;

    // Keys of the start-up texts.
    static constexpr const char* INIT_ERROR = "init_error";
    static constexpr const char* INIT_INTERNET_ERROR = "init_internet_error";
    static constexpr const char* INIT_STORE_ERROR = "init_store_error";
    static constexpr const char* INIT_RES_ERROR = "init_res_error";
    static constexpr const char* INIT_GAME_ENGINE = "init_game_engine";
    static constexpr const char* INIT_LOAD_DATA = "init_load_data";
    static constexpr const char* INIT_LOAD_RES = "init_load_res";
    static constexpr const char* INIT_START_GAME = "init_start_game";
    static constexpr const char* INIT_LOGIN_ERROR = "init_login_error";

    // The codes on the error panel.
    static constexpr int ERR_SYS_DATA = 1001;
    static constexpr int ERR_INTERNET = 1002;
    static constexpr int ERR_STATIC_INFO = 1003;
    static constexpr int ERR_TIMESTAMP = 1004;
    static constexpr int ERR_RESOURCE = 1005;
    static constexpr int ERR_SCRIPT = 1006;
    static constexpr int ERR_INIT_REQUEST = 1007;
    static constexpr int ERR_RES_LIST = 1008;
    static constexpr int ERR_RES_ASSETS = 1009;

    // Like all process-wide state, the fields are not destroyed at exit.

    [[clang::no_destroy]] static Data::VerInfo Ver;
    /// Set by the scripts, for error reports.
    [[clang::no_destroy]] static std::string ScriptVer;
    static int ScriptBuildVer;

    /// Over the system-data folder.
    [[clang::no_destroy]] static std::shared_ptr<PropsArchive> SysData;
    /// The device's identity: 32 hexadecimal digits.
    [[clang::no_destroy]] static std::string UCID;
    /// The number of starts on this device, this one included.
    static int Runs;

    [[clang::no_destroy]] static std::optional<Data::StaticInitInfo> StaticInitInfo;
    /// The base address of the first server that answered.
    [[clang::no_destroy]] static std::string GameServerAddr;
    [[clang::no_destroy]] static std::optional<Data::InitInfo> InitInfo;
    [[clang::no_destroy]] static std::shared_ptr<Sys::GameClient> GameClient;
    [[clang::no_destroy]] static std::shared_ptr<HttpQueueClient> PointClinet;
    /// A place for the scripts' notice client. Start-up makes none.
    [[clang::no_destroy]] static std::shared_ptr<Sys::NoticeClient> NoticeClient;

    // In the editor, these two come from the start-up object.
    static bool LocalRes;
    static bool Guide;

    [[clang::no_destroy]] static Host::Ref<Host::Scenode> CanvasGo;
    [[clang::no_destroy]] static Host::Ref<Host::Camera> UICamera;

    // The layers under the canvas, the lowest first.
    [[clang::no_destroy]] static Host::Ref<Host::Scenode> UISceneUILayer;
    [[clang::no_destroy]] static Host::Ref<Host::Scenode> UIEffect0Layer;
    [[clang::no_destroy]] static Host::Ref<Host::Scenode> UIDialogLayer;
    [[clang::no_destroy]] static Host::Ref<Host::Scenode> UITipsLayer;
    [[clang::no_destroy]] static Host::Ref<Host::Scenode> UILoadingLayer;
    [[clang::no_destroy]] static Host::Ref<Host::Scenode> UIGuideLayer;
    [[clang::no_destroy]] static Host::Ref<Host::Scenode> UITopLayer;

    [[clang::no_destroy]] static std::shared_ptr<AudioManager> MusicPlayer;
    [[clang::no_destroy]] static std::shared_ptr<AudioManager> SoundPlayer;

    // The keys of the build, read from `Base::Settings` at the first use of any of them.

    /// Scrambles the system data and the downloaded packages.
    static Base::Bytes& SysDataKey();
    static std::string& AssetBundleKey();
    static std::string& ServerKey();
    static std::string& PayServerKey();
    static PacketKeys& Keys();

    /// Throws `Base::FormatError`, naming the member, unless every setting that the client needs is there and usable.
    static void CheckSettings();

    /// What the game server takes as proof of a request made at `time`: the MD5 of `UCID`, the time and `ServerKey`.
    static std::string Signature(std::int64_t time);

    /// The player's settings, in the stored preferences.
    static std::shared_ptr<PropsArchive>& Props();

    /// The code of the device's language, as the text tables name their columns: "en", "jp", "fcn".
    static std::string Lang();

    // Stored in `Props`, and true until set. The first two also mute their audio players.
    static bool IsMusic();
    static void SetIsMusic(bool value);
    static bool IsSound();
    static void SetIsSound(bool value);
    static bool IsVibrate();
    static void SetIsVibrate(bool value);
    static bool IsNotification();
    static void SetIsNotification(bool value);

    /// Stored in `SysData`. Both throw `Base::StateError` before that exists.
    static double FirebaseTaichiTotalRevenue();
    static void SetFirebaseTaichiTotalRevenue(double value);
};

} // namespace Velk::Zemlox::Sys
