#include "bench/Scenes/Veteran.h"

#include "Common/ZVUtil.h"

#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kTabs = 6;
constexpr int kFirstTour = 10;
constexpr int kLastTour = 200;
constexpr int kReportEvery = 10;
// Resident memory stays under this many megabytes, and grows by less than this share from the first tour counted.
constexpr double kMostMegabytes = 150;
constexpr double kMostGrowth = 0.02;

/// The resident memory of this process, in megabytes.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(std::strlen("VmRSS:"))) / 1024;
    }
    return 0;
}

/// What a player sees, drawn as a window would draw it, so that its textures are made.
void drawFrame(engine::OffscreenRenderer& output) {
    engine::DrawList list;
    engine::stage().collect(list);
    output.draw(list);
}

/// Every tab in turn, each drawn, then a battle fought to its end and its spoils touched away; the step that
/// failed, or nothing.
std::string tour(Veteran& veteran, engine::OffscreenRenderer& output) {
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!veteran.choose("user_buttom" + std::to_string(tab) + ".png"))
            return "no tab " + std::to_string(tab);
        drawFrame(output);
    }
    veteran.restock();
    if (!veteran.startBattle())
        return "no battle";
    drawFrame(output);
    if (!veteran.fightToEnd())
        return "no end to the battle";
    drawFrame(output);
    veteran.choose(localized("sureTip"), 1);
    veteran.finishBattle();
    return veteran.shows("Floor 8") ? "" : "not back at the floors";
}

} // namespace

int main(int argc, char** argv) {
    // Two tours show that a tour goes round, and assert nothing.
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int lastTour = smoke ? 2 : kLastTour;
    // Each tour's line shows as it comes, even into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Veteran veteran(0);
    engine::OffscreenRenderer output(engine::stage().surfaceSize());
    engine::stage().setRenderer(&output.renderer());
    double first = 0;
    double most = 0;
    double last = 0;
    for (int round = 1; round <= lastTour; ++round) {
        if (const std::string failed = tour(veteran, output); !failed.empty()) {
            std::printf("tour %d did not go round, %s: %s\n", round, failed.c_str(),
                        hosts::compactJson(veteran.drive().visibleNodes()).c_str());
            return 1;
        }
        last = residentMegabytes();
        most = std::max(most, last);
        if (round == kFirstTour)
            first = last;
        if (round % kReportEvery == 0 || round == lastTour)
            std::printf("tour %3d: %.1f MB resident\n", round, last);
    }
    engine::stage().setRenderer(nullptr);
    if (smoke)
        return 0;
    const double growth = last / first - 1;
    const bool small = most < kMostMegabytes;
    const bool steady = growth < kMostGrowth;
    std::printf("resident memory at most %.1f MB (under %.0f MB): %s\n", most, kMostMegabytes, small ? "ok" : "OVER");
    std::printf("from tour %d to tour %d: %.1f MB to %.1f MB, %+.2f%% (under %.0f%%): %s\n", kFirstTour, lastTour,
                first, last, growth * 100, kMostGrowth * 100, steady ? "ok" : "OVER");
    return small && steady ? 0 : 1;
}
