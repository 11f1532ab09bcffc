#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace Host {

/// The use of JNI on the calling thread. Attaches the thread if need be, for the rest of its life, and frees the
/// local references made meanwhile: on a thread that never returns to Java, nothing else would.
class JniScope {
public:
    /// Throws `JavaError`.
    explicit JniScope(JavaVM& vm);
    ~JniScope();
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    JNIEnv* operator->() const { return env_; }

    /// Turns a pending Java exception into a `JavaError`. JNI allows hardly any call while one is pending.
    void Check() const;

    template <class T>
    T Checked(T result) const {
        Check();
        return result;
    }

    // By way of UTF-16: what JNI calls UTF-8 has its own forms of NUL and of the characters beyond U+FFFF.
    jstring ToJava(std::string_view text) const;
    std::string FromJava(jstring text) const;

private:
    JNIEnv* env_ = nullptr;
};

} // namespace Host
