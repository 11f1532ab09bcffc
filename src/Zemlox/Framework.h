#pragma once

namespace Tech::Velk::Algo::String {}
namespace Tech::Velk::Data {}
namespace Tech::Velk::Logger {}
namespace Tech::Velk::I18n {}
namespace Tech::Velk::Msg {}
namespace Tech::Velk::Net {}
namespace Tech::Velk::Persist {}
namespace Tech::Velk::Persist::Source {}
namespace Tech::Velk::Sys {}
namespace Tech::Velk::Utils {}
namespace Tech::Velk::Orvan {}
namespace Tech::Velk::Orvan::Assets {}
namespace Tech::Velk::Orvan::Assets::Coms {}
namespace Tech::Velk::Orvan::Assets::Stores {}
namespace Tech::Velk::Orvan::Audio {}
namespace Tech::Velk::Orvan::Cmds {}
namespace Tech::Velk::Orvan::Core {}
namespace Tech::Velk::Orvan::Entity {}
namespace Tech::Velk::Orvan::Entity::StateMachine {}
namespace Tech::Velk::Orvan::Frames {}
namespace Tech::Velk::Orvan::I18n {}
namespace Tech::Velk::Orvan::InputEvent {}
namespace Tech::Velk::Orvan::Net {}
namespace Tech::Velk::Orvan::OGUI {}
namespace Tech::Velk::Orvan::OGUI::Coms {}
namespace Tech::Velk::Orvan::Logger {}
namespace Tech::Velk::Orvan::Persist {}
namespace Tech::Velk::Orvan::Persist::SaveObjs {}
namespace Tech::Velk::Orvan::Res {}
namespace Tech::Velk::Orvan::Threads {}
namespace Tech::Velk::Orvan::Utils {}
namespace Tech::Velk::Orvan::Plugins {}
namespace Tech::Velk::AppLovin {}
namespace Tech::Velk::SDK::Orvan {}
namespace Tech::Velk::SDK::Orvan::Data {}
namespace VelkSdk {}
namespace VelkSdk::Plugins::NativeZip {}

// Inside the application's namespace, and so inside every script's (`Velk::Zemlox::<Script>`), the framework's classes
// go by their short names: `Log`, `MsgBus`, `SaveObjsArchive`, `VelkSDK`, `PluginAdjust`. Each still comes from its own
// header. The application's own namespaces (`UI`, `Sys`, `Scenes`, `Data`, `Utils`) are reached from there as they
// are. Outside it, `using namespace Velk::Zemlox;` would set `Data` and `Utils` beside the framework's namespaces of
// those names, and make them ambiguous: write a script inside its own namespace.
namespace Velk::Zemlox {

using namespace Tech::Velk::Algo::String;
using namespace Tech::Velk::Data;
using namespace Tech::Velk::Logger;
using namespace Tech::Velk::I18n;
using namespace Tech::Velk::Msg;
using namespace Tech::Velk::Net;
using namespace Tech::Velk::Persist;
using namespace Tech::Velk::Persist::Source;
using namespace Tech::Velk::Sys;
using namespace Tech::Velk::Utils;
using namespace Tech::Velk::Orvan;
using namespace Tech::Velk::Orvan::Assets;
using namespace Tech::Velk::Orvan::Assets::Coms;
using namespace Tech::Velk::Orvan::Assets::Stores;
using namespace Tech::Velk::Orvan::Audio;
using namespace Tech::Velk::Orvan::Cmds;
using namespace Tech::Velk::Orvan::Core;
using namespace Tech::Velk::Orvan::Entity;
using namespace Tech::Velk::Orvan::Entity::StateMachine;
using namespace Tech::Velk::Orvan::Frames;
using namespace Tech::Velk::Orvan::I18n;
using namespace Tech::Velk::Orvan::InputEvent;
using namespace Tech::Velk::Orvan::Net;
using namespace Tech::Velk::Orvan::OGUI;
using namespace Tech::Velk::Orvan::OGUI::Coms;
using namespace Tech::Velk::Orvan::Logger;
using namespace Tech::Velk::Orvan::Persist;
using namespace Tech::Velk::Orvan::Persist::SaveObjs;
using namespace Tech::Velk::Orvan::Res;
using namespace Tech::Velk::Orvan::Threads;
using namespace Tech::Velk::Orvan::Utils;
using namespace Tech::Velk::Orvan::Plugins;
using namespace Tech::Velk::AppLovin;
using namespace Tech::Velk::SDK::Orvan;
using namespace Tech::Velk::SDK::Orvan::Data;
using namespace VelkSdk;
using namespace VelkSdk::Plugins::NativeZip;

// Both `Tech::Velk::Orvan` and `VelkSdk` hold a namespace `Plugins`; in a script, `Plugins::PluginAdjust` means the
// plug-ins' own.
namespace Plugins = Tech::Velk::Orvan::Plugins;

} // namespace Velk::Zemlox
