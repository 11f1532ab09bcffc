#pragma once

#include <utility>

namespace Base {

/// Holds process-wide state that starts at first use and is never destroyed, so that nothing depends on the order
/// of destructors at exit:
///
///     State& state() {
///         static Base::Immortal<State> instance;
///         return *instance;
///     }
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : value_(std::forward<Args>(args)...) {}
    ~Immortal() {}

    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    union {
        T value_;
    };
};

} // namespace Base
