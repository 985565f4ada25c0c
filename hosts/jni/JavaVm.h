#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace jni {

/// The Java VM that loaded the library; null before the load hook.
JavaVM* javaVm();
void setJavaVm(JavaVM* vm);

/// The calling thread's environment, attaching the thread when it is not yet; null without a VM.
JNIEnv* threadEnv();

/// Java strings carry UTF-16: a character outside the basic plane would be garbled by the modified UTF-8 calls.
jstring newJavaString(JNIEnv* env, const std::string& utf8);
/// None when the Java string cannot be read.
std::optional<std::string> fromJavaString(JNIEnv* env, jstring text);

/// The package path of the Java side's classes.
inline constexpr const char* kBridgeClass = "com/stonegenerals/game/JNIInterface";

} // namespace jni
