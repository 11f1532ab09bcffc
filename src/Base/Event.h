#pragma once

#include "Base/Delegate.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Base {

/// An ordered list of callbacks that are called together. A call runs the callbacks that were in the list when it
/// began, whatever they add or remove, and even if they destroy the list. It allocates nothing and guards nothing:
/// a failure ends it and reaches the caller. Not for concurrent use.
template <class... Args>
class Event {
public:
    using Callback = Delegate<void(Args...)>;

    /// Appends `callback`, also if an equal one is in the list. An empty one is ignored.
    void Add(Callback callback) {
        if (callback) {
            auto changed = copy();
            changed->push_back(std::move(callback));
            callbacks_ = std::move(changed);
        }
    }

    /// Removes the last callback that equals `callback`.
    void Remove(const Callback& callback) {
        auto changed = copy();
        if (const auto found = std::find(changed->rbegin(), changed->rend(), callback); found != changed->rend()) {
            changed->erase(std::next(found).base());
            callbacks_ = std::move(changed);
        }
    }

    void Clear() { callbacks_.reset(); }

    bool Contains(const Callback& callback) const {
        return callbacks_ && std::ranges::find(*callbacks_, callback) != callbacks_->end();
    }

    bool IsEmpty() const { return !callbacks_ || callbacks_->empty(); }

    void operator()(Args... args) const {
        if (const auto callbacks = callbacks_) {
            for (const Callback& callback : *callbacks) {
                callback(args...);
            }
        }
    }

private:
    using Callbacks = std::vector<Callback>;

    std::shared_ptr<Callbacks> copy() const {
        return callbacks_ ? std::make_shared<Callbacks>(*callbacks_) : std::make_shared<Callbacks>();
    }

    std::shared_ptr<const Callbacks> callbacks_;
};

} // namespace Base
