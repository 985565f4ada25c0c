#include "tests/journeys/faults/Recovery.h"

#include "tests/journeys/DungeonRun.h"
#include "tests/journeys/Journey.h"

#include "Main/MainScene.h"

#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace faults {
namespace {

constexpr int kMostRounds = 16;
/// The bar's buttons, in design points.
constexpr float kBarY = 56;
constexpr float kTabX[] = {57, 162, 267, 372, 477, 582};
constexpr int kTabCount = static_cast<int>(std::size(kTabX));
constexpr engine::Vec2 kEnterGame{320, 50};
constexpr double kLoginSeconds = 3;
constexpr engine::Size kDesign{640, 960};
constexpr const char* kNetworkDialog = "commdlg.png";

/// FAULTS_VERBOSE lists each touch of the way back.
void trace(const char* what, const std::string& detail = {}) {
    CGameData& store = *CGameData::Inst();
    if (std::getenv("FAULTS_VERBOSE"))
        std::fprintf(stderr, "recovery: %s %s (request status %d, login %d, newbie %d, scene %d)\n", what,
                     detail.c_str(), store.getReqStat(), store.chkLogin(), store.isNewbie(),
                     MainScene::s_pcIf != nullptr);
}

bool tabShows(int tab) {
    const MainScene* scene = MainScene::s_pcIf;
    return scene && !CGameData::Inst()->isFighting() && scene->currentScreen() &&
           scene->currentScreen() == scene->screen(tab) && scene->getBottomPanelIsEnableOrNot();
}

/// Later nodes are drawn over earlier ones: the last one shown is the one a finger reaches.
/// Where a finger can reach: the network dialog's box while it shows, since it takes every touch; else the design's
/// area, beyond whose edges nodes wait to slide in.
struct Reach {
    engine::Vec2 low;
    engine::Vec2 high;

    bool holds(const Json::Value& node) const {
        const float x = node["x"].asFloat();
        const float y = node["y"].asFloat();
        return x >= low.x && x <= high.x && y >= low.y && y <= high.y;
    }
};

Reach reachOf(Journey& journey, const Json::Value& nodes) {
    Reach reach{journey.surfacePoint({0, 0}), journey.surfacePoint({kDesign.width, kDesign.height})};
    for (const Json::Value& node : nodes) {
        if (node["image"].asString() != kNetworkDialog)
            continue;
        const engine::Vec2 half{node["w"].asFloat() / 2, node["h"].asFloat() / 2};
        const engine::Vec2 centre{node["x"].asFloat(), node["y"].asFloat()};
        reach = {centre - half, centre + half};
    }
    return reach;
}

/// Later nodes are drawn over earlier ones: the last one shown is the one a finger reaches.
bool tapTopmost(Journey& journey, const std::vector<std::string>& choices) {
    const Json::Value nodes = journey.drive().visibleNodes();
    const Reach reach = reachOf(journey, nodes);
    std::optional<engine::Vec2> top;
    for (const Json::Value& node : nodes) {
        const std::string shown = node.get("text", node.get("image", "").asString()).asString();
        if (reach.holds(node) && std::find(choices.begin(), choices.end(), shown) != choices.end())
            top = engine::Vec2{node["x"].asFloat(), node["y"].asFloat()};
    }
    if (top) {
        trace("taps", std::to_string(top->x) + " " + std::to_string(top->y));
        journey.drive().tap(*top);
        journey.wait(1);
    }
    return top.has_value();
}

bool tapTab(Journey& journey, int tab) {
    journey.tapDesign({kTabX[tab], kBarY});
    journey.wait(2);
    return tabShows(tab);
}

/// A tutorial player has nowhere else to go than the tutorial, from the kingdom's choice on.
bool inTheTutorial() {
    const MainScene* scene = MainScene::s_pcIf;
    CGameData& store = *CGameData::Inst();
    // Its battles are guided, and cannot be given up.
    return scene && store.isNewbie() && (store.isFighting() || !scene->networkDialog());
}

} // namespace

bool reachTheTabs(Journey& journey) {
    // A captioned button says what it does; a bare one may only roll a name.
    const std::vector<std::string> captions = {localized("back"), localized("cancelTip"), localized("sureTip"),
                                               "click to continue.png", "noaccountlogin.png"};
    const std::vector<std::string> bare = {"fr_button.png"};
    DungeonRun run(journey);
    for (int round = 0; round < kMostRounds; ++round) {
        journey.wait(1);
        if (journey.webView() && journey.tap(localized("back")))
            continue;
        if (inTheTutorial())
            return true;
        if (CGameData::Inst()->isFighting() && run.giveUp())
            continue;
        if (tapTopmost(journey, captions) || tapTopmost(journey, bare)) {
            // The login button takes a while.
            journey.wait(kLoginSeconds);
            continue;
        }
        const int tab = round % kTabCount;
        if (tapTab(journey, tab))
            return tapTab(journey, (tab + 1) % kTabCount);
        trace("taps the bar", std::to_string(tab));
        // Still on the title, or a screen that waits for a touch anywhere.
        journey.tapDesign(kEnterGame);
        journey.wait(1);
    }
    return false;
}

} // namespace faults
