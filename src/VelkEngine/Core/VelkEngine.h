#pragma once

#include "Base/Event.h"
#include "Host/Scene/Routine.h"
#include "Host/Scene/Scenode.h"
#include "VelkEngine/Core/AsyncOperationWrapper.h"
#include "VelkEngine/Core/Namespaces.h"

#include <functional>

namespace Tech::Velk::Orvan::Core {

/// Starts the framework and drives it. Each frame runs the next-frame actions, and then the pre-frame, frame and
/// post-frame beats. Main thread only; other threads go through `MainThreadCallback`.
class VelkEngine {
public:
    VelkEngine() = delete;

    static constexpr const char* ENGINE_OBJ_NAME = "[VelkEngine]";

    /// Sent on `MsgBus` on resume and on pause. The float "time" is the seconds since the change before.
    static constexpr const char* MSG_Active = "Active@VelkEngine";
    static constexpr const char* MSG_Inactive = "Inactive@VelkEngine";
    /// Sent once, on quit, without a message object.
    static constexpr const char* MSG_ExitGame = "ExitGame@VelkEngine";

    // Subscribers run in the order of subscription and guard their own work: a failure that escapes one ends the
    // frame's beats. The lists may be used before `main` and after it.
    static constinit Base::Event<> BEAT_BY_FIXED_FRAME;
    static constinit Base::Event<> BEAT_BY_PRE_FRAME;
    static constinit Base::Event<> BEAT_BY_FRAME;
    static constinit Base::Event<> BEAT_BY_POST_FRAME;

    /// Installs the device's log sink, starts the plug-ins and begins to beat. A second call is logged as an error.
    /// From then on a failure that nothing awaits or catches, such as that of a task nobody awaits or of a UI handler,
    /// is logged as an error with its stack, like that of any guarded callback.
    static void Start(bool isDevelop = true);

    /// Deactivates `VelkObj`: no beat, next-frame action or routine runs until it is activated again.
    static void Stop();

    /// The scene object that `Start` made.
    static Host::Ref<Host::Scenode> VelkObj();

    /// Calls `fun` at the start of the next frame; when called from such an action, still in this frame.
    static void NextFrameInvoke(std::function<void()> fun);

    // Before `Start`, each of the next four logs an error and does nothing; its handle is then 0.

    /// Calls `fun` after `time` seconds of scaled game time.
    static void DelayInvoke(float time, std::function<void()> fun);

    /// Steps `routine` at once, and again after each wait that it asks for.
    static Host::RoutineHandle StartRoutine(std::shared_ptr<Host::IRoutine> routine);
    static void StopRoutine(Host::RoutineHandle routine);

    /// Tells `handle` the progress now and 1 at the end, and then calls `callback`. Either may be null.
    template <std::derived_from<Host::AsyncOperation> T>
    static Host::RoutineHandle StartAsyncOperation(std::shared_ptr<T> ao,
                                                   typename AsyncOperationWrapper<T>::Callback callback,
                                                   std::function<void(float)> handle = nullptr) {
        return StartRoutine(Base::New<AsyncOperationWrapper<T>>(std::move(ao), std::move(callback), std::move(handle)));
    }

    /// False while the application is paused.
    static bool IsActive();
    /// Whether `MSG_ExitGame` has been sent.
    static bool IsExitGame();
    static bool Develop();
    /// The system's number of the main thread; 0 before `Start`.
    static int MainThreadID();

    // The platform, after the host's profile.
    static bool IsAndroid();
    static bool IsIOS();
    static bool IsMobile();
    static bool InEditor();
    static bool IsWin() { return false; }
    static bool IsMac() { return false; }
    static bool IsPlaying() { return true; }

    // The host's notifications, passed on by `VelkEngineCom`.
    static void _onFrame();
    static void _onFixedFrame();
    static void _onActive(bool value);
    static void _onExitGame();

private:
    friend class VelkEngineCom;

    static void recordMainThread();
};

} // namespace Tech::Velk::Orvan::Core
