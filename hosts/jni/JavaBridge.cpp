/*
 * Carries the game's calls to static methods of a Java class through JNI. Each method of the
 * bridge first runs `prepare`, which finds the thread's environment and fills in the cached class
 * and method id, then makes the call and clears any Java exception. When the lookup fails the call
 * is skipped, and those that return a number give 0.
 */
#include "hosts/jni/JavaBridge.h"

#include "hosts/jni/JavaVm.h"

namespace jni {
namespace {

/// The environment with the method looked up, or null when the call has to be skipped.
JNIEnv* prepare(JavaBridge::Method& method) {
    JNIEnv* env = threadEnv();
    if (!env)
        return nullptr;
    if (!method.bridgeClass) {
        jclass found = env->FindClass(kBridgeClass);
        if (env->ExceptionCheck()) {
            // Describing the exception also clears it; the next call looks again.
            env->ExceptionDescribe();
            if (found)
                env->DeleteLocalRef(found);
            return nullptr;
        }
        // The reference from `FindClass` is local and ends when control returns to Java, so a
        // global one is kept for later calls and other threads.
        method.bridgeClass = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
    if (!method.id) {
        method.id = env->GetStaticMethodID(method.bridgeClass, method.name, method.signature);
        if (env->ExceptionCheck() || !method.id) {
            env->ExceptionDescribe();
            // Left null after a failure, so the next call tries the lookup again while the class
            // found above is kept.
            method.id = nullptr;
            return nullptr;
        }
    }
    return env;
}

/// A Java exception thrown by the bridge is the Java side's fault; the game goes on.
void dropException(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending. `ExceptionDescribe`
    // prints it and clears it as well.
    if (env->ExceptionCheck())
        env->ExceptionDescribe();
}

int callInt(JavaBridge::Method& method) {
    JNIEnv* env = prepare(method);
    if (!env)
        return 0;
    const jint result = env->CallStaticIntMethod(method.bridgeClass, method.id);
    dropException(env);
    return result;
}

} // namespace

int JavaBridge::getScreenWidth() {
    return callInt(m_width);
}

int JavaBridge::getScreenHeight() {
    return callInt(m_height);
}

void JavaBridge::showWebView(const std::string& text, int type) {
    JNIEnv* env = prepare(m_showWebView);
    if (!env)
        return;
    jstring javaText = newJavaString(env, text);
    env->CallStaticVoidMethod(m_showWebView.bridgeClass, m_showWebView.id, javaText, static_cast<jint>(type));
    dropException(env);
    // Freed at once, because a native loop that does not return to Java would pile up local
    // references.
    env->DeleteLocalRef(javaText);
}

void JavaBridge::closeWebView() {
    JNIEnv* env = prepare(m_closeWebView);
    if (!env)
        return;
    env->CallStaticVoidMethod(m_closeWebView.bridgeClass, m_closeWebView.id);
    dropException(env);
}

int JavaBridge::getUserId(int code, const std::string& text) {
    JNIEnv* env = prepare(m_getUserId);
    if (!env)
        return 0;
    jstring javaText = newJavaString(env, text);
    const jint result =
        env->CallStaticIntMethod(m_getUserId.bridgeClass, m_getUserId.id, static_cast<jint>(code), javaText);
    dropException(env);
    env->DeleteLocalRef(javaText);
    return result;
}

} // namespace jni
