#include "tests/journeys/Journey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
constexpr engine::Size kDesign{640, 960};
constexpr engine::Vec2 kEnterGame{320, 50};
constexpr double kLoadingSeconds = 2.5;
constexpr double kLoginSeconds = 3;
constexpr int kMostNotices = 20;
} // namespace

Journey::Journey(const std::string& account, engine::Size size) : Journey(account, size, {}) {}

Journey::Journey(const std::string& account, const std::string& dataDir) : Journey(account, {640, 960}, dataDir) {}

Journey::Journey(const std::string& account, const std::string& dataDir, std::int64_t clock)
    : Journey(account, {640, 960}, dataDir, clock) {}

Journey::Journey(const std::string& account, engine::Size size, const std::string& dataDir, std::int64_t clock)
    : m_size(size) {
    hosts::HostOptions options;
    options.dataDir = dataDir.empty() ? m_data.path() : dataDir;
    options.account = account;
    options.size = size;
    options.clock = clock;
    if (faults::active())
        m_faults = std::make_unique<faults::Rig>(options, clock);
    std::string error;
    m_driver = hosts::Driver::open({options, SG_ASSET_DIR}, error);
    if (!m_driver)
        throw std::runtime_error(error);
    if (m_faults)
        m_faults->attach(*this);
}

Journey::~Journey() {
    if (m_faults)
        m_faults->finish();
}

std::optional<engine::Vec2> Journey::find(const std::string& textOrImage) {
    const Json::Value seen = dump();
    for (const Json::Value& node : seen["nodes"])
        if (node["text"].asString() == textOrImage || node["image"].asString() == textOrImage)
            return engine::Vec2{node["x"].asFloat(), node["y"].asFloat()};
    return std::nullopt;
}

bool Journey::tap(const std::string& textOrImage) {
    const std::optional<engine::Vec2> at = find(textOrImage);
    if (at)
        m_driver->tap(*at);
    return at.has_value();
}

std::optional<std::string> Journey::webView() {
    const Json::Value view = dump()["webView"];
    return view.isString() ? std::optional(view.asString()) : std::nullopt;
}

void Journey::tapDesign(engine::Vec2 point) {
    step();
    m_driver->tap(surfacePoint(point));
}

engine::Vec2 Journey::surfacePoint(engine::Vec2 designPoint) const {
    const float scale = std::min(m_size.width / kDesign.width, m_size.height / kDesign.height);
    const engine::Vec2 margin{(m_size.width - kDesign.width * scale) / 2, (m_size.height - kDesign.height * scale) / 2};
    return margin + designPoint * scale;
}

void Journey::enterGame() {
    wait(1);
    tapDesign(kEnterGame);
    wait(kLoadingSeconds);
}

void Journey::logIn() {
    ASSERT_TRUE(tap("noaccountlogin.png"));
    wait(kLoginSeconds);
}

int Journey::readNotices() {
    int shown = 0;
    while (shows("noticeBoard.png") && shown < kMostNotices) {
        ++shown;
        tap("fr_button.png");
        wait(0.5);
    }
    return shown;
}

void Journey::reachMainScreen() {
    enterGame();
    logIn();
    readNotices();
}
