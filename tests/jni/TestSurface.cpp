// The natives of TestSurface.java: the GL surface that a phone's view would give the game, made on the thread that
// calls them.
#include "tests/engine/gl/EglSurface.h"

#include <jni.h>

#include <memory>

namespace {

std::unique_ptr<EglSurface> surface;

} // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_TestSurface_make(JNIEnv* env, jclass, jint width, jint height) {
    surface = std::make_unique<EglSurface>(width, height);
    if (surface->error().empty())
        return nullptr;
    return env->NewStringUTF(surface->error().c_str());
}

JNIEXPORT void JNICALL Java_TestSurface_destroy(JNIEnv*, jclass) {
    surface.reset();
}

JNIEXPORT void JNICALL Java_TestSurface_release(JNIEnv*, jclass) {
    if (surface)
        surface->release();
}

JNIEXPORT jboolean JNICALL Java_TestSurface_makeCurrent(JNIEnv*, jclass) {
    return surface && surface->makeCurrent() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jintArray JNICALL Java_TestSurface_pixels(JNIEnv* env, jclass) {
    if (!surface)
        return nullptr;
    const std::vector<std::uint32_t> pixels = surface->pixels();
    jintArray array = env->NewIntArray(static_cast<jsize>(pixels.size()));
    if (array)
        env->SetIntArrayRegion(array, 0, static_cast<jsize>(pixels.size()),
                               reinterpret_cast<const jint*>(pixels.data()));
    return array;
}

} // extern "C"
