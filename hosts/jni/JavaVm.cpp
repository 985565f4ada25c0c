/*
 * Holds the process's Java VM and gives each thread its JNI environment, and converts strings
 * between UTF-8 and Java's UTF-16. `setJavaVm` has to come first, since until then `threadEnv`
 * logs an error and returns null.
 */
#include "hosts/jni/JavaVm.h"

#include "engine/Log.h"
#include "engine/Text.h"

#include <atomic>

namespace jni {
namespace {

constexpr const char* kTag = "GameData";
// Atomic, as one thread may store the VM while others read it.
std::atomic<JavaVM*> loadedVm = nullptr;

} // namespace

JavaVM* javaVm() {
    return loadedVm.load();
}

void setJavaVm(JavaVM* vm) {
    loadedVm.store(vm);
}

JNIEnv* threadEnv() {
    JavaVM* vm = javaVm();
    if (!vm) {
        LOG_ERROR(kTag, "gJavaVM is NULL");
        return nullptr;
    }
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
        LOG_DEBUG(kTag, "getJNIEnv successed");
        return static_cast<JNIEnv*>(env);
    }
    // Reached when `GetEnv` gives no environment, as on a thread that native code started;
    // attaching gives it one.
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

// Builds UTF-16 by hand because `NewStringUTF` expects JNI's modified UTF-8, which writes
// characters beyond the basic plane differently.
jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string units;
    for (const char32_t character : engine::decodeUtf8(utf8)) {
        constexpr char32_t kBasicPlaneEnd = 0x10000;
        if (character < kBasicPlaneEnd) {
            units.push_back(static_cast<char16_t>(character));
            continue;
        }
        const char32_t offset = character - kBasicPlaneEnd;
        // U+1F600 leaves the offset 0xF600, which splits into 0x3D and 0x200 and gives the pair
        // 0xD83D, 0xDE00.
        units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> fromJavaString(JNIEnv* env, jstring text) {
    // A null string gives no value, which keeps it apart from an empty one.
    if (!text)
        return std::nullopt;
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars)
        return std::nullopt;
    std::u32string characters;
    for (jsize index = 0; index < length; ++index) {
        const char32_t unit = chars[index];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        // The bound is tested before the next unit is read, so a high surrogate at the very end is
        // not paired with anything. Surrogates without a partner match neither branch and are
        // dropped.
        if (high && index + 1 < length && chars[index + 1] >= 0xDC00 && chars[index + 1] < 0xE000) {
            characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (chars[index + 1] - 0xDC00));
            ++index;
        } else if (unit < 0xD800 || unit >= 0xE000) {
            characters.push_back(unit);
        }
    }
    // Pairs with `GetStringChars` above; a return added between the two would leave the characters
    // held.
    env->ReleaseStringChars(text, chars);
    return engine::encodeUtf8(characters);
}

} // namespace jni
