#pragma once

#include "Base/CallStack.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// A failure, with the call stack of the place where it was made. Copies are cheap and keep the type name.
class Error : public std::exception {
public:
    [[gnu::noinline]] explicit Error(std::string message);
    [[gnu::noinline]] Error(std::string message, const Error& inner);

    // No move operations: an Error always has its details.
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;

    /// The exception that is being handled, whatever its type. Call it only inside a catch block.
    static Error Current();

    /// The dotted name of the type that was thrown: "Base.ArgumentError".
    std::string TypeName() const;
    const std::string& Message() const;

    /// Empty for an exception that was not thrown as an `Error`.
    const CallStack& Stack() const;

    /// The failure that led to this one, or null.
    const Error* Inner() const;

    /// Type, message and stack, then the same for each inner failure.
    std::string ToString() const;

    const char* what() const noexcept override;

private:
    struct Details;
    Error(std::shared_ptr<const Details> details, const std::type_info& type);

    std::shared_ptr<const Details> details_;
    const std::type_info* thrownAs_ = nullptr;
};

/// The caller passed something that the operation does not take.
struct ArgumentError : Error {
    using Error::Error;
};

/// The operation is not possible in the object's present state.
struct StateError : Error {
    using Error::Error;
};

/// Text or bytes are not in the form that they should have.
struct FormatError : Error {
    using Error::Error;
};

/// The file system or the network failed.
struct IOError : Error {
    using Error::Error;

    /// "`what`: " followed by the system's text for the present `errno`.
    static IOError FromErrno(std::string_view what);
};

/// The one guard around calls into code that may fail. Runs `action` and returns its failure, if any:
///
///     if (const auto error = Base::Try([&] { plugin->InitPlugin(); })) {
///         Log::Error(*error, "Init game plugin {0} error : {1}", plugin, error->Message());
///     }
template <class Action>
[[nodiscard]] std::optional<Error> Try(Action&& action) {
    try {
        std::forward<Action>(action)();
        return std::nullopt;
    } catch (...) {
        return Error::Current();
    }
}

/// Reports a failure that has no caller to go to: to standard error, until a reporter is set. Any thread.
void ReportUnhandled(const Error& error);

/// Replaces the reporter of `ReportUnhandled`. Any thread: a report under way ends with the reporter it began with.
void SetUnhandledReporter(std::function<void(const Error&)> reporter);

/// Runs `action`, and hands its failure to `ReportUnhandled`.
template <class Action>
void TryOrReport(Action&& action) {
    if (const auto error = Try(std::forward<Action>(action))) {
        ReportUnhandled(*error);
    }
}

} // namespace Base
