#include "HostJni/JniScope.h"

#include "Base/Utf16.h"
#include "Host/Java/Java.h"

namespace Host {
namespace {

/// A thread that ends while attached stays in the machine's lists for ever.
struct Attachment {
    ~Attachment() {
        if (Vm) {
            Vm->DetachCurrentThread();
        }
    }

    JavaVM* Vm = nullptr;
};

JNIEnv* environmentOf(JavaVM& vm) {
    void* env = nullptr;
    if (vm.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        if (vm.AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
            throw JavaError("Cannot attach this thread to the Java machine");
        }
        thread_local Attachment attachment;
        attachment.Vm = &vm;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace

JniScope::JniScope(JavaVM& vm) : env_(environmentOf(vm)) {
    constexpr jint localReferences = 32;
    env_->PushLocalFrame(localReferences);
    Check();
}

JniScope::~JniScope() {
    env_->PopLocalFrame(nullptr);
}

void JniScope::Check() const {
    if (!env_->ExceptionCheck()) {
        return;
    }
    const jthrowable thrown = env_->ExceptionOccurred();
    env_->ExceptionClear();

    const jmethodID toString = env_->GetMethodID(env_->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject text = toString ? env_->CallObjectMethod(thrown, toString) : nullptr;
    if (env_->ExceptionCheck() || !text) {
        env_->ExceptionClear();
        throw JavaError("A Java exception without a text");
    }
    throw JavaError(FromJava(static_cast<jstring>(text)));
}

jstring JniScope::ToJava(std::string_view text) const {
    const std::u16string units = Base::ToUtf16(text);
    return Checked(env_->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
}

std::string JniScope::FromJava(jstring text) const {
    const jsize length = env_->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), 0);
    env_->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Base::FromUtf16(units);
}

} // namespace Host
