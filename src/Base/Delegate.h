#pragma once

#include "Base/CallStack.h"
#include "Base/Error.h"
#include "Base/Symbols.h"
#include "Base/Text.h"

#include <cstring>
#include <functional>
#include <memory>

namespace Base {

template <class Signature>
class Delegate;

template <class Signature>
class WeakDelegate;

/// A callable that can be compared, for listeners that are removed again. Two delegates are equal if they call the
/// same function on the same target:
///
///     MsgBus::AddListener(name, {Base::Shared(this), &Shop::onPaid});
///     MsgBus::RemoveListener(name, {Base::Shared(this), &Shop::onPaid});
///
/// A delegate made from a capturing lambda has no target and equals only its own copies, so keep one to remove it.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A function or lambda. A null function pointer or an empty `std::function` gives an empty delegate.
    template <class F, class Function = std::decay_t<F>>
        requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<R, Function&, Args...>)
    Delegate(F&& function) {
        static_assert(!std::is_lvalue_reference_v<F> || std::is_empty_v<Function> || std::is_pointer_v<Function>,
                      "Delegates made from one lambda would not be equal: declare the variable as a Delegate");
        Function copy = std::forward<F>(function);
        if constexpr (requires { copy == nullptr; } && !std::is_empty_v<Function>) {
            if (copy == nullptr) {
                return;
            }
        }
        callee_ = std::make_shared<Bound<void, Function>>(std::move(copy));
    }

    /// A method of an object, which the delegate keeps alive. A null object gives an empty delegate.
    template <class T, class Method, class Owner>
        requires std::is_invocable_r_v<R, Method Owner::*, T&, Args...>
    Delegate(std::shared_ptr<T> target, Method Owner::* method) {
        if (target) {
            target_ = std::shared_ptr<Owner>(std::move(target));
            callee_ = std::make_shared<Bound<Owner, Method Owner::*>>(method);
        }
    }

    explicit operator bool() const { return callee_ != nullptr; }

    /// Throws `StateError` if the delegate is empty. The caller keeps the delegate alive for the length of the call.
    R operator()(Args... args) const {
        if (!callee_) {
            throw StateError("An empty delegate was called");
        }
        return callee_->Call(target_.get(), std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return target_ == other.target_ &&
               (callee_ == other.callee_ || (callee_ && other.callee_ && callee_->IsSame(*other.callee_)));
    }

    bool HasTarget() const { return target_ != nullptr; }

    /// The target's text form; empty without a target.
    std::string TargetText() const { return target_ ? callee_->TargetText(target_.get()) : std::string(); }

    /// The function's name, as far as the symbols tell. Slow: it is meant for error texts.
    std::string FunctionText() const { return callee_ ? callee_->FunctionText() : std::string(); }

    std::string ToString() const { return target_ ? TargetText() + "." + FunctionText() : FunctionText(); }

private:
    friend class WeakDelegate<R(Args...)>;

    struct Callee {
        virtual ~Callee() = default;
        virtual R Call(void* target, Args... args) = 0;
        virtual bool IsSame(const Callee& other) const = 0;
        virtual std::string TargetText(void* target) const = 0;
        virtual std::string FunctionText() const = 0;
    };

    template <class Target, class Function>
    struct Bound final : Callee {
        static constexpr bool IsPointer = std::is_pointer_v<Function> || std::is_member_pointer_v<Function>;

        explicit Bound(Function function) : Body(std::move(function)) {}

        R Call([[maybe_unused]] void* target, Args... args) override {
            if constexpr (std::is_void_v<Target>) {
                return static_cast<R>(Body(std::forward<Args>(args)...));
            } else {
                return static_cast<R>((static_cast<Target*>(target)->*Body)(std::forward<Args>(args)...));
            }
        }

        bool IsSame([[maybe_unused]] const Callee& other) const override {
            if constexpr (IsPointer) {
                return typeid(other) == typeid(Bound) && static_cast<const Bound&>(other).Body == Body;
            } else {
                // By the address of the record: the lambdas of different source files may share a name.
                return std::is_empty_v<Function> && &typeid(other) == &typeid(Bound);
            }
        }

        std::string TargetText([[maybe_unused]] void* target) const override {
            if constexpr (std::is_void_v<Target>) {
                return {};
            } else {
                return ToText(*static_cast<Target*>(target));
            }
        }

        std::string FunctionText() const override {
            if constexpr (IsPointer) {
                // A pointer to a method begins with the address of its code, unless the method is virtual.
                const void* code = nullptr;
                std::memcpy(&code, &Body, sizeof code);
                if (std::string name = CallStack::Resolve(code).Function; !name.empty()) {
                    return name;
                }
            }
            return DottedName(typeid(Function).name());
        }

        Function Body;
    };

    std::shared_ptr<void> target_;
    std::shared_ptr<Callee> callee_;
};

/// A delegate that does not keep its target alive.
template <class R, class... Args>
class WeakDelegate<R(Args...)> {
    using Strong = Delegate<R(Args...)>;

public:
    WeakDelegate() = default;
    explicit WeakDelegate(const Strong& delegate)
        : target_(delegate.target_), callee_(delegate.target_ ? delegate.callee_ : nullptr) {}

    /// The delegate while its target lives. Empty after that, and from the start if it had no target.
    Strong Lock() const {
        Strong delegate;
        delegate.target_ = target_.lock();
        if (delegate.target_) {
            delegate.callee_ = callee_;
        }
        return delegate;
    }

private:
    std::weak_ptr<void> target_;
    std::shared_ptr<typename Strong::Callee> callee_;
};

} // namespace Base
