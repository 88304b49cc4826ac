#include "engine/java/JniSide.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine::java {
namespace {

/// Releases every local reference made during its life. A thread that never returns to Java would pile them up.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env) { env_.PushLocalFrame(kCapacity); }
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kCapacity = 32;
    JNIEnv& env_;
};

/// Where a VM puts a thread's environment. The JDK's header asks for it as void**, Android's as JNIEnv**.
struct EnvironmentPlace {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

/// The calling thread's environment; null when the VM is shutting down.
JNIEnv* environmentOf(JavaVM& vm) {
    struct Attachment {
        JavaVM* vm = nullptr;
        ~Attachment() {
            if (vm)
                vm->DetachCurrentThread();
        }
    };
    thread_local Attachment attachment;

    JNIEnv* env = nullptr;
    const EnvironmentPlace place{&env};
    if (vm.GetEnv(place, kJniVersion) == JNI_EDETACHED && vm.AttachCurrentThreadAsDaemon(place, nullptr) == JNI_OK)
        attachment.vm = &vm;
    return env;
}

/// Takes the pending exception, if any, off the thread.
jthrowable takeException(JNIEnv& env) {
    const jthrowable thrown = env.ExceptionOccurred();
    env.ExceptionClear();
    return thrown;
}

/// Calls a method that every VM has. Null when it throws.
template <class... Arguments>
jobject invoke(JNIEnv& env, jobject object, const char* method, const char* signature, Arguments... arguments) {
    const jmethodID id = env.GetMethodID(env.GetObjectClass(object), method, signature);
    const jobject result = env.CallObjectMethod(object, id, arguments...);
    return takeException(env) ? nullptr : result;
}

/// JNI's own string functions speak a modified UTF-8 that garbles emoji and cannot bear bad bytes, so Java converts.
jstring toJavaString(JNIEnv& env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(size);
    if (takeException(env))
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass stringClass = env.FindClass("java/lang/String");
    const jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    const jobject string = env.NewObject(stringClass, constructor, bytes, env.NewStringUTF("UTF-8"));
    return takeException(env) ? nullptr : static_cast<jstring>(string);
}

jvalue toJava(JNIEnv& env, const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    if (const auto* whole = std::get_if<int>(&value))
        return {.i = *whole};
    if (const auto* real = std::get_if<float>(&value))
        return {.f = *real};
    return {.l = toJavaString(env, std::get<std::string>(value))};
}

/// Calls the method in the way that the kind of `fallback` asks for. An exception stays pending.
Value callMethod(JNIEnv& env, jclass owner, jmethodID method, const jvalue* arguments, const Value& fallback) {
    if (std::holds_alternative<bool>(fallback))
        return env.CallStaticBooleanMethodA(owner, method, arguments) == JNI_TRUE;
    if (std::holds_alternative<int>(fallback))
        return env.CallStaticIntMethodA(owner, method, arguments);
    if (std::holds_alternative<float>(fallback))
        return env.CallStaticFloatMethodA(owner, method, arguments);
    if (std::holds_alternative<std::string>(fallback)) {
        const jobject string = env.CallStaticObjectMethodA(owner, method, arguments);
        return env.ExceptionCheck() ? fallback : toText(env, static_cast<jstring>(string));
    }
    env.CallStaticVoidMethodA(owner, method, arguments);
    return fallback;
}

} // namespace

std::string toText(JNIEnv& env, jstring string) {
    if (!string)
        return {};
    const LocalFrame frame(env);
    const auto bytes =
        static_cast<jbyteArray>(invoke(env, string, "getBytes", "(Ljava/lang/String;)[B", env.NewStringUTF("UTF-8")));
    if (!bytes)
        return {};
    std::string text(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

JniSide::JniSide(JNIEnv& env) {
    env.GetJavaVM(&vm_);
    const LocalFrame frame(env);
    const jclass threadClass = env.FindClass("java/lang/Thread");
    const jmethodID currentThread = env.GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    const jobject thread = env.CallStaticObjectMethod(threadClass, currentThread);
    if (!takeException(env))
        classLoader_ = env.NewGlobalRef(invoke(env, thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
}

jclass JniSide::findClass(JNIEnv& env, std::string classPath) const {
    // FindClass will not do: on a thread that began outside Java it knows only the system's classes.
    if (!classLoader_)
        return nullptr;
    std::ranges::replace(classPath, '/', '.');
    return static_cast<jclass>(
        invoke(env, classLoader_, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", toJavaString(env, classPath)));
}

std::optional<Value> JniSide::answer(const Call& call) {
    JNIEnv* const attached = environmentOf(*vm_);
    if (!attached)
        return std::nullopt;
    JNIEnv& env = *attached;
    const LocalFrame frame(env);

    const jclass owner = findClass(env, call.classPath);
    if (!owner)
        return std::nullopt;
    const jmethodID method = env.GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str());
    if (takeException(env))
        return std::nullopt;

    std::vector<jvalue> arguments;
    for (const Value& argument : call.arguments)
        arguments.push_back(toJava(env, argument));
    Value result = callMethod(env, owner, method, arguments.data(), call.fallback);
    if (const jthrowable thrown = takeException(env)) {
        // Only its class is logged: the message may quote an address with its query.
        const jobject name = invoke(env, env.GetObjectClass(thrown), "getName", "()Ljava/lang/String;");
        log::error("{}.{} threw {}", call.classPath, call.method, toText(env, static_cast<jstring>(name)));
        return call.fallback;
    }
    return result;
}

} // namespace engine::java
