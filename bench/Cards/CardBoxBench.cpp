#include "bench/Data/Ratios.h"
#include "tests/Cards/CardsKit.h"

#include "Cards/Package.h"

#include "Data/CGameData.h"

#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"

#include <map>
#include <memory>

using namespace engine;

namespace {

/// A player whose box holds as many cards as asked, kept for every benchmark of that size.
class Boxes {
public:
    CardsKit& kit(int cards) {
        if (!m_kit)
            m_kit = std::make_unique<CardsKit>();
        if (m_cards != cards) {
            close();
            m_kit->ownMany(cards);
            m_cards = cards;
        }
        return *m_kit;
    }

    Ref<Package> open(int cards) {
        CardsKit& owner = kit(cards);
        close();
        m_box = owner.scene().addChild(make<Package>(
            PackageMode_Box, [](const CardSelRet&) {}, 0));
        return m_box;
    }

    void close() {
        if (m_box)
            m_box->removeFromParent();
        m_box = nullptr;
        stage().runFrame();
    }

    void drawFrame() {
        if (!m_output)
            m_output = std::make_unique<OffscreenRenderer>(Size{640, 960});
        stage().collect(m_list);
        m_output->draw(m_list);
    }

private:
    std::unique_ptr<CardsKit> m_kit;
    int m_cards = 0;
    Ref<Package> m_box;
    DrawList m_list;
    std::unique_ptr<OffscreenRenderer> m_output;
};

Boxes& boxes() {
    static Boxes kept;
    return kept;
}

void OpenBox(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    boxes().kit(cards);
    CGameData::Inst()->setDefaultRangeType(enCardRangeType_GetTime);
    for (auto _ : state) {
        state.PauseTiming();
        boxes().close();
        state.ResumeTiming();
        boxes().open(cards);
    }
}

void SortBox(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The box opens in another order, so the lock order is not yet worked out.
        CGameData::Inst()->setDefaultRangeType(enCardRangeType_GetTime);
        Ref<Package> box = boxes().open(cards);
        state.ResumeTiming();
        // The order that reads the stored lock flags, worked out anew in each box.
        box->rangePackageCardWithType(enCardRangeType_Lock);
    }
}

void DrawBox(benchmark::State& state) {
    boxes().open(static_cast<int>(state.range(0)));
    stage().runFrame();
    for (auto _ : state)
        boxes().drawFrame();
}

// Each run builds a box outside the timing, so the runs are counted rather than timed.
constexpr int kRuns = 100;
BENCHMARK(OpenBox)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(kRuns)->Repetitions(3);
BENCHMARK(SortBox)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(kRuns)->Repetitions(3);
BENCHMARK(DrawBox)->Arg(500)->Unit(benchmark::kMicrosecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    return runAndCompare(argc, argv,
                         {
                             {"opening a box of 500 / drawing a frame", "OpenBox/500", "DrawBox/500", 5},
                             {"sorting a box of 500 / drawing a frame", "SortBox/500", "DrawBox/500", 5},
                             {"opening a box of 500 / of 100", "OpenBox/500", "OpenBox/100", 7},
                             {"sorting a box of 500 / of 100", "SortBox/500", "SortBox/100", 7},
                         });
}
