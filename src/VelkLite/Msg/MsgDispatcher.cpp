#include "VelkLite/Msg/MsgDispatcher.h"

#include "VelkLite/Logger/Log.h"

#include <algorithm>

namespace Tech::Velk::Msg {

void MsgDispatcher::AddListener(std::string_view name, MsgListener listener, bool isWeak,
                                std::optional<std::string> info) {
    if (!listener || name.empty() || HasListener(name, listener)) {
        return;
    }
    auto handlers = handlersOf(name);
    if (!handlers) {
        handlers = (map_[std::string(name)] = std::make_unique<Handlers>()).get();
    }
    handlers->Add(HandlerWrapper(std::move(listener), isWeak, std::move(info)));
}

bool MsgDispatcher::HasListener(std::string_view name, const MsgListener& listener) const {
    if (const auto handlers = handlersOf(name); handlers && listener) {
        for (const IMsgHandler* handler : *handlers) {
            if (handler->IsSameHandler(listener)) {
                return true;
            }
        }
    }
    return false;
}

int MsgDispatcher::ListenerCount(std::string_view name) const {
    const auto handlers = handlersOf(name);
    return handlers ? handlers->Count() : 0;
}

void MsgDispatcher::RemoveListener(std::string_view name, const MsgListener& listener) {
    if (const auto handlers = handlersOf(name)) {
        for (const IMsgHandler* handler : *handlers) {
            if (handler->IsSameHandler(listener)) {
                handlers->Remove(handler);
            }
        }
    }
}

void MsgDispatcher::RemoveListener(std::string_view name) {
    if (const auto handlers = handlersOf(name)) {
        handlers->Clear();
    }
}

void MsgDispatcher::ClearListener() {
    // Taken first: a listener's target may come back to this dispatcher from its destructor.
    Map lists = std::exchange(map_, {});
    for (const auto& [name, handlers] : lists) {
        handlers->Clear();
    }
    if (sends_ > 0) {
        retired_.push_back(std::move(lists));
    }
}

void MsgDispatcher::SendMsg(MsgData* msg) {
    if (msg) {
        // A copy, since a listener may rename the message.
        sendMsg(std::string(msg->Name()), msg);
    }
}

std::string MsgDispatcher::Dump() const {
    std::string text = Base::Format("[MsgDispatcher] ({0})", map_.size());
    int number = 0;
    for (const auto& [name, handlers] : map_) {
        if (handlers->Count() > 0) {
            text += Base::Format("\n\t{0}> {1} : {2}", ++number, name, handlers->Count());
        }
        for (const IMsgHandler* handler : *handlers) {
            text += Base::Format("\n\t\t> {0}", handler);
            if (const auto info = handler->Info()) {
                text += "\n\t\t\t" + *info;
            }
        }
    }
    return text;
}

std::shared_ptr<IMsgHandler> MsgDispatcher::HandlerWrapper(MsgListener listener, bool isWeak,
                                                           std::optional<std::string> info) {
    if (!listener) {
        return nullptr;
    }
    if (isWeak) {
        return Base::New<WeakMsgHandler>(listener, std::move(info));
    }
    return Base::New<FixedMsgHandler>(std::move(listener), std::move(info));
}

MsgDispatcher::Handlers* MsgDispatcher::handlersOf(std::string_view name) const {
    // A few names are compared rather than hashed, as the standard library does when it is given a string key. A
    // lookup by view, which spares copying the name, would always hash.
    constexpr std::size_t fewNames = 20;
    const auto found =
        map_.size() <= fewNames
            ? std::ranges::find(map_, name, [](const auto& entry) { return std::string_view(entry.first); })
            : map_.find(name);
    return found == map_.end() ? nullptr : found->second.get();
}

void MsgDispatcher::sendMsg(std::string_view name, MsgData* msg) {
    Handlers* const handlers = handlersOf(name);
    if (!handlers || handlers->Count() == 0) {
        return;
    }
    // A listener may let go of the last reference to this dispatcher. It may also clear the lists, which then wait
    // in `retired_` until the outermost send ends, and the walk keeps its handlers alive: neither costs the send a
    // reference count.
    const auto self = weak_from_this().lock();
    ++sends_;

    isCanceled_ = false;
    const auto error = Base::Try([&] {
        for (IMsgHandler* handler : *handlers) {
            if (isCanceled_ || (msg && msg->IsCanceled)) {
                break;
            }
            // The usual handler is called directly: through `Execute`, each listener would cost a second indirect
            // call, which is as dear as the listener's own.
            const bool isAlive = &typeid(*handler) == &typeid(FixedMsgHandler)
                                     ? static_cast<FixedMsgHandler*>(handler)->run(msg)
                                     : handler->Execute(msg);
            if (!isAlive) {
                handlers->Remove(handler);
            }
        }
    });
    if (--sends_ == 0 && !retired_.empty()) {
        const auto retired = std::exchange(retired_, {});
    }
    if (error) {
        Log::Error(*error, "Send msg {0} error, msg={1}, exception={2}", name, msg, error->Message());
    }
}

} // namespace Tech::Velk::Msg
