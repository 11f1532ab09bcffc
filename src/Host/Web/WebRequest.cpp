#include "Host/Web/WebRequest.h"

#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Turns.h"
#include "Host/Web/TransferThread.h"
#include "Host/Web/Url.h"

#include <map>

namespace Host {
namespace {

/// The requests for one server. A request keeps its turn until the main thread has taken its body, so a busy main
/// thread slows the downloads instead of letting their bodies pile up.
Base::Turns& laneOf(const std::string& address) {
    static Base::Immortal<std::map<std::string, Base::Turns>> lanes;
    const Url url = Url::Parse(address).value_or(Url{});
    return lanes->try_emplace(url.HostName + ":" + url.Port, MaxRequestsPerHost).first->second;
}

Base::Task<WebResponse> exchange(WebQuery query, std::atomic<float>* progress) {
    Base::Turns& lane = laneOf(query.Url);
    const Base::Duration queuedAt = Base::Clock::Now();
    if (!co_await lane.Take(query.Timeout)) {
        co_return {.Result = WebResult::ConnectionError, .Error = "Timed out behind other requests"};
    }
    if (query.Timeout > Base::Duration::zero()) {
        query.Timeout = std::max(Base::Duration(1), query.Timeout - (Base::Clock::Now() - queuedAt));
    }
    WebResponse response = co_await Detail::RunOnTransferThread(std::move(query), *progress);
    lane.Pass();
    co_return response;
}

// Not through curl, which would read the whole file on the transfer thread and hold up every download meanwhile.
WebResponse readFile(const std::string& path, std::uint64_t maxBytes) {
    std::error_code unknown;
    if (const std::uintmax_t size = std::filesystem::file_size(path, unknown);
        maxBytes > 0 && !unknown && size > maxBytes) {
        return {.Result = WebResult::DataProcessingError, .Code = 200, .Error = BodyTooLong(maxBytes)};
    }
    Base::Bytes data;
    if (const auto error = Base::Try([&] { data = Base::ReadAllBytes(path); })) {
        return {.Result = WebResult::ProtocolError, .Code = 404, .Error = error->Message()};
    }
    return {.Result = WebResult::Success, .Code = 200, .Data = std::move(data)};
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Send(WebQuery query) {
    auto request = Base::New<WebRequest>();
    request->run(std::move(query));
    return request;
}

float WebRequest::Progress() const {
    return IsDone() ? 1.0F : progress_.load();
}

WebResponse WebRequest::TakeResponse() {
    return std::exchange(response_, {});
}

Base::Task<> WebRequest::run(WebQuery query) {
    if (auto path = Url::FilePath(query.Url)) {
        response_ = co_await Base::RunOnWorker(
            [path = *std::move(path), maxBytes = query.MaxBodyBytes] { return readFile(path, maxBytes); });
    } else {
        response_ = co_await exchange(std::move(query), &progress_);
    }
    Complete();
}

} // namespace Host
