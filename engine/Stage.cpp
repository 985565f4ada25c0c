/*
 * Drives the scene: a frame measures the time passed, runs the schedules of the busy nodes,
 * switches scenes and lets go of removed nodes. Scene changes and the end are only requested in
 * between and carried out by the frame, so callbacks do not lose their scene midway.
 */
#include "engine/Stage.h"

#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Schedule.h"

#include <algorithm>

namespace engine {

Stage::Stage(const Clock& clock, Size surfaceSize)
    : m_clock(clock), m_surfaceSize(surfaceSize), m_lastFrameTime(clock.frameTime()), m_overlay(make<Node>()) {
    m_overlay->joinStage();
}

Stage::~Stage() {
    takeDown();
}

void Stage::runFrame() {
    if (m_endRequested)
        takeDown();
    if (m_ended)
        return;
    const double now = m_clock.frameTime();
    // The frame time is taken even while paused, and a clock that went backwards counts as no
    // time.
    const double elapsed = now - std::exchange(m_lastFrameTime, now);
    if (!m_paused)
        advance(std::max(elapsed, 0.0));
    if (m_nextScene)
        showNextScene();
    // A destructor may remove further nodes, so the list is let go of as a whole.
    std::exchange(m_removedNodes, {});
}

void Stage::advance(double elapsed) {
    // The copy keeps the nodes alive through all phases and stays unaffected by nodes that become
    // busy meanwhile. One phase finishes for all nodes before the next begins.
    const std::vector<Ref<Node>> nodes = m_busyNodes;
    for (const auto& node : nodes)
        node->m_schedule->beginFrame();
    for (const auto phase : {&Schedule::runActions, &Schedule::runUpdate, &Schedule::runTimers}) {
        for (const auto& node : nodes)
            (node->m_schedule.get()->*phase)(elapsed);
    }
    // The list is rebuilt from its current state, so nodes added during the phases are kept and
    // idle or departed ones drop out.
    for (const auto& node : std::exchange(m_busyNodes, {})) {
        node->m_schedule->listed = node->isRunning() && !node->m_schedule->isIdle();
        if (node->m_schedule->listed)
            m_busyNodes.push_back(node);
    }
}

void Stage::showNextScene() {
    // The waiting scene becomes the current one and its slot is emptied. The old scene leaves
    // before the new one joins.
    const Ref<Scene> previous = std::exchange(m_scene, std::exchange(m_nextScene, nullptr));
    if (previous) {
        previous->leaveStage();
        previous->stopEverything();
    }
    if (m_scene)
        m_scene->joinStage();
}

void Stage::takeDown() {
    m_ended = true;
    // With no scene waiting, the switch below just removes the current one.
    m_nextScene = nullptr;
    showNextScene();
    m_overlay->removeAllChildren();
    m_busyNodes.clear();
    // Destroying nodes can put more on the list, so it is emptied until nothing follows.
    while (!m_removedNodes.empty())
        std::exchange(m_removedNodes, {});
}

void Stage::pause() {
    m_paused = true;
}

void Stage::resume() {
    // The time spent paused is skipped; resuming a stage that is not paused changes nothing.
    if (std::exchange(m_paused, false))
        m_lastFrameTime = m_clock.frameTime();
}

void Stage::collect(DrawList& list) const {
    list.reset(m_surfaceSize);
    if (m_scene)
        m_scene->collect(list, {});
    m_overlay->collect(list, {});
}

bool Stage::savePng(const std::string& path) {
    DrawList list;
    collect(list);
    if (!m_camera)
        m_camera = std::make_unique<OffscreenRenderer>(m_surfaceSize);
    m_camera->draw(list);
    return m_camera->savePng(path);
}

} // namespace engine
