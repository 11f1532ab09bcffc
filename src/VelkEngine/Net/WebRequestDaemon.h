#pragma once

#include "Host/Scene/AsyncOperation.h"
#include "VelkEngine/Frames/IOnFrame.h"

namespace Tech::Velk::Orvan::Net {

/// Tells a callback, in each frame in which it has risen, the progress of a request. It stops after telling 1.
class WebRequestDaemon : public Frames::IOnFrame {
public:
    /// Either may be null. A missing request counts as finished.
    WebRequestDaemon(std::shared_ptr<Host::AsyncOperation> request, std::function<void(float)> onProgress)
        : request_(std::move(request)), onProgress_(std::move(onProgress)) {}

    float OnFrame(float time) override;

private:
    const std::shared_ptr<Host::AsyncOperation> request_;
    const std::function<void(float)> onProgress_;
    float lastProgress_ = -1;
};

} // namespace Tech::Velk::Orvan::Net
