/*
 * Runs a request as a coroutine: run() reads a file on a worker, or sends a web query through
 * exchange(), which waits for a turn in its server's lane before it uses the transfer thread. Both
 * paths fill `body_` from another thread and return a response without `Data`. The two are joined
 * only when a caller takes the response, which IsDone() guards.
 */
#include "Host/Web/WebRequest.h"

#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Turns.h"
#include "Host/Web/TransferThread.h"
#include "Host/Web/Url.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>

namespace Host {
namespace {

/// The requests for one server. A request keeps its turn until the main thread has taken its body, so a busy main
/// thread slows the downloads instead of letting their bodies pile up.
Base::Turns& laneOf(const std::string& address) {
    // Lanes are never erased, and a map's nodes stay where they are, so the reference holds while
    // a coroutine waits on it.
    static Base::Immortal<std::map<std::string, Base::Turns>> lanes;
    const Url url = Url::Parse(address).value_or(Url{});
    return lanes->try_emplace(url.HostName + ":" + url.Port, MaxRequestsPerHost).first->second;
}

Base::Task<WebResponse> exchange(WebQuery query, std::atomic<float>* progress, Detail::Body* body) {
    Base::Turns& lane = laneOf(query.Url);
    const Base::Duration queuedAt = Base::Clock::Now();
    if (!co_await lane.Take(query.Timeout)) {
        co_return {.Result = WebResult::ConnectionError, .Error = "Timed out behind other requests"};
    }
    if (query.Timeout > Base::Duration::zero()) {
        // The wait counts against the timeout: of 10 seconds, 4 spent in the lane leave 6. At
        // least one tick remains, because zero would mean no limit at all.
        query.Timeout = std::max(Base::Duration(1), query.Timeout - (Base::Clock::Now() - queuedAt));
    }
    WebResponse response = co_await Detail::RunOnTransferThread(std::move(query), *progress, *body);
    lane.Pass();
    co_return response;
}

// Not through curl, which would read the whole file on the transfer thread and hold up every download meanwhile.
WebResponse readFile(const std::filesystem::path& path, std::uint64_t maxBytes, Detail::Body& body) {
    const auto error = Base::Try([&] {
        const Base::FileDescriptor file = Base::OpenRegularFile(path);
        std::array<std::uint8_t, 64 << 10> piece;
        ssize_t count = 0;
        // The limit is tested before each read, so the body exceeds it by at most one piece. A
        // body of exactly `maxBytes` is read once more, to learn whether the file goes on.
        while ((maxBytes == 0 || body.Size() <= maxBytes) &&
               (count = ::read(file.Number(), piece.data(), piece.size())) != 0) {
            if (count > 0) {
                body.Append(std::span(piece).first(static_cast<std::size_t>(count)));
            } else if (errno != EINTR) {
                // Leaves `count` negative for the test below the loop. An interrupted read goes
                // round again instead, since the body has not grown.
                break;
            }
        }
        if (count < 0) {
            throw Base::IOError::FromErrno(Base::Format("Cannot read {0}", path));
        }
    });
    if (error) {
        return {.Result = WebResult::ProtocolError, .Code = 404, .Error = error->Message()};
    }
    if (maxBytes > 0 && body.Size() > maxBytes) {
        // The pieces read so far stay in `body`; run() drops them, as it does for every failure.
        return {.Result = WebResult::DataProcessingError, .Code = 200, .Error = BodyTooLong(maxBytes)};
    }
    return {.Result = WebResult::Success, .Code = 200};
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

// Until then the transfer thread may be writing the body.
WebResponse WebRequest::TakeResponse() {
    if (!IsDone()) {
        return {};
    }
    // Leaves a default response behind, so a second call returns `InProgress` and no body,
    // although the request is done.
    WebResponse response = std::exchange(response_, {});
    response.Data = std::exchange(body_, {}).TakeBytes();
    return response;
}

WebResponse WebRequest::TakeResponse(std::string& text) {
    if (!IsDone()) {
        text.clear();
        return {};
    }
    text = std::exchange(body_, {}).TakeText();
    return std::exchange(response_, {});
}

Base::Task<> WebRequest::run(WebQuery query) {
    if (auto path = Url::FilePath(query.Url)) {
        response_ = co_await Base::RunOnWorker(
            [this, path = *std::move(path), maxBytes = query.MaxBodyBytes] { return readFile(path, maxBytes, body_); });
    } else {
        response_ = co_await exchange(std::move(query), &progress_, &body_);
    }
    if (response_.Result != WebResult::Success) {
        // A failure may come after part of the body was stored. Dropping it makes BodySize() 0 and
        // keeps a broken body from being taken.
        body_ = {};
    }
    // Comes last, when `response_` and `body_` are final and no other thread writes them.
    Complete();
}

} // namespace Host
