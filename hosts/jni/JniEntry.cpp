// The library's entry points for the Java side: the load hook, the renderer's calls on the drawing thread, and
// the bridge class's three callbacks, which may come on any thread.
#include "hosts/jni/JavaVm.h"
#include "hosts/jni/JniGame.h"

#include "JNIProxy/JNIProxy.h"

#include "engine/Input.h"
#include "engine/Log.h"

#include <exception>

namespace {

/// No C++ exception may cross into the Java VM.
template <class Body>
void guarded(const char* entry, Body body) {
    try {
        body();
    } catch (const std::exception& failure) {
        // A failure stops here: it is logged under the entry's name, and the Java caller carries
        // on as if the call had worked, except for nativeRender, which then reports false.
        LOG_LINE(Error, "GameData", "%s: %s", entry, failure.what());
    } catch (...) {
        LOG_LINE(Error, "GameData", "%s failed", entry);
    }
}

/// Input reaches only a game that runs.
template <class Body>
void withGame(const char* entry, Body body) {
    guarded(entry, [&] {
        // running() hands out a plain pointer without a lock, and renderFrame may destroy the game
        // behind it, so everything that goes through here belongs on the thread that renders.
        // Before the game has started and after it has ended the pointer is null and the input is
        // dropped.
        if (jni::JniGame* game = jni::JniGame::running())
            body(*game);
    });
}

} // namespace

extern "C" {

// The VM calls this once while it loads the library, before any of the functions below. Those are
// not registered here: the VM finds them by package, class and method in their names, so renaming
// one side alone breaks the link.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // Kept because a thread that Java did not start has no environment of its own and needs the VM
    // to attach itself.
    jni::setJavaVm(vm);
    return JNI_VERSION_1_4;
}

// The renderer

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // Not withGame: this is the call that creates the game, so there may be none yet.
    guarded("nativeInit", [&] { jni::JniGame::surfaceCreated(width, height); });
}

JNIEXPORT jboolean JNICALL Java_com_stonegenerals_game_GameRenderer_nativeRender(JNIEnv*, jclass) {
    // Stays false when the frame throws, so the Java side then hears that the game is over.
    bool running = false;
    guarded("nativeRender", [&] { running = jni::JniGame::renderFrame(); });
    return running ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeTouchesBegin(JNIEnv*, jclass, jfloat x,
                                                                                   jfloat y) {
    // Java counts pixels down from the upper left; toSurface turns them into the game's own points
    // before the input sees them. Move and end below do the same, so a touch keeps one coordinate
    // system throughout.
    withGame("nativeTouchesBegin", [&](jni::JniGame& game) { engine::input().touchDown(game.toSurface(x, y)); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeTouchesMove(JNIEnv*, jclass, jfloat x, jfloat y) {
    withGame("nativeTouchesMove", [&](jni::JniGame& game) { engine::input().touchMove(game.toSurface(x, y)); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeTouchesEnd(JNIEnv*, jclass, jfloat x, jfloat y) {
    withGame("nativeTouchesEnd", [&](jni::JniGame& game) { engine::input().touchUp(game.toSurface(x, y)); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeTouchesCancel(JNIEnv*, jclass) {
    withGame("nativeTouchesCancel", [](jni::JniGame&) { engine::input().cancelTouch(); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    withGame("nativeInsertText", [&](jni::JniGame&) {
        // Text that cannot be read is dropped, not inserted as an empty string.
        if (const auto inserted = jni::fromJavaString(env, text))
            engine::input().insertText(*inserted);
    });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    withGame("nativeDeleteBackward", [](jni::JniGame&) { engine::input().deleteBackward(); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeOnAccelerometer(JNIEnv*, jclass, jfloat x,
                                                                                      jfloat y, jfloat z) {
    withGame("nativeOnAccelerometer", [&](jni::JniGame&) { engine::input().accelerate({x, y, z}); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    withGame("nativeOnPause", [](jni::JniGame&) { jni::JniGame::enterBackground(); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    withGame("nativeOnResume", [](jni::JniGame&) { jni::JniGame::enterForeground(); });
}

// The bridge class

JNIEXPORT void JNICALL Java_com_stonegenerals_game_JNIInterface_platformCallBack(JNIEnv* env, jclass, jstring text,
                                                                                 jint event) {
    // Guarded only, since this may come on any thread and must not touch the game pointer. An
    // unreadable text is passed on as none, which the proxy can tell from an empty one.
    guarded("platformCallBack", [&] { JNIProxy::platformCallBack(jni::fromJavaString(env, text), event); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_JNIInterface_gamApkpath(JNIEnv* env, jclass, jstring path) {
    // Here an unreadable path becomes an empty string instead of none.
    guarded("gamApkpath", [&] { JNIProxy::gamApkpath(jni::fromJavaString(env, path).value_or("")); });
}

JNIEXPORT void JNICALL Java_com_stonegenerals_game_JNIInterface_finish(JNIEnv*, jclass) {
    // The frame loop ends the engine on its own thread.
    guarded("finish", [] { jni::JniGame::requestFinish(); });
}

} // extern "C"
