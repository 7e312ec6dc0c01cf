// A library for the test host that makes every call of the bridge, also those that no scene makes.

#include <cstdio>

#include "game/shell/bridge.h"
#include "game/shell/game_application.h"
#include "platform/jni/jni_host.h"
#include "platform/sdl/main_loop.h"

namespace {

using game::BridgeClass;

struct CallsEverything : game::GameApplication {
    void startUp() override {
        GameApplication::startUp();
        BridgeClass::showBannerAd();
        BridgeClass::hideBannerAd();
        BridgeClass::showFullScreenAd();
        BridgeClass::showRewardedVideo();
        BridgeClass::shareImage();
        // The name holds letters outside ASCII and a character beyond 16 bits, which standard
        // UTF-8 and the modified UTF-8 of JNI encode differently, so a careless conversion shows.
        BridgeClass::saveToGallery("shādī 💐.png");
        BridgeClass::moreApps();
        BridgeClass::rateUs();
        BridgeClass::exitGameAdPopup();
        BridgeClass::exitGamePopup();
        std::printf("online %d\n", BridgeClass::isConnectedToInternet());
        // Output to a pipe is buffered, so it is pushed out here rather than left to the end of
        // the process.
        std::fflush(stdout);
        engine::director().end();
    }
};

}  // namespace

// The JVM finds this function by its name, which spells out package, class and method; renaming
// any of them breaks the link.
extern "C" JNIEXPORT void JNICALL Java_org_virelanta_TestHost_callEverything(JNIEnv* env, jclass, jstring assets,
                                                                             jstring data) {
    CallsEverything application;
    platform::JniHost host(*env);
    platform::play(application, host,
                   {engine::Size{96, 128}, platform::toUtf8(*env, assets), platform::toUtf8(*env, data)});
}
