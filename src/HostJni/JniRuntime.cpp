#include "Base/Immortal.h"
#include "Host/Java/Java.h"
#include "HostJni/JniScope.h"

#include <map>
#include <mutex>

namespace Host {
namespace {

/// What is looked up once, while the library loads. The references are global and never freed.
struct {
    JavaVM* Vm;
    jclass Object, String, Integer, Bridge;
    jmethodID ValueOf, IntValue, FindClass, GetStaticInt, CallStatic, ProxyOf, TakeCollected;
} java;

/// The objects that Java has a proxy of. Java knows them by identity, so it never holds an address.
class Proxies {
public:
    jobject ToJava(const JniScope& jni, const std::shared_ptr<JavaProxy>& object) {
        // Freed after the lock, since a destructor may call Java.
        std::vector<Objects::node_type> collected;
        const std::scoped_lock lock(mutex_);
        while (const jlong identity = jni.Checked(jni->CallStaticLongMethod(java.Bridge, java.TakeCollected))) {
            collected.push_back(objects_.extract(identity));
        }

        const auto identity = static_cast<jlong>(object->GetIdentity());
        const jstring name = jni.ToJava(object->InterfaceName());
        const jobject proxy = jni.Checked(jni->CallStaticObjectMethod(java.Bridge, java.ProxyOf, name, identity));
        objects_.emplace(identity, object);
        return proxy;
    }

    std::shared_ptr<JavaProxy> Find(jlong identity) {
        const std::scoped_lock lock(mutex_);
        return objects_.at(identity);
    }

private:
    using Objects = std::map<jlong, std::shared_ptr<JavaProxy>>;

    std::mutex mutex_;
    Objects objects_;
};

Proxies& proxies() {
    static Base::Immortal<Proxies> instance;
    return *instance;
}

jobject toJava(const JniScope& jni, const Base::Value& value) {
    if (value.IsNull()) {
        return nullptr;
    }
    if (const auto* text = value.Peek<std::string>()) {
        return jni.ToJava(*text);
    }
    if (const int* number = value.Peek<int>()) {
        return jni.Checked(jni->CallStaticObjectMethod(java.Integer, java.ValueOf, *number));
    }
    if (const auto proxy = value.TryGet<std::shared_ptr<JavaProxy>>()) {
        return proxies().ToJava(jni, *proxy);
    }
    throw Base::ArgumentError(Base::Format("A {0} cannot be passed to Java", value.GetType()));
}

Base::Value fromJava(const JniScope& jni, jobject object) {
    if (!object) {
        return {};
    }
    if (jni->IsInstanceOf(object, java.String)) {
        return jni.FromJava(static_cast<jstring>(object));
    }
    if (jni->IsInstanceOf(object, java.Integer)) {
        return jni.Checked(jni->CallIntMethod(object, java.IntValue));
    }
    throw JavaError("Java passed an argument that is neither a text nor an int");
}

void JNICALL deliver(JNIEnv*, jclass, jobject /*proxy*/, jlong identity, jstring method, jobjectArray arguments) {
    Base::TryOrReport([&] {
        const JniScope jni(*java.Vm);
        std::vector<Base::Value> values;
        for (jsize i = 0; i < jni->GetArrayLength(arguments); ++i) {
            values.push_back(fromJava(jni, jni.Checked(jni->GetObjectArrayElement(arguments, i))));
        }
        proxies().Find(identity)->Invoke(jni.FromJava(method), values);
    });
}

class JniClass final : public IJavaClass {
public:
    explicit JniClass(const std::string& name) {
        const JniScope jni(*java.Vm);
        const jobject found = jni->CallStaticObjectMethod(java.Bridge, java.FindClass, jni.ToJava(name));
        class_ = jni->NewGlobalRef(jni.Checked(found));
    }

    ~JniClass() override {
        Base::TryOrReport([&] { JniScope(*java.Vm)->DeleteGlobalRef(class_); });
    }

    int GetStaticInt(const std::string& field) override {
        const JniScope jni(*java.Vm);
        return jni.Checked(jni->CallStaticIntMethod(java.Bridge, java.GetStaticInt, class_, jni.ToJava(field)));
    }

private:
    void call(const std::string& method, std::span<const Base::Value> arguments) override {
        const JniScope jni(*java.Vm);
        const auto array = jni.Checked(jni->NewObjectArray(static_cast<jsize>(arguments.size()), java.Object, nullptr));
        for (jsize i = 0; const Base::Value& argument : arguments) {
            jni->SetObjectArrayElement(array, i++, toJava(jni, argument));
            jni.Check();
        }
        jni->CallStaticVoidMethod(java.Bridge, java.CallStatic, class_, jni.ToJava(method), array);
        jni.Check();
    }

    jobject class_ = nullptr;
};

class JniRuntime final : public IJavaRuntime {
public:
    std::shared_ptr<IJavaClass> FindClass(const std::string& name) override { return Base::New<JniClass>(name); }
};

void load(JavaVM& vm) {
    const JniScope jni(vm);
    const auto findClass = [&](const char* name) {
        return static_cast<jclass>(jni->NewGlobalRef(jni.Checked(jni->FindClass(name))));
    };
    const auto findStatic = [&](jclass owner, const char* name, const char* signature) {
        return jni.Checked(jni->GetStaticMethodID(owner, name, signature));
    };

    java.Vm = &vm;
    java.Object = findClass("java/lang/Object");
    java.String = findClass("java/lang/String");
    java.Integer = findClass("java/lang/Integer");
    java.Bridge = findClass("velk/host/NativeBridge");
    java.ValueOf = findStatic(java.Integer, "valueOf", "(I)Ljava/lang/Integer;");
    java.IntValue = jni.Checked(jni->GetMethodID(java.Integer, "intValue", "()I"));
    java.FindClass = findStatic(java.Bridge, "findClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    java.GetStaticInt = findStatic(java.Bridge, "getStaticInt", "(Ljava/lang/Class;Ljava/lang/String;)I");
    java.CallStatic =
        findStatic(java.Bridge, "callStatic", "(Ljava/lang/Class;Ljava/lang/String;[Ljava/lang/Object;)V");
    java.ProxyOf = findStatic(java.Bridge, "proxyOf", "(Ljava/lang/String;J)Ljava/lang/Object;");
    java.TakeCollected = findStatic(java.Bridge, "takeCollected", "()J");

    std::string name = "deliver";
    std::string signature = "(Ljava/lang/Object;JLjava/lang/String;[Ljava/lang/Object;)V";
    const JNINativeMethod native{name.data(), signature.data(), reinterpret_cast<void*>(&deliver)};
    jni->RegisterNatives(java.Bridge, &native, 1);
    jni.Check();

    Java::SetRuntime(Base::New<JniRuntime>());
}

} // namespace
} // namespace Host

/// Called by the machine for `System.loadLibrary("HostJni")`.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    if (const auto error = Base::Try([&] { Host::load(*vm); })) {
        Base::ReportUnhandled(*error);
        return JNI_ERR;
    }
    return JNI_VERSION_1_6;
}
