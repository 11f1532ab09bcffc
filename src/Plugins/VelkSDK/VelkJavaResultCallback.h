#pragma once

#include "Host/Java/Java.h"
#include "Plugins/VelkSDK/IVelkNative.h"

namespace Tech::Velk::SDK::Orvan {

/// A result callback for the scripts' own Java calls. Either function may be null; both run on the main thread.
///
///     javaClass->CallStatic("share", text, Base::New<VelkJavaResultCallback>(onShared, onFailed));
class VelkJavaResultCallback : public Host::JavaProxy {
public:
    VelkJavaResultCallback(std::function<void(const std::string& result)> onOk, ErrorCallback onError);

    // Called by Java, on any thread.
    void onOk(const std::string& result);
    void onError(int code, const std::string& msg);

private:
    const std::function<void(const std::string&)> onOk_;
    const ErrorCallback onError_;
};

} // namespace Tech::Velk::SDK::Orvan
