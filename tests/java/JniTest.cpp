/*
 * Starts a real Java VM inside the test process, has it load the app's classes and the game's
 * library, and then makes calls in both directions. The VM is created once, before the first test,
 * and stays for all of them. Each test collects the log lines written while it runs, because a
 * failed call shows itself only there and by its default answer. The class Probe on the Java side
 * answers with simple results that can be foretold.
 */
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/java/JniSide.h"
#include "game/platform/Bridge.h"
#include "game/platform/JavaClasses.h"
#include "game/platform/KirwaAds.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>

namespace game {
namespace {

using engine::java::callStatic;
using testing::ElementsAre;
using testing::HasSubstr;

/// A process can start only one VM, so all tests share it.
class Jni : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The VM's own checks of JNI use are switched on. The options want pointers to writable
        // text, so both strings are local variables that outlive the creation of the VM.
        std::string check = "-Xcheck:jni", classPath = "-Djava.class.path=" HOST_JAR;
        std::array options{JavaVMOption{check.data()}, JavaVMOption{classPath.data()}};
        JavaVMInitArgs arguments{engine::java::kJniVersion, options.size(), options.data()};
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
            std::abort();

        const jclass host = env->FindClass("Host");
        const jmethodID start = env->GetStaticMethodID(host, "start", "(Ljava/lang/String;Ljava/lang/String;)V");
        env->CallStaticVoidMethod(host, start, env->NewStringUTF(APP_JAR), env->NewStringUTF(GAME_LIBRARY));
        // An exception in Java does not stop the C++ code; it stays pending until asked for. It is
        // printed first, as no test can run without the app's classes and the library.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            std::abort();
        }
    }

    Jni() {
        engine::log::setSink([this](auto, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so it has to go before the fixture does.
    ~Jni() override { engine::log::setSink({}); }

    // Sends one argument of each kind in a single call; the answer lists them and ends with the
    // length of the text in Java.
    static std::string describe(const auto& text) {
        return callStatic<std::string>("Probe", "describe", true, -7, 0.5f, text);
    }

    std::vector<std::string> logged;
};

TEST_F(Jni, LoadingTheLibraryMakesTheApplication) {
    EXPECT_NE(engine::Application::current(), nullptr);
}

TEST_F(Jni, EachKindOfArgumentAndResultCrossesOver) {
    EXPECT_TRUE(callStatic<bool>("Probe", "not", false));
    EXPECT_FALSE(callStatic<bool>("Probe", "not", true));
    EXPECT_EQ(callStatic<int>("Probe", "negate", 2'000'000'000), -2'000'000'000);
    EXPECT_EQ(callStatic<float>("Probe", "half", 3.0f), 1.5f);
    EXPECT_EQ(bridge::getAvailableMemory(), 1.5);

    // Java counts UTF-16 units: one for é, one for 日 and two for 👶 make 4.
    EXPECT_EQ(describe("é日👶"), "true -7 0.5 é日👶 4");
    // A byte that is not valid UTF-8 arrives as the one replacement character, and a null pointer
    // as empty text.
    EXPECT_EQ(describe("\xff"), "true -7 0.5 \uFFFD 1");
    EXPECT_EQ(describe(static_cast<const char*>(nullptr)), "true -7 0.5  0");
    EXPECT_EQ(callStatic<std::string>("Probe", "nothing"), "");
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Jni, WhatIsMissingOrThrowsIsLoggedAndAnswersTheDefault) {
    bridge::GPGSubmitScore(1, "board");
    EXPECT_EQ(bridge::getCountry(), "");
    // The signature is built from the C++ types. The int 1 asks for not(I)Z, which Probe does not
    // have, whereas false below asks for the one that takes a boolean.
    EXPECT_FALSE(callStatic<bool>("Probe", "not", 1));
    EXPECT_EQ(callStatic<int>("Probe", "failInt"), 0);
    EXPECT_EQ(callStatic<std::string>("Probe", "failText"), "");
    // This works only if the exceptions above were cleared, since a pending one would spoil the
    // next call.
    EXPECT_TRUE(callStatic<bool>("Probe", "not", false)) << "The VM is still usable";

    EXPECT_THAT(logged,
                ElementsAre(HasSubstr("com/kirwanembo/wrapper/VantoriaPlayGames.submitScoreGPGS(ILjava/lang/String;)V"),
                            HasSubstr("VantoriaWrapper.getCountry()Ljava/lang/String;"), HasSubstr("Probe.not(I)Z"),
                            "Probe.failInt threw java.lang.IllegalStateException",
                            "Probe.failText threw java.lang.IllegalStateException"));
}

TEST_F(Jni, ASecondThreadFindsTheAppsClassesAndIsDetachedWhenItEnds) {
    const int threads = callStatic<int>("Probe", "threadCount");
    std::jthread([&] {
        // Enough calls for leaked local references to be noticed.
        for (int calls = 0; calls < 200; ++calls)
            ASSERT_EQ(describe("a"), "true -7 0.5 a 1");
        // Calling from a new thread attaches it to the VM, which then counts one more. After the
        // join the number must be back, or ended threads would pile up in the VM.
        EXPECT_EQ(callStatic<int>("Probe", "threadCount"), threads + 1);
    }).join();
    EXPECT_EQ(callStatic<int>("Probe", "threadCount"), threads);
}

TEST_F(Jni, CallbacksArriveAndMayCallBackIntoJava) {
    KirwaAds::showBanner();
    callStatic(javaClass::kAdMobBanner, "loadBanner");
    KirwaAds::hideBanner();
    callStatic(javaClass::kAdMobBanner, "loadBanner");
    // Two loads but a single "show": a banner that finishes loading after hideBanner must not
    // appear.
    EXPECT_EQ(callStatic<std::string>(javaClass::kAdMobBanner, "calls"), "hide show hide hide ");

    // The paths hold a letter outside ASCII, and the empty log shows that the call and whatever it
    // calls back got through.
    bridge::copyScreenshot("/tmp/é.png", "é.png");
    EXPECT_THAT(logged, testing::IsEmpty());
}

} // namespace
} // namespace game
