/*
 * Turns logged errors into JSON reports and posts them to the game server. The log appender calls
 * `Send`, which copies the error into a record and passes it to the main thread, where `accept`
 * drops repeats and queues the rest. `uploadStep`, driven by the frame bus, takes one record at a
 * time to `SendErrorToServer`, which builds the report and starts `post`. They share one `State`,
 * which has no lock and so belongs to the main thread.
 */
#include "Zemlox/Sys/ErrorUploader.h"

#include "Base/Immortal.h"
#include "Host/Device/Device.h"
#include "Host/Scene/Time.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkEngine/Frames/OnFrameProxy.h"
#include "VelkEngine/Threads/MainThreadCallback.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Logger/LoggerUtils.h"
#include "VelkLite/Sys/DeferAction.h"
#include "Zemlox/Sys/NamedValues.h"
#include "Zemlox/Sys/SysConst.h"

#include <deque>
#include <unordered_set>

namespace Velk::Zemlox::Sys {
namespace {

constexpr std::size_t MaxWaiting = 10;
constexpr float StepDelay = 2;
constexpr int UploadAttempts = 10;

struct LogRecord {
    std::string Msg;
    std::string Location;
    std::optional<Base::Error> Exception;
    Base::CallStack Stack;
    float Pass = 0;
};

float uploadStep();

struct State {
    int ReportsLeft = 100;
    std::deque<LogRecord> Records;
    std::unordered_set<std::string> History;
    std::shared_ptr<OnFrameProxy> Proxy = Base::New<OnFrameProxy>(uploadStep, "ErrorUploader");
    /// Reports posted and not yet ended.
    int UnderWay = 0;
    /// The members that stay the same for the run, once start-up has come far enough to know them.
    UrlParms Sender;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

void accept(LogRecord record) {
    State& uploader = state();
    // `History` also keeps the keys of records that are dropped later, so such an error is not
    // queued again. `ReportsLeft` is tested first, which stops `History` from growing once the
    // budget is spent.
    if (uploader.ReportsLeft <= 0 || !uploader.History.insert(record.Msg + "@" + record.Location).second) {
        return;
    }
    // In a storm of errors, the latest say most about the present.
    if (uploader.Records.size() > MaxWaiting) {
        // The test comes before the push, so up to 11 records can wait; the next one clears them
        // and waits alone.
        uploader.Records.clear();
    }
    uploader.Records.push_back(std::move(record));
    FrameBus::Add(uploader.Proxy);
}

float uploadStep() {
    State& uploader = state();
    if (uploader.Records.empty() || uploader.ReportsLeft <= 0) {
        uploader.Records.clear();
        return -1;
    }
    // Left in the queue, the record is tried again at the next step. `SendErrorToServer` would
    // drop it, and the budget would be charged all the same.
    if (uploader.UnderWay >= ErrorUploader::MaxUnderWay) {
        return StepDelay;
    }
    // Moved out before sending, so that an error logged on the way, which may reach `accept` and
    // clear the queue, cannot destroy the record in use.
    const LogRecord record = std::move(uploader.Records.front());
    uploader.Records.pop_front();
    --uploader.ReportsLeft;
    ErrorUploader::SendErrorToServer(record.Msg, record.Location, record.Exception ? &*record.Exception : nullptr,
                                     record.Pass, &record.Stack);
    return StepDelay;
}

UrlParms sender() {
    if (!state().Sender.IsEmpty()) {
        return state().Sender;
    }
    const Host::DeviceInfo& device = Host::Device::Info();
    UrlParms members{
        {"ucid", SysConst::UCID},
        {"runs", SysConst::Runs},
        {"gameId", SysConst::Ver.GameID},
        {"gameVer", SysConst::Ver.Version},
        {"buildVer", SysConst::Ver.BuildVersion},
        {"lang", Host::Device::SystemLanguage()},
        {"device", Base::Format("{0},{1},{2}", device.Type, device.Model, device.Name)},
    };
    // Kept only when both are known, since an early report would otherwise fix an empty identity
    // for the whole run.
    if (!SysConst::UCID.empty() && SysConst::Runs != 0) {
        state().Sender = members;
    }
    return members;
}

/// Reporting a failed report would feed on itself.
bool isAboutUploading(std::string_view message, std::string_view location, const Base::Error* exception) {
    const auto namesUploader = [](std::string_view text) { return text.find("ErrorUploader") != text.npos; };
    // An empty `GameServerAddr` would be found in every message; `SendErrorToServer` rules that
    // out before it asks.
    return message.find(SysConst::GameServerAddr) != message.npos || namesUploader(location) ||
           (exception && namesUploader(exception->Stack().ToString()));
}

// Takes its strings by value because the coroutine can outlive the caller's. With 10 attempts of
// 15 s, one report can hold its place for 150 s, besides any pause between attempts.
Base::Task<> post(std::string url, std::string report) {
    ++state().UnderWay;
    const DeferAction ended(nullptr, [] { --state().UnderWay; });
    co_await WebUtils::Post(std::move(url), {}, std::move(report), nullptr, UploadAttempts,
                            ErrorUploader::AttemptSeconds);
}

} // namespace

void ErrorUploader::Send(std::string_view msg, std::string_view location, const Base::Error* exception,
                         Base::CallStack stack) {
    if (msg.empty()) {
        return;
    }
    // The record owns copies, as it can outlive the caller's views and exception. The time is
    // taken now, so it tells when the error was noticed and not when it was sent.
    LogRecord record{std::string(msg), std::string(location), exception ? std::optional(*exception) : std::nullopt,
                     std::move(stack), static_cast<float>(Host::Time::Real())};
    if (Base::MainLoop::IsMainThread()) {
        accept(std::move(record));
    } else {
        MainThreadCallback::Add([record = std::move(record)] { accept(record); });
    }
}

void ErrorUploader::SendErrorToServer(std::string_view message, std::optional<std::string_view> location,
                                      const Base::Error* exception, float pass, const Base::CallStack* stack) {
    if (SysConst::GameServerAddr.empty() || isAboutUploading(message, location.value_or(""), exception)) {
        return;
    }
    if (state().UnderWay >= MaxUnderWay) {
        // Logged as debug, since an error would come back through the appender.
        Log::Debug("Not reporting an error while {0} reports are under way: {1}", MaxUnderWay, message);
        return;
    }
    UrlParms report = sender();
    report.Set("scriptVer", SysConst::ScriptVer);
    report.Set("scriptBuildVer", SysConst::ScriptBuildVer);
    report.Set("pass", pass);
    report.Set("message", message);
    report.Set("location", location);
    report.Set("detail", LoggerUtils::FormatLog(VelkLogType::Error, message, exception, false, location, stack));
    post(SysConst::GameServerAddr + "log/error", ObjectText(report));
}

void ErrorUploaderAppender::Record(VelkLogType type, std::string_view msg, std::string_view location,
                                   const Base::Error* ex) {
    if (type == VelkLogType::Error) {
        ErrorUploader::Send(msg, location, ex, Base::CallStack::Capture(1));
    }
}

} // namespace Velk::Zemlox::Sys
