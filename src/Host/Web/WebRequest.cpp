#include "Host/Web/WebRequest.h"

#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Host/Web/TransferThread.h"
#include "Host/Web/Url.h"

#include <deque>
#include <map>

namespace Host {
namespace {

/// The requests for one server. A request keeps its turn until the main thread has taken its body, so a busy main
/// thread slows the downloads instead of letting their bodies pile up.
class Lane {
public:
    /// False if `timeout` passed before the turn came.
    Base::Task<bool> Enter(Base::Duration timeout) {
        const Base::TaskSource<bool> turn;
        Base::Task<bool> task = turn.GetTask();
        if (running_ < WebRequest::MaxPerHost) {
            ++running_;
            turn.SetResult(true);
        } else {
            waiting_.push_back(turn);
            if (timeout > Base::Duration::zero()) {
                Base::MainLoop::PostAfter(timeout, [turn] { turn.SetResult(false); });
            }
        }
        return task;
    }

    void Leave() {
        while (!waiting_.empty()) {
            const Base::TaskSource<bool> next = std::move(waiting_.front());
            waiting_.pop_front();
            if (!next.IsCompleted()) {
                next.SetResult(true);
                return;
            }
        }
        --running_;
    }

private:
    int running_ = 0;
    std::deque<Base::TaskSource<bool>> waiting_;
};

Lane& laneOf(const std::string& address) {
    static Base::Immortal<std::map<std::string, Lane>> lanes;
    const Url url = Url::Parse(address).value_or(Url{});
    return (*lanes)[url.HostName + ":" + url.Port];
}

Base::Task<WebResponse> exchange(WebQuery query, std::atomic<float>* progress) {
    Lane& lane = laneOf(query.Url);
    const Base::Duration queuedAt = Base::Clock::Now();
    if (!co_await lane.Enter(query.Timeout)) {
        co_return {.Result = WebResult::ConnectionError, .Error = "Timed out behind other requests"};
    }
    if (query.Timeout > Base::Duration::zero()) {
        query.Timeout = std::max(Base::Duration(1), query.Timeout - (Base::Clock::Now() - queuedAt));
    }
    WebResponse response = co_await Detail::RunOnTransferThread(std::move(query), *progress);
    lane.Leave();
    co_return response;
}

// Not through curl, which would read the whole file on the transfer thread and hold up every download meanwhile.
WebResponse readFile(const std::string& path) {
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
        response_ = co_await Base::RunOnWorker([path = *std::move(path)] { return readFile(path); });
    } else {
        response_ = co_await exchange(std::move(query), &progress_);
    }
    Complete();
}

} // namespace Host
