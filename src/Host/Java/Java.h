#pragma once

#include "Base/Error.h"
#include "Base/Object.h"
#include "Base/Value.h"

#include <array>
#include <span>
#include <string>

// The bridge to the platform's Java runtime. What crosses it is null, `int`s, texts and, towards Java, proxies.
namespace Host {

/// Java code threw, or a class or member is not there.
struct JavaError : Base::Error {
    using Error::Error;
};

/// An object that Java sees as an implementation of one of its interfaces. A call arrives, on Java's own thread, at
/// the described method of the same name:
///
///     DESCRIBE_TYPE(Download) {
///         type.Method(MEMBER(onDone)).Method(MEMBER(onError));
///     }
///
/// Once passed to Java, the object lives for at least as long as Java holds on to it.
class JavaProxy : public virtual Base::Object {
public:
    /// `interfaceName` is dotted: "java.lang.Runnable". The interface's methods return nothing.
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}

    const std::string& InterfaceName() const { return interfaceName_; }

    /// A call from Java. A null text arrives as the empty one. Any failure is reported and stays on this side.
    void Invoke(const std::string& method, std::span<const Base::Value> arguments) noexcept;

private:
    const std::string interfaceName_;
};

/// The public static members of a Java class. Failures are `JavaError`s. Any thread.
class IJavaClass : public virtual Base::Object {
public:
    /// Calls the method of this name that takes the arguments, and drops its result.
    template <class... Args>
    void CallStatic(const std::string& method, Args&&... arguments) {
        call(method, std::array<Base::Value, sizeof...(Args)>{Base::Value(std::forward<Args>(arguments))...});
    }

    virtual int GetStaticInt(const std::string& field) = 0;

private:
    virtual void call(const std::string& method, std::span<const Base::Value> arguments) = 0;
};

class IJavaRuntime : public virtual Base::Object {
public:
    virtual std::shared_ptr<IJavaClass> FindClass(const std::string& name) = 0;
};

/// Any thread.
class Java {
public:
    Java() = delete;

    /// `name` is dotted. Throws `JavaError` if there is no such class, or no runtime, as on the desktop.
    static std::shared_ptr<IJavaClass> FindClass(const std::string& name);

    /// Called by the library `HostJni` when a virtual machine loads it.
    static void SetRuntime(std::shared_ptr<IJavaRuntime> runtime);
};

} // namespace Host
