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

Journey::Journey(const std::string& account, engine::Size size) : m_size(size) {
    hosts::HostOptions options;
    options.dataDir = m_data.path();
    options.account = account;
    options.size = size;
    options.clock = kStart;
    std::string error;
    m_driver = hosts::Driver::open({options, SG_ASSET_DIR}, error);
    if (!m_driver)
        throw std::runtime_error(error);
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
    const float scale = std::min(m_size.width / kDesign.width, m_size.height / kDesign.height);
    const engine::Vec2 margin{(m_size.width - kDesign.width * scale) / 2, (m_size.height - kDesign.height * scale) / 2};
    m_driver->tap(margin + point * scale);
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
