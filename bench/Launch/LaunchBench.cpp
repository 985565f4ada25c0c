#include "hosts/drive/Driver.h"

#include "tests/support/TempFolder.h"

#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The launch to the title may cost this many times a bare program that loads what the title shows. Each launch of the
// game is set against the bare launch that follows it, and the median of those ratios is judged: what the machine is
// doing besides changes from second to second, and a launch and the next one meet it alike.
constexpr double kLimit = 1.5;
constexpr int kRounds = 61;
constexpr engine::Size kSurface{640, 960};
constexpr double kMostSeconds = 10;

/// Tells the parent that the title is up, and leaves without cleaning up, which a player never waits for.
[[noreturn]] void titleShown() {
    const char ready = 'r';
    std::_Exit(write(STDOUT_FILENO, &ready, 1) == 1 ? 0 : 1);
}

/// The game, from nothing to the first frame of its title with the realm box, drawn.
[[noreturn]] void launchGame(const std::string& dataDir) {
    hosts::HostOptions options;
    options.dataDir = dataDir;
    std::string error;
    const auto driver = hosts::Driver::open({options, SG_ASSET_DIR}, error);
    if (!driver) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::_Exit(1);
    }
    engine::OffscreenRenderer output(kSurface);
    engine::stage().setRenderer(&output.renderer());
    for (double waited = 0; driver->findNode("realm1.png").isNull(); waited += hosts::Driver::kFrameSeconds) {
        if (waited > kMostSeconds)
            std::_Exit(1);
        driver->runFrames(1);
    }
    engine::DrawList list;
    engine::stage().collect(list);
    output.draw(list);
    titleShown();
}

/// Seconds from starting the program (the first argument) to its word that the title is up; negative when it failed.
double timeLaunch(const std::vector<std::string>& arguments) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    close(pipeEnds[1]);
    char ready = 0;
    const bool told = spawned == 0 && read(pipeEnds[0], &ready, 1) == 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(pipeEnds[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned == 0)
        waitpid(child, &status, 0);
    return told && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

/// Of each round's game launch to its bare launch.
std::vector<double> ratios(const std::vector<double>& game, const std::vector<double>& bare) {
    std::vector<double> each;
    each.reserve(game.size());
    for (std::size_t round = 0; round < game.size(); ++round)
        each.push_back(game[round] / bare[round]);
    return each;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--game") == 0)
        launchGame(argv[2]);
    // One round shows that both launches reach the title, and asserts nothing.
    const bool smoke = argc == 2 && std::strcmp(argv[1], "--smoke") == 0;

    // The game launched is this program itself.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const TempFolder data;
    // A first launch makes the data folder that the launches measured find, as a returning player's.
    const double first = timeLaunch({self, "--game", data.path()});
    std::vector<double> game;
    std::vector<double> bare;
    for (int round = 0; round < (smoke ? 1 : kRounds); ++round) {
        game.push_back(timeLaunch({self, "--game", data.path()}));
        bare.push_back(timeLaunch({SG_BARE_LAUNCH, SG_ASSET_DIR}));
    }
    if (first < 0 || *std::min_element(game.begin(), game.end()) < 0 ||
        *std::min_element(bare.begin(), bare.end()) < 0) {
        std::printf("a launch did not reach the title\n");
        return 1;
    }
    const double ratio = median(ratios(game, bare));
    const bool within = ratio <= kLimit;
    std::printf("first launch to the title: %.1f ms\n", first * 1e3);
    std::printf("launch to the title / a bare program that loads its files: medians %.1f ms / %.1f ms, the median of "
                "%zu rounds' ratios %.3f (at most %.2f) %s\n",
                median(game) * 1e3, median(bare) * 1e3, game.size(), ratio, kLimit,
                smoke    ? "not judged"
                : within ? "ok"
                         : "OVER");
    return smoke || within ? 0 : 1;
}
