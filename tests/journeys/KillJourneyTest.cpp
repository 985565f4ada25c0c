// The game may be killed at any moment: by the phone, by the player, by a flat battery. Each launch here runs in a
// process of its own, on one data folder, and is killed with SIGKILL at a moment drawn from a seed. The next launch
// must still reach the main scene with every change the game had acknowledged: the lock flags set in the card box
// and the music switch. KILL_SEED and KILL_COUNT set the long form.
#include "tests/journeys/Journey.h"

#include "Main/MainScene.h"

#include "Cards/CGeneralLayer.h"
#include "Cards/PackCard.h"
#include "Common/ZVUtil.h"
#include "Other/OtherMain.h"
#include "Other/SettingLayer.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr std::uint64_t kShortSeed = 20'261'229;
constexpr int kShortKills = 10;
/// Real milliseconds after a launch has proved itself, before the kill: enough for several changes.
constexpr int kLongestPlayMs = 2500;
/// A launch that proves nothing within this many real seconds has hung.
constexpr int kMostLaunchSeconds = 120;
/// Each launch finds the clock ten minutes on.
constexpr std::int64_t kSecondsBetweenLaunches = 600;
constexpr float kLowestTap = 260;
constexpr double kLookingSeconds = 3;
constexpr engine::Vec2 kBackButton{60, 770};

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

/// What the launches have been told is done, one line a change, written only once the game has acknowledged it. A
/// switch about to be turned is written first as pending: a kill in between may leave it either way.
struct Acknowledged {
    std::set<std::string> locked;
    std::optional<bool> music;
    std::optional<bool> pendingMusic;

    static Acknowledged read(const std::string& path) {
        Acknowledged done;
        std::ifstream in(path);
        std::string kind;
        std::string value;
        while (in >> kind >> value) {
            if (kind == "lock") {
                done.locked.insert(value);
            } else if (kind == "music") {
                done.music = value == "on";
                done.pendingMusic.reset();
            } else if (kind == "pending-music") {
                done.pendingMusic = value == "on";
            }
        }
        return done;
    }

    bool musicInPlace(bool on) const { return !music || on == *music || (pendingMusic && on == *pendingMusic); }
};

void acknowledge(const std::string& path, const std::string& line) {
    std::ofstream(path, std::ios::app) << line << '\n' << std::flush;
}

void settle(Journey& journey, double seconds = 0.8) {
    journey.wait(seconds);
}

void tapNode(Journey& journey, const engine::Node& node) {
    const engine::Size size = node.contentSize();
    journey.drive().tap(node.toSurfaceSpace({size.width / 2, size.height / 2}));
    settle(journey);
}

/// Locks one more card of the box that shows above the pick panel; false when none is left to lock.
bool lockACard(Journey& journey, const std::string& ackFile) {
    if (!journey.tap("Army"))
        return false;
    settle(journey, 1);
    if (!journey.tap("Card Box"))
        return false;
    settle(journey, 1);
    auto& tab = *static_cast<CGeneralLayer*>(MainScene::Inst()->screen(enBottomTab_General));
    const Package* box = tab.package();
    CGameData& store = *CGameData::Inst();
    for (int i = 0; box && i < box->ownedCount(); ++i) {
        const PackCard* cell = box->cellAt(i);
        if (!cell || store.getIsLock(cell->getUcid()) || store.isOneOfTeam(cell->getUcid()))
            continue;
        const engine::Size size = cell->cellSize();
        if (cell->toSurfaceSpace({0, -size.height}).y < kLowestTap)
            continue;
        const std::string ucid = cell->getUcid();
        journey.drive().tap(cell->toSurfaceSpace({size.width / 2, -size.height / 2}));
        settle(journey, 0.6);
        if (!journey.tap("button_lock.png") || !store.getIsLock(ucid))
            return false;
        acknowledge(ackFile, "lock " + ucid);
        journey.tapDesign(kBackButton);
        settle(journey, 1);
        return true;
    }
    return false;
}

/// Turns the music switch over, and leaves the settings after a look at it.
void turnTheMusicSwitch(Journey& journey, const std::string& ackFile) {
    if (!journey.tap("More"))
        return;
    settle(journey, 1);
    if (!journey.tap(localized("otherMainTip2")))
        return;
    settle(journey);
    auto& other = *dynamic_cast<OtherMain*>(MainScene::Inst()->screen(enBottomTab_Other));
    const bool on = !CGameData::Inst()->getMusicValue();
    const char* word = on ? "on" : "off";
    acknowledge(ackFile, std::string("pending-music ") + word);
    tapNode(journey, other.settings().item(on ? SettingLayer::kMusicOnTag : SettingLayer::kMusicOffTag));
    if (CGameData::Inst()->getMusicValue() == on)
        acknowledge(ackFile, std::string("music ") + word);
    settle(journey, kLookingSeconds);
    tapNode(journey, other.settings().item(SettingLayer::kBackTag));
}

/// What a launch reports to the test before it is killed.
enum class Report : char { Proved = 'P', Broken = 'B' };

void report(int pipe, Report what, const std::string& why = {}) {
    const std::string message = static_cast<char>(what) + why + '\n';
    [[maybe_unused]] const ssize_t written = write(pipe, message.data(), message.size());
}

/// One launch: it proves that what was acknowledged before is in place, then plays until it is killed.
[[noreturn]] void launch(const std::string& dataDir, std::int64_t clock, int pipe) {
    const std::string ackFile = dataDir + "/acknowledged.txt";
    const Acknowledged before = Acknowledged::read(ackFile);
    std::ostringstream broken;
    {
        Journey journey("veteran", dataDir, clock);
        journey.enterGame();
        // A later launch logs in by itself with the account that the platform keeps.
        if (journey.shows("noaccountlogin.png"))
            journey.logIn();
        journey.readNotices();
        CGameData& store = *CGameData::Inst();
        if (MainScene::Inst() == nullptr ||
            MainScene::Inst()->currentScreen() != MainScene::Inst()->screen(enBottomTab_Arena))
            broken << "the main scene is not reached; ";
        for (const std::string& ucid : before.locked)
            if (!store.getIsLock(ucid))
                broken << "the lock of " << ucid << " is lost; ";
        if (!before.musicInPlace(store.getMusicValue()))
            broken << "the music switch is lost; ";
        if (!broken.str().empty()) {
            report(pipe, Report::Broken, broken.str());
            _exit(1);
        }
        report(pipe, Report::Proved);
        for (;;) {
            turnTheMusicSwitch(journey, ackFile);
            lockACard(journey, ackFile);
            if (journey.tap("Quest"))
                settle(journey, 1);
        }
    }
}

/// Waits for the launch's report; empty when it said nothing in time.
std::string awaitReport(int pipe) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kMostLaunchSeconds);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{pipe, POLLIN, 0};
        if (poll(&waiting, 1, 1000) <= 0)
            continue;
        char piece[512];
        const ssize_t got = read(pipe, piece, sizeof piece);
        if (got <= 0)
            break;
        text.append(piece, static_cast<std::size_t>(got));
    }
    return text;
}

/// Kills the launch; false when it had already ended by itself, which a launch that plays on never does.
bool killAndReap(pid_t child) {
    int status = 0;
    const bool alive = waitpid(child, &status, WNOHANG) == 0;
    if (alive) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    return alive;
}

} // namespace

TEST(KillJourney, EveryLaunchAfterAKillFindsTheMainSceneAndWhatWasAcknowledged) {
    const std::uint64_t seed = fromEnvironment("KILL_SEED", kShortSeed);
    const int kills = static_cast<int>(fromEnvironment("KILL_COUNT", kShortKills));
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> playMs(0, kLongestPlayMs);
    TempFolder data;
    // The moments are drawn from the seed, but they fall in real time, so a repeat comes close rather than exact.
    const std::string where = "seed " + std::to_string(seed) + " (repeat with KILL_SEED=" + std::to_string(seed) +
                              " KILL_COUNT=" + std::to_string(kills) +
                              " build/dev/bin/journeys_tests --gtest_filter='KillJourney.*')";

    // The last launch is not killed before it has proved itself.
    for (int launchNumber = 0; launchNumber <= kills; ++launchNumber) {
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            launch(data.path(), Journey::kStart + launchNumber * kSecondsBetweenLaunches, pipes[1]);
        }
        close(pipes[1]);
        const std::string said = awaitReport(pipes[0]);
        const int waitMs = playMs(random);
        if (!said.empty() && said[0] == static_cast<char>(Report::Proved) && launchNumber < kills)
            usleep(static_cast<useconds_t>(waitMs) * 1000);
        const bool killed = killAndReap(child);
        close(pipes[0]);
        ASSERT_FALSE(said.empty()) << where << ", launch after kill " << launchNumber << " said nothing";
        ASSERT_EQ(said[0], static_cast<char>(Report::Proved))
            << where << ", launch after kill " << launchNumber << ": " << said.substr(1);
        ASSERT_TRUE(killed) << where << ", launch after kill " << launchNumber << " ended by itself while playing";
    }
    const Acknowledged done = Acknowledged::read(data.path("acknowledged.txt"));
    EXPECT_FALSE(done.locked.empty()) << where << ": the launches locked nothing, so the proof proved little";
    EXPECT_TRUE(done.music) << where << ": the music switch was never turned";
    std::printf("%d kills, %zu locks acknowledged, %s\n", kills, done.locked.size(), where.c_str());
}
