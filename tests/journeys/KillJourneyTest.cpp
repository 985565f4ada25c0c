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
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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
/// The music switch's name among the acknowledged changes; the others are cards.
constexpr const char* kMusic = "music";
constexpr engine::Vec2 kBackButton{60, 770};

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

void acknowledge(const std::string& path, const std::string& line) {
    std::ofstream(path, std::ios::app) << line << '\n' << std::flush;
}

/// What the launches have been told is done, one line a change, written only once the game has acknowledged it. A
/// change about to be made is written first as pending: a kill in between may leave it either way.
struct Acknowledged {
    /// The lock flags by card, and the music switch under the name "music".
    std::map<std::string, bool> values;
    /// Changes begun and not acknowledged, each until the next acknowledgement of its own.
    std::map<std::string, bool> pending;
    int changes = 0;

    static Acknowledged read(const std::string& path) {
        Acknowledged done;
        std::ifstream in(path);
        std::string kind;
        std::string name;
        std::string value;
        while (in >> kind >> name >> value) {
            if (kind == "pending") {
                done.pending[name] = value == "on";
            } else {
                done.values[name] = value == "on";
                done.pending.erase(name);
                ++done.changes;
            }
        }
        return done;
    }

    /// Whether what is stored now agrees with what was acknowledged.
    bool inPlace(const std::string& name, bool now) const {
        const auto acknowledged = values.find(name);
        return acknowledged == values.end() || now == acknowledged->second ||
               (pending.contains(name) && pending.at(name) == now);
    }
};

/// Writes the change as pending, makes it and, once the game shows it made, acknowledges it.
template <typename Make, typename Shown>
void change(const std::string& ackFile, const std::string& name, bool on, Make make, Shown shown) {
    const std::string line = name + (on ? " on" : " off");
    acknowledge(ackFile, "pending " + line);
    make();
    if (shown() == on)
        acknowledge(ackFile, "done " + line);
}

void settle(Journey& journey, double seconds = 0.8) {
    journey.wait(seconds);
}

void tapNode(Journey& journey, const engine::Node& node) {
    const engine::Size size = node.contentSize();
    journey.drive().tap(node.toSurfaceSpace({size.width / 2, size.height / 2}));
    settle(journey);
}

/// Turns over the lock of one of the box's cards that show above the pick panel, a different one each time.
void turnALock(Journey& journey, const std::string& ackFile) {
    if (!journey.tap("Army"))
        return;
    settle(journey, 1);
    if (!journey.tap("Card Box"))
        return;
    settle(journey, 1);
    auto& tab = *static_cast<CGeneralLayer*>(MainScene::Inst()->screen(enBottomTab_General));
    const Package* box = tab.package();
    CGameData& store = *CGameData::Inst();
    std::vector<const PackCard*> shown;
    for (int i = 0; box && i < box->ownedCount(); ++i) {
        const PackCard* cell = box->cellAt(i);
        if (cell && !store.isOneOfTeam(cell->getUcid()) &&
            cell->toSurfaceSpace({0, -cell->cellSize().height}).y >= kLowestTap)
            shown.push_back(cell);
    }
    if (shown.empty())
        return;
    const PackCard& cell = *shown[static_cast<std::size_t>(Acknowledged::read(ackFile).changes) % shown.size()];
    const std::string ucid = cell.getUcid();
    const engine::Size size = cell.cellSize();
    journey.drive().tap(cell.toSurfaceSpace({size.width / 2, -size.height / 2}));
    settle(journey, 0.6);
    const bool lock = !store.getIsLock(ucid);
    change(
        ackFile, ucid, lock, [&] { journey.tap(lock ? "button_lock.png" : "button_unlock.png"); },
        [&] { return store.getIsLock(ucid); });
    journey.tapDesign(kBackButton);
    settle(journey, 1);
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
    change(
        ackFile, kMusic, on,
        [&] { tapNode(journey, other.settings().item(on ? SettingLayer::kMusicOnTag : SettingLayer::kMusicOffTag)); },
        [] { return CGameData::Inst()->getMusicValue(); });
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
        const auto stored = [&](const std::string& name) {
            return name == kMusic ? store.getMusicValue() : store.getIsLock(name);
        };
        for (const auto& [name, on] : before.values) {
            if (!before.inPlace(name, stored(name)))
                broken << "the " << (name == kMusic ? "music switch" : "lock of card " + name) << " is lost; ";
        }
        if (!broken.str().empty()) {
            report(pipe, Report::Broken, broken.str());
            _exit(1);
        }
        // A change cut off by the kill is now whatever this launch found stored.
        for (const auto& [name, on] : before.pending)
            acknowledge(ackFile, "done " + name + (stored(name) ? " on" : " off"));
        report(pipe, Report::Proved);
        for (;;) {
            turnTheMusicSwitch(journey, ackFile);
            turnALock(journey, ackFile);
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
        const TempFolder leftBehind;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            makeTempFoldersIn(leftBehind);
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
    EXPECT_GT(done.values.size(), 1U) << where << ": the launches changed too little for the proof to prove much";
    EXPECT_TRUE(done.values.contains(kMusic)) << where << ": the music switch was never turned";
    std::printf("%d kills, %d changes acknowledged on %zu cards and the music, %s\n", kills, done.changes,
                done.values.size() - 1, where.c_str());
}
