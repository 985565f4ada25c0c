#include "Main/AppDelegate.h"

#include "engine/Label.h"
#include "engine/Stage.h"

namespace {

constexpr double kFrameInterval = 0.02;

} // namespace

bool AppDelegate::onLaunch() {
    auto& stage = engine::stage();
    stage.setFrameInterval(kFrameInterval);
    auto scene = engine::make<engine::Scene>();
    auto title = scene->addChild(engine::make<engine::Label>("Stone Generals", "huakangfont.ttf", 48.0F));
    title->setPosition(stage.surfaceSize().centre());
    stage.replaceScene(scene);
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::stage().pause();
}

void AppDelegate::onEnterForeground() {
    engine::stage().resume();
}
