#pragma once

#include "engine/java/Java.h"

#include <jni.h>

namespace engine::java {

constexpr jint kJniVersion = JNI_VERSION_1_6;

/// Answers calls with the methods of a real Java VM. A thread that the VM does not know is attached until it ends.
/// What a method throws is logged and cleared, and the fallback is answered.
class JniSide : public Side {
public:
    /// Classes will be found through the class loader of the calling thread, which is the application's own.
    explicit JniSide(JNIEnv& env);

    std::optional<Value> answer(const Call& call) override;

private:
    jclass findClass(JNIEnv& env, std::string classPath) const;

    JavaVM* vm_ = nullptr;
    /// Never released: the VM may be gone by the time this object is.
    jobject classLoader_ = nullptr;
};

/// A Java string as UTF-8. Null reads as empty text.
std::string toText(JNIEnv& env, jstring string);

} // namespace engine::java
