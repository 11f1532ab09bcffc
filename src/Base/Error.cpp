#include "Base/Error.h"

#include "Base/Immortal.h"
#include "Base/Symbols.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>

namespace Base {
namespace {

using Reporter = std::function<void(const Error&)>;

/// Shared, so that a reporter replaced while another thread reports through it lives until that report ends.
struct Reporting {
    std::mutex Mutex;
    std::shared_ptr<const Reporter> Current = std::make_shared<const Reporter>(
        [](const Error& error) { std::fputs(("Unhandled " + error.ToString() + "\n").c_str(), stderr); });
};

Reporting& reporting() {
    static Immortal<Reporting> reporting;
    return *reporting;
}

} // namespace

struct Error::Details {
    std::string Message;
    CallStack Stack;
    std::optional<Error> Inner;
};

Error::Error(std::string message)
    : details_(std::make_shared<Details>(std::move(message), CallStack::Capture(1), std::nullopt)) {}

Error::Error(std::string message, const Error& inner)
    : details_(std::make_shared<Details>(std::move(message), CallStack::Capture(1),
                                         Error(inner.details_, inner.thrownAs_ ? *inner.thrownAs_ : typeid(inner)))) {}

Error::Error(std::shared_ptr<const Details> details, const std::type_info& type)
    : details_(std::move(details)), thrownAs_(&type) {}

Error Error::Current() {
    const auto foreign = [](const char* message) {
        return Error(std::make_shared<Details>(message, CallStack(), std::nullopt),
                     *abi::__cxa_current_exception_type());
    };
    try {
        throw;
    } catch (const Error& error) {
        return {error.details_, error.thrownAs_ ? *error.thrownAs_ : typeid(error)};
    } catch (const std::exception& error) {
        return foreign(error.what());
    } catch (...) {
        return foreign("Unknown exception");
    }
}

std::string Error::TypeName() const {
    return DottedName((thrownAs_ ? *thrownAs_ : typeid(*this)).name());
}

const std::string& Error::Message() const {
    return details_->Message;
}

const CallStack& Error::Stack() const {
    return details_->Stack;
}

const Error* Error::Inner() const {
    return details_->Inner ? &*details_->Inner : nullptr;
}

std::string Error::ToString() const {
    std::string text = fmt::format("{0}: {1}", TypeName(), Message());
    for (const StackFrame& frame : Stack().Frames()) {
        text += "\n    " + frame.ToString();
    }
    return Inner() ? text + "\n" + Inner()->ToString() : text;
}

const char* Error::what() const noexcept {
    return details_->Message.c_str();
}

IOError IOError::FromErrno(std::string_view what) {
    const int code = errno;
    return IOError(fmt::format("{0}: {1}", what, std::generic_category().message(code)));
}

void ReportUnhandled(const Error& error) {
    const auto reporter = [] {
        const std::scoped_lock lock(reporting().Mutex);
        return reporting().Current;
    }();
    (*reporter)(error);
}

void SetUnhandledReporter(std::function<void(const Error&)> reporter) {
    auto next = std::make_shared<const Reporter>(std::move(reporter));
    const std::scoped_lock lock(reporting().Mutex);
    reporting().Current = std::move(next);
}

} // namespace Base
