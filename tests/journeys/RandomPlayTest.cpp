#include "tests/journeys/DungeonRun.h"
#include "tests/journeys/Journey.h"

#include "Main/MainScene.h"

#include "Common/CConfirmLayer.h"
#include "Common/CommDlg.h"
#include "Common/Dialog1.h"
#include "Common/Dialog2.h"
#include "Common/DialogForGacha.h"
#include "Common/ScrollLayer.h"
#include "Common/ZVUtil.h"
#include "JNIProxy/BridgeCodes.h"

#include "Data/CGameData.h"

#include "engine/Files.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

// Random touches, drags, keys, shakes, platform events and clock jumps, seeded so that a failure repeats. The
// environment sets the long form: RANDOM_PLAY_SEED (the first seed), RANDOM_PLAY_SEEDS and RANDOM_PLAY_STEPS;
// RANDOM_PLAY_VERBOSE lists the steps and RANDOM_PLAY_SHOT names a picture of a dead end. Besides the tabs staying in
// reach, no other tab's view or dialog may go on answering touches.

namespace {

constexpr int kShortSeeds = 3;
constexpr int kShortSteps = 2000;
/// Steps between two proofs that the tabs can still be reached.
constexpr int kCheckEvery = 300;
/// Rounds of dialog buttons and bar taps a proof may take before the state counts as a dead end.
constexpr int kMostRecoveryRounds = 16;
constexpr float kBarY = 56;
constexpr float kTabX[] = {57, 162, 267, 372, 477, 582};
constexpr engine::Size kScreen{640, 960};
constexpr engine::Vec2 kEnterGame{320, 50};
/// A step that takes longer than this, in real seconds, has hung.
constexpr unsigned kMostStepSeconds = 60;
constexpr int kHungExit = 3;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

/// Where a run stands, for the message that repeats it should the process die.
struct Whereabouts {
    const char* account = "";
    std::uint64_t seed = 0;
    int step = 0;
    std::string action;
};
Whereabouts g_where;

std::string repeatCommand(const Whereabouts& where) {
    std::ostringstream command;
    command << "RANDOM_PLAY_SEED=" << where.seed << " RANDOM_PLAY_SEEDS=1 RANDOM_PLAY_STEPS=" << where.step + 1
            << " build/dev/bin/journeys_tests --gtest_filter='*RandomPlay*" << where.account << "*'";
    return command.str();
}

void printWhereabouts() {
    std::fprintf(stderr, "\nrandom play stopped: %s seed %llu step %d (after %s)\nrepeat with: %s\n", g_where.account,
                 static_cast<unsigned long long>(g_where.seed), g_where.step, g_where.action.c_str(),
                 repeatCommand(g_where).c_str());
}

/// A window that answers touches of its own: a question, a notice or a network dialog.
bool isDialog(const engine::Node& node) {
    return dynamic_cast<const Dialog1*>(&node) || dynamic_cast<const Dialog2*>(&node) ||
           dynamic_cast<const CommDlg*>(&node) || dynamic_cast<const DialogForGacha*>(&node) ||
           dynamic_cast<const CConfirmLayer*>(&node);
}

/// Whether the node stands on the screen and answers touches there: a dialog, or a layer that takes touches. A
/// menu's items are parked one by one and an empty list shows nothing, so neither counts.
bool answersTouches(const engine::Node& node) {
    constexpr engine::Rect kReach{{-50, -50}, {kScreen.width + 100, kScreen.height + 100}};
    if (!node.isShown() || !kReach.contains(node.toSurfaceSpace({0, 0})))
        return false;
    if (isDialog(node))
        return true;
    const auto* layer = dynamic_cast<const engine::Layer*>(&node);
    return layer && layer->isTouchEnabled() && !dynamic_cast<const engine::Menu*>(layer) &&
           !(dynamic_cast<const ScrollLayer*>(layer) && layer->children().empty());
}

std::string typeName(const engine::Node& node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

std::optional<std::string> answeringBelow(const engine::Node& node) {
    for (const auto& child : node.children()) {
        if (answersTouches(*child))
            return typeName(*child);
        if (std::optional<std::string> found = answeringBelow(*child))
            return found;
    }
    return std::nullopt;
}

/// A view or dialog of a tab that is not the current one but still answers touches: left behind when its tab was
/// left, it lies over or under the current tab and acts for a tab the player is not on.
std::optional<std::string> strayFromAnotherTab() {
    const MainScene& scene = *MainScene::Inst();
    const CUiLayerBase* current = scene.currentScreen();
    std::optional<std::string> found;
    for (int tab = 0; tab < static_cast<int>(std::size(kTabX)) && current; ++tab) {
        const CUiLayerBase* screen = scene.screen(tab);
        if (screen && screen != current && (found = answeringBelow(*screen)))
            return "tab " + std::to_string(tab) + "'s " + *found;
    }
    return std::nullopt;
}

class Player {
public:
    Player(Journey& journey, std::uint64_t seed) : m_journey(journey), m_random(seed), m_run(journey) {}

    /// One random action, described for the failure message.
    std::string step();
    /// Dialog buttons, the battle's menu and the bar's tabs until a tab shows; false when none ever does.
    bool reachATab();

private:
    int below(int bound) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(bound)); }
    float coordinate(float extent) { return static_cast<float>(below(static_cast<int>(extent) + 1)); }
    engine::Vec2 anywhere() { return {coordinate(kScreen.width), coordinate(kScreen.height)}; }
    std::string randomText();
    std::string tapANode();
    std::string drag();
    std::string bridgeEvent();
    std::string intoBattle();
    bool tabShows(int tab) const;
    bool tapTopmost(const std::vector<std::string>& choices);

    Journey& m_journey;
    std::mt19937_64 m_random;
    DungeonRun m_run;
    int m_nextTab = 0;
};

std::string Player::randomText() {
    static const char* const kPieces[] = {"a", "Z", "7", " ", "名", "é", "'", "\"", "%s", "\\", ";", "--", "\t"};
    std::string text;
    const int length = below(3) == 0 ? 40 + below(80) : 1 + below(6);
    for (int i = 0; i < length; ++i)
        text += kPieces[below(static_cast<int>(std::size(kPieces)))];
    return text;
}

std::string Player::tapANode() {
    const Json::Value nodes = m_journey.drive().visibleNodes();
    if (nodes.empty())
        return "no node";
    const Json::Value& node = nodes[below(static_cast<int>(nodes.size()))];
    m_journey.drive().tap({node["x"].asFloat(), node["y"].asFloat()});
    return "tap node " + node.get("text", node.get("image", "").asString()).asString();
}

std::string Player::drag() {
    engine::Vec2 at = anywhere();
    hosts::Driver& drive = m_journey.drive();
    drive.down(at);
    const int moves = 1 + below(8);
    for (int i = 0; i < moves; ++i) {
        at = {at.x + static_cast<float>(below(161) - 80), at.y + static_cast<float>(below(161) - 80)};
        drive.move(at);
    }
    drive.up(at);
    return "drag of " + std::to_string(moves);
}

std::string Player::bridgeEvent() {
    static const int kCodes[] = {jEventpayRequest, jEventPayFail,      jEventPaySuccess, jSinaWeiboLogin,
                                 jEventUCLogin,    j91Login,           jEventWeidaiPaid, jEventPayScreenLeft,
                                 jEventXMLogin,    kLoginFailCodes[0], kPayWaitCodes[0], -1};
    const int code = kCodes[below(static_cast<int>(std::size(kCodes)))];
    const std::string text = below(2) == 0 ? std::string() : " " + randomText();
    m_journey.drive().run("event " + std::to_string(code) + text);
    return "event " + std::to_string(code);
}

std::string Player::intoBattle() {
    if (CGameData::Inst()->isNewbie() || CGameData::Inst()->isFighting())
        return "no battle";
    m_journey.drive().tap({kTabX[enBottomTab_Arena], kBarY});
    m_journey.wait(1.5);
    const bool entered = m_run.choose("Floor 8") && m_run.choose("Room 8-1") && m_run.takeFirstHelper();
    return entered ? "into battle" : "battle not reached";
}

std::string Player::step() {
    hosts::Driver& drive = m_journey.drive();
    const int roll = below(100);
    if (roll < 25) {
        const engine::Vec2 at = anywhere();
        drive.tap(at);
        return "tap " + std::to_string(at.x) + " " + std::to_string(at.y);
    }
    if (roll < 50)
        return tapANode();
    if (roll < 63)
        return drag();
    if (roll < 73) {
        const double seconds = 0.1 * (1 + below(30));
        m_journey.wait(seconds);
        return "wait " + std::to_string(seconds);
    }
    if (roll < 77) {
        drive.run("type " + randomText());
        return "type";
    }
    if (roll < 80) {
        drive.run("backspace");
        return "backspace";
    }
    if (roll < 82) {
        drive.run("shake");
        return "shake";
    }
    if (roll < 85)
        return bridgeEvent();
    if (roll < 88) {
        const int seconds = below(4) == 0 ? below(3 * 86400) : below(600);
        drive.run("clock " + std::to_string(seconds));
        return "clock " + std::to_string(seconds);
    }
    if (roll < 99) {
        const int tab = below(static_cast<int>(std::size(kTabX)));
        drive.tap({kTabX[tab], kBarY});
        m_journey.wait(1);
        return "tab " + std::to_string(tab);
    }
    return intoBattle();
}

bool Player::tabShows(int tab) const {
    MainScene& scene = *MainScene::Inst();
    return !CGameData::Inst()->isFighting() && scene.currentScreen() && scene.currentScreen() == scene.screen(tab) &&
           scene.getBottomPanelIsEnableOrNot();
}

bool Player::tapTopmost(const std::vector<std::string>& choices) {
    // Later nodes are drawn over earlier ones: the last one shown is the one a finger reaches.
    std::optional<engine::Vec2> top;
    for (const Json::Value& node : m_journey.drive().visibleNodes()) {
        const std::string shown = node.get("text", node.get("image", "").asString()).asString();
        if (std::find(choices.begin(), choices.end(), shown) != choices.end())
            top = engine::Vec2{node["x"].asFloat(), node["y"].asFloat()};
    }
    if (top) {
        if (std::getenv("RANDOM_PLAY_VERBOSE"))
            std::fprintf(stderr, "recovery taps %.0f %.0f\n", top->x, top->y);
        m_journey.drive().tap(*top);
        m_journey.wait(1);
    }
    return top.has_value();
}

bool Player::reachATab() {
    const std::vector<std::string> dialogButtons = {localized("back"), localized("cancelTip"), localized("sureTip"),
                                                    "fr_button.png", "click to continue.png"};
    for (int round = 0; round < kMostRecoveryRounds; ++round) {
        m_journey.wait(1);
        // A web view's page may lie under a board whose OK is the way on: the topmost button is the one to take.
        if (m_journey.webView() && tapTopmost({localized("back"), localized("sureTip")}))
            continue;
        if (CGameData::Inst()->isFighting() && m_run.giveUp())
            continue;
        if (m_journey.tap("noaccountlogin.png")) {
            m_journey.wait(3);
            continue;
        }
        tapTopmost(dialogButtons);
        const int tab = m_nextTab;
        m_nextTab = (m_nextTab + 1) % static_cast<int>(std::size(kTabX));
        m_journey.drive().tap({kTabX[tab], kBarY});
        m_journey.wait(2);
        if (tabShows(tab))
            return true;
        // Still on the title, or a result screen that waits for a touch anywhere.
        m_journey.drive().tap(kEnterGame);
        m_journey.wait(1);
    }
    return false;
}

struct Account {
    const char* name;
    /// A returning player starts on the main screen; a new one at the tutorial's first step.
    bool returning;
};

class RandomPlay : public testing::TestWithParam<Account> {};

/// Plays one seed from the first screen on; the failures are the test's.
void playOneSeed(const Account& account, std::uint64_t seed, int steps) {
    g_where.seed = seed;
    Journey journey(account.name);
    if (account.returning) {
        journey.reachMainScreen();
    } else {
        journey.enterGame();
        journey.logIn();
    }
    Player player(journey, seed);
    for (int step = 0; step < steps; ++step) {
        g_where.step = step;
        alarm(kMostStepSeconds);
        g_where.action = player.step();
        if (std::getenv("RANDOM_PLAY_VERBOSE"))
            std::fprintf(stderr, "step %d: %s\n", step, g_where.action.c_str());
        if (!engine::files().missingAssets().empty()) {
            ADD_FAILURE() << "a picture or sound is missing after " << account.name << " seed " << seed << " step "
                          << step << " (" << g_where.action << "): " << engine::files().missingAssets().front()
                          << "\nrepeat with: " << repeatCommand(g_where);
            return;
        }
        if (const std::optional<std::string> stray = strayFromAnotherTab()) {
            ADD_FAILURE() << *stray << " still answers touches while another tab is current, after " << account.name
                          << " seed " << seed << " step " << step << " (" << g_where.action
                          << ")\nrepeat with: " << repeatCommand(g_where);
            return;
        }
        const bool proof = (step + 1) % kCheckEvery == 0 || step + 1 == steps;
        // A new player cannot reach the tabs before the tutorial has let them.
        if (proof && !CGameData::Inst()->isNewbie() && !player.reachATab()) {
            ADD_FAILURE() << "no tab could be reached after " << account.name << " seed " << seed << " step " << step
                          << " (" << g_where.action << ")\nrepeat with: " << repeatCommand(g_where)
                          << "\non screen: " << hosts::compactJson(journey.drive().visibleNodes());
            if (const char* picture = std::getenv("RANDOM_PLAY_SHOT"))
                journey.drive().shot(picture);
            return;
        }
    }
    alarm(0);
}

void stepTookTooLong(int) {
    std::fprintf(stderr, "\na step hung for %u s", kMostStepSeconds);
    printWhereabouts();
    _exit(kHungExit);
}

/// Whether the test has failed since it held this many results: a seed's process inherits those of the seeds
/// before it.
bool failedSince(int earlierParts) {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int part = earlierParts; part < result.total_part_count(); ++part)
        if (result.GetTestPartResult(part).failed())
            return true;
    return false;
}

/// Each seed runs in a process of its own, as the game's singletons live as long as the process; a crash or a hang
/// fails that seed alone.
bool playInAProcess(const Account& account, std::uint64_t seed, int steps) {
    std::fflush(nullptr);
    const int earlierParts = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const TempFolder leftBehind;
    const pid_t child = fork();
    if (child == 0) {
        makeTempFoldersIn(leftBehind);
        // A run that is stopped takes its seed's process with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::signal(SIGALRM, stepTookTooLong);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(printWhereabouts);
#endif
        playOneSeed(account, seed, steps);
#if defined(__SANITIZE_ADDRESS__)
        // The run is over and its game closed: what it still holds unreachable has leaked.
        if (__lsan_do_recoverable_leak_check() != 0)
            ADD_FAILURE() << "memory leaked in " << account.name << " seed " << seed;
#endif
        std::fflush(nullptr);
        _exit(failedSince(earlierParts) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (clean)
        std::printf("%s seed %llu: %d steps clean\n", account.name, static_cast<unsigned long long>(seed), steps);
    return clean;
}

TEST_P(RandomPlay, NothingCrashesAndTheTabsStayInReach) {
    const Account account = GetParam();
    const std::uint64_t firstSeed = static_cast<std::uint64_t>(fromEnvironment("RANDOM_PLAY_SEED", 1));
    const int seeds = fromEnvironment("RANDOM_PLAY_SEEDS", kShortSeeds);
    const int steps = fromEnvironment("RANDOM_PLAY_STEPS", kShortSteps);
    g_where.account = account.name;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(seeds); ++seed)
        EXPECT_TRUE(playInAProcess(account, seed, steps)) << account.name << " seed " << seed << " failed";
}

INSTANTIATE_TEST_SUITE_P(Accounts, RandomPlay, testing::Values(Account{"newcomer", false}, Account{"veteran", true}),
                         [](const testing::TestParamInfo<Account>& account) {
                             return std::string(account.param.name);
                         });

} // namespace
