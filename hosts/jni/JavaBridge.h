#pragma once

#include "JNIProxy/JNIProxy.h"

#include <jni.h>

namespace jni {

/// The phone's side of the bridge: static methods of the Java bridge class. Each call looks its class and method
/// up at its first success and keeps them for the run.
class JavaBridge final : public PlatformBridge {
public:
    int getScreenWidth() override;
    int getScreenHeight() override;
    void showWebView(const std::string& text, int type) override;
    void closeWebView() override;
    int getUserId(int code, const std::string& text) override;

    /// One call's lookups.
    struct Method {
        const char* name;
        const char* signature;
        jclass bridgeClass = nullptr;
        jmethodID id = nullptr;
    };

private:
    Method m_width{"getScreenWidth", "()I"};
    Method m_height{"getScreenHeight", "()I"};
    Method m_showWebView{"showWebView", "(Ljava/lang/String;I)V"};
    Method m_closeWebView{"closeWebView", "()V"};
    Method m_getUserId{"getUserId", "(ILjava/lang/String;)I"};
};

} // namespace jni
