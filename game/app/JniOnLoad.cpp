#include "engine/java/JniSide.h"
#include "game/app/GameApp.h"

/// Run by a Java VM when it loads the library: from here on the game's Java calls go to that VM.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    using namespace engine::java;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK)
        return JNI_ERR;
    setSide(std::make_shared<JniSide>(*env));
    game::startUp();
    return kJniVersion;
}
