/*
 * Starts the game on the start scene and makes the stage and the music pause and resume together.
 */
#include "Main/AppDelegate.h"

#include "Main/BeginScene.h"
#include "Main/MainScene.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Stage.h"

namespace {
constexpr double kFrameInterval = 0.02;
} // namespace

AppDelegate::~AppDelegate() {
    // Once the engine has stopped, the main scene is left alone.
    if (engine::Engine::isRunning())
        MainScene::dropInstance();
}

bool AppDelegate::onLaunch() {
    auto& stage = engine::stage();
    stage.setFrameInterval(kFrameInterval);
    stage.replaceScene(BeginScene::scene());
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::stage().pause();
    engine::audio().pauseMusic();
}

void AppDelegate::onEnterForeground() {
    engine::stage().resume();
    engine::audio().resumeMusic();
}
