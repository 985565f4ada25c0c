/*
 * Opens the help or about-us page in the platform's web view through JNIProxy, and closes it on
 * exit().
 */
#include "Other/RaidersLayer.h"

#include "Data/CGameData.h"

#include "JNIProxy/JNIProxy.h"

void RaidersLayer::enterWithType(enUrlType type) {
    const CommonInfo common = CGameData::Inst()->getCommonInfo();
    JNIProxy::showWebView(type == enUrlType_Help ? common.help : common.aboutus, kWebViewType);
}

void RaidersLayer::exit() {
    JNIProxy::closeWebView();
    disableTouch();
}
