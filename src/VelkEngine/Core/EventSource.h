#pragma once

#include "Base/Delegate.h"
#include "Base/Object.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Tech::Velk::Orvan::Core {

class IEventSource : public virtual Base::Object {
public:
    virtual bool Active() const = 0;
    virtual void Clear() = 0;
};

/// The listener list of an `EventSource`. Changes asked for during a send wait until the outermost send has ended.
/// Main thread only.
template <class Handler>
class EventSourceBase {
public:
    EventSourceBase() = default;
    EventSourceBase(const EventSourceBase&) = delete;
    EventSourceBase& operator=(const EventSourceBase&) = delete;

    /// Whether there is a listener.
    bool Active() const { return !list_->Handlers.empty(); }

    /// Ignores a null handler, and one that equals a listener.
    void AddListener(Handler handler) { list_->Request({std::move(handler), true}); }
    void RemoveListener(Handler handler) { list_->Request({std::move(handler), false}); }

    /// During a send, this also drops every other change that the send asks for, before or after.
    void Clear() {
        list_->IsClear = true;
        list_->CheckQueue();
    }

protected:
    template <class Call>
    void forEachHandler(Call call) {
        // Held, because a handler may destroy the source.
        const auto list = list_;
        ++list->SendDepth;
        for (const Handler& handler : list->Handlers) {
            if (const auto error = Base::Try([&] { call(handler); })) {
                Log::Error(*error, "Send Event Error");
            }
        }
        --list->SendDepth;
        list->CheckQueue();
    }

private:
    struct EventQueueItem {
        Handler Listener;
        bool IsAdd;
    };

    struct List {
        void Request(EventQueueItem change) {
            if (change.Listener) {
                Queue.push_back(std::move(change));
                CheckQueue();
            }
        }

        // What is dropped dies only once the list is in order: a listener's destructor may come back here.
        void CheckQueue() {
            if (SendDepth > 0) {
                return;
            }
            const auto changes = std::exchange(Queue, {});
            if (std::exchange(IsClear, false)) {
                const auto dropped = std::exchange(Handlers, {});
                return;
            }
            for (const auto& [listener, isAdd] : changes) {
                if (!isAdd) {
                    std::erase(Handlers, listener);
                } else if (std::ranges::find(Handlers, listener) == Handlers.end()) {
                    Handlers.push_back(listener);
                }
            }
        }

        std::vector<Handler> Handlers;
        std::vector<EventQueueItem> Queue;
        int SendDepth = 0;
        bool IsClear = false;
    };

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

/// An event with any arguments: `EventSource<> Closed; EventSource<int, std::string> Rewarded;`.
template <class... Args>
class EventSource : public EventSourceBase<Base::Delegate<void(Args...)>> {
public:
    using Handler = Base::Delegate<void(Args...)>;

    /// Calls the listeners in the order in which they came. One that fails is logged, and the next still runs.
    void Send(Args... args) {
        this->forEachHandler([&](const Handler& handler) { handler(args...); });
    }
};

} // namespace Tech::Velk::Orvan::Core
