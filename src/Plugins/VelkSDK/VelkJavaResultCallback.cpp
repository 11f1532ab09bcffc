/*
 * Passes a result from Java on to one of two C++ functions. Java may call on any thread, so both
 * methods only queue a main-thread call, which logs the outcome and then runs the matching
 * function if there is one.
 */
#include "Plugins/VelkSDK/VelkJavaResultCallback.h"

#include "Base/Describe.h"
#include "VelkEngine/Threads/MainThreadCallback.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::SDK::Orvan {

using Velk::Orvan::Threads::MainThreadCallback;

DESCRIBE_TYPE(VelkJavaResultCallback) {
    type.Method(MEMBER(onOk)).Method(MEMBER(onError));
}

VelkJavaResultCallback::VelkJavaResultCallback(std::function<void(const std::string&)> onOk, ErrorCallback onError)
    : JavaProxy("velk.sdk.lib.callback.IVelkSdkResultCallback"), onOk_(std::move(onOk)), onError_(std::move(onError)) {}

void VelkJavaResultCallback::onOk(const std::string& result) {
    // The captured pointer keeps this object, and with it `onOk_`, alive until the queued call has
    // run, even if Java drops the proxy first.
    MainThreadCallback::Add([self = Base::Shared(this), result] {
        Log::Info("VelkSdkResultCallback.onOk(), result={0}", result);
        if (self->onOk_) {
            self->onOk_(result);
        }
    });
}

void VelkJavaResultCallback::onError(int code, const std::string& msg) {
    MainThreadCallback::Add([self = Base::Shared(this), code, msg] {
        Log::Info("VelkSdkResultCallback.onError(), code={0}, msg={1}", code, msg);
        if (self->onError_) {
            self->onError_(code, msg);
        }
    });
}

} // namespace Tech::Velk::SDK::Orvan
