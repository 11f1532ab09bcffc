#pragma once

#include "VelkLite/Logger/ILogAppender.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Sys {

/// Posts errors to the game server: each message and location once, at most 100 in a run, and about one every 2 s.
///
/// Reports never hold up the game's own requests to that server, which share its `Host::MaxRequestsPerHost` places:
/// at most `MaxUnderWay` reports are under way at once, and each attempt of one ends after `AttemptSeconds`. Errors
/// wait meanwhile, as many as ever wait.
class ErrorUploader {
public:
    ErrorUploader() = delete;

    static constexpr int MaxUnderWay = 2;
    static constexpr int AttemptSeconds = 15;

    /// Queues an error. `exception` may be null; `stack` is where the error was noticed. Any thread.
    static void Send(std::string_view msg, std::string_view location, const Base::Error* exception,
                     Base::CallStack stack = Base::CallStack::Capture());

    /// Posts one report now, unless no server is known yet, the error is about the upload itself, or `MaxUnderWay`
    /// reports are under way already. `pass` is the error's time in seconds since the start. Main thread only.
    static void SendErrorToServer(std::string_view message, std::optional<std::string_view> location = {},
                                  const Base::Error* exception = nullptr, float pass = 0,
                                  const Base::CallStack* stack = nullptr);
};

/// Hands the log's errors to `ErrorUploader`.
class ErrorUploaderAppender : public ILogAppender {
public:
    void Record(VelkLogType type, std::string_view msg, std::string_view location, const Base::Error* ex) override;
};

} // namespace Velk::Zemlox::Sys
