// What libvirelanta.so exports. The names hold the package of `game::AppActivityClassName`.

#include <cstdio>
#include <cstdlib>

#include "game/shell/bridge.h"
#include "game/shell/game_application.h"
#include "platform/jni/jni_host.h"
#include "platform/sdl/main_loop.h"

extern "C" {

/// Plays the game on the calling thread, until its window is closed.
JNIEXPORT void JNICALL Java_org_virelanta_GameLoop_play(JNIEnv* env, jclass, jstring assetFolder,
                                                        jstring dataFolder) try {
    game::GameApplication application;
    platform::JniHost host(*env);
    platform::play(application, host,
                   {std::nullopt, platform::toUtf8(*env, assetFolder), platform::toUtf8(*env, dataFolder)});
} catch (const std::exception& error) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
}

JNIEXPORT void JNICALL Java_org_virelanta_AppActivity_callBackOnKeyBack(JNIEnv*, jclass) {
    game::callBackOnKeyBack();
    // The game's thread may be in the middle of a frame, or waiting for this very call, so nothing is torn down.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

JNIEXPORT void JNICALL Java_org_virelanta_AppActivity_callSetRewardedVideoCompleted(JNIEnv*, jclass) {
    game::callSetRewardedVideoCompleted();
}

JNIEXPORT void JNICALL Java_org_virelanta_AppActivity_callScaleMyView(JNIEnv*, jclass) {}
}
