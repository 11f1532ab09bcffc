#pragma once

#include "Base/Object.h"
#include "Base/Task.h"
#include "VelkLite/Logger/Log.h"

#include <deque>
#include <utility>

namespace Tech::Velk::Orvan::Net {

/// What the caller of a queued request gets when sending it throws.
enum class OnSendFailure { Rethrow, GiveEmptyResult };

/// Sends requests one at a time, in the order in which they were added. It is a member of the client that it serves,
/// and keeps that client alive until it has drained. Main thread only.
///
///     RequestQueue<Order, Receipt> orders_{*this, [this](Order order) { return post(std::move(order)); }};
///
/// A failure of `send` is logged and ends that request only.
template <class Request, class Result = void>
class RequestQueue {
public:
    using Send = std::function<Base::Task<Result>(Request request)>;

    RequestQueue(Base::Object& owner, Send send, OnSendFailure onFailure = OnSendFailure::GiveEmptyResult)
        : owner_(owner), send_(std::move(send)), onFailure_(onFailure) {}

    /// Done when the request has had its turn. An idle queue starts sending inside this call.
    Base::Task<Result> Add(Request request) {
        std::shared_ptr<Base::Object> owner = owner_.Owner();
        waiting_.push_back({std::move(request), {}});
        Base::Task<Result> task = waiting_.back().Source.GetTask();
        if (!isDraining_) {
            drain(std::move(owner));
        }
        return task;
    }

    /// Takes out the waiting requests for which `isUnwanted` holds, and completes them with an empty result.
    /// The request that is being sent no longer waits.
    template <std::predicate<const Request&> Predicate>
    void DropWaiting(Predicate isUnwanted) {
        // Taken out first: their callers go on inside `SetResult`, and may add or drop requests there.
        std::deque<Item> dropped;
        for (Item& item : std::exchange(waiting_, {})) {
            (isUnwanted(item.Content) ? dropped : waiting_).push_back(std::move(item));
        }
        for (const Item& item : dropped) {
            item.Source.SetResult({});
        }
    }

    void DropWaiting() {
        DropWaiting([](const Request&) { return true; });
    }

    std::size_t WaitingCount() const { return waiting_.size(); }

private:
    struct Item {
        Request Content;
        Base::TaskSource<Result> Source;
    };

    Base::Task<> drain([[maybe_unused]] std::shared_ptr<Base::Object> keptAlive) {
        isDraining_ = true;
        while (!waiting_.empty()) {
            Item item = std::move(waiting_.front());
            waiting_.pop_front();
            // Not `TryAwait`, because the caller may be owed the very exception.
            try {
                if constexpr (std::is_void_v<Result>) {
                    co_await send_(std::move(item.Content));
                    item.Source.SetResult();
                } else {
                    item.Source.SetResult(co_await send_(std::move(item.Content)));
                }
            } catch (...) {
                const Base::Error error = Base::Error::Current();
                Log::Error(error, "Execute queue request error, msg={0}", error.Message());
                if (onFailure_ == OnSendFailure::Rethrow) {
                    item.Source.SetException(std::current_exception());
                } else {
                    item.Source.SetResult({});
                }
            }
        }
        isDraining_ = false;
    }

    Base::Object& owner_;
    const Send send_;
    const OnSendFailure onFailure_;
    std::deque<Item> waiting_;
    bool isDraining_ = false;
};

} // namespace Tech::Velk::Orvan::Net
