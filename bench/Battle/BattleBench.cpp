/*
 * Measures what a battle frame costs, separating the game's own work from the drawing, in two
 * situations: a running cascade and the stars after a win. One shared battle serves all the
 * benchmarks and is brought into the wanted situation while the clock is paused. `frame` advances
 * the game and fills the draw list, and `draw` then renders that same list.
 */
#include "bench/Data/Ratios.h"
#include "tests/Battle/BattleFixture.h"

#include "Battle/CGameState.h"

#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"

#include <memory>

using namespace engine;

namespace {

constexpr double kFrame = 0.02;

/// A battle kept going for as long as the benchmarks ask for frames of one kind.
class Battle {
public:
    Battle() {
        // Keeps the player's cards alive through the many frames the benchmarks ask for.
        for (CUserCardInfo& card : m_battle.context.owned)
            card.hp = 1'000'000;
    }

    /// Plays on until the stones are being erased or falling.
    void reachCascade() {
        // Sets the battle up only on the first call; later calls just play on to the next cascade.
        if (!m_cascading) {
            CDgMonsterInfo monster = weakMonster();
            // Close to the largest 32-bit signed value, 2147483647, so that matches do not soon
            // end the room.
            monster.hp = 2'000'000'000;
            m_battle.context.roomSteps = {{.monsters = {monster, monster, monster}}};
            m_battle.start();
            m_cascading = true;
        }
        while (!inCascade()) {
            // A drag is made only when the game waits for one; otherwise time has to pass. With no
            // match on the board, a path of one cell stands in.
            if (m_battle.fight().enemyGroup() && phase() == enGameState_WaitTouch)
                m_battle.drag(findMatchingDrag(m_battle.player().board().stones()).value_or(std::vector<Cell>{{0, 0}}));
            else
                m_battle.run(kFrame);
        }
    }

    /// Wins a room and waits under the stars that follow, without confirming the end.
    void reachStars() {
        // Acts only after a cascade battle, then leaves the flag cleared, so later calls return at
        // once and the stars stay up.
        if (m_cascading) {
            m_cascading = false;
            m_battle.context.roomSteps = {{.monsters = {weakMonster()}}};
            m_battle.fight().tipsDialog().menuCallback();
            m_battle.start();
            // The dialog's growing scale shows that the room is won. Stopping just short of 1
            // avoids depending on an exact float.
            while (m_battle.fight().tipsDialog().scaleX() < 0.99F) {
                if (m_battle.fight().enemyGroup() && phase() == enGameState_WaitTouch)
                    m_battle.drag(findMatchingDrag(m_battle.player().board().stones()).value());
                else
                    m_battle.run(kFrame);
            }
            // Let the stars fill the screen.
            m_battle.run(1);
        }
    }

    /// The game's own work of one frame: the nodes' time and what the frame would show.
    void frame() {
        m_battle.run(kFrame);
        stage().collect(m_list);
    }
    void draw() { m_output.draw(m_list); }

private:
    static int phase() { return CGameState::Instance()->getState(); }
    static bool inCascade() { return phase() == enGameState_Resolve || phase() == enGameState_ComboCount; }

    BattleFixture m_battle{1};
    OffscreenRenderer m_output{{640, 960}};
    DrawList m_list;
    bool m_cascading = false;
};

Battle& battle() {
    // Built on first use and kept, so each benchmark takes over the battle as the one before left
    // it.
    static Battle running;
    return running;
}

template <void (Battle::*reach)()>
void GameFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        (battle().*reach)();
        state.ResumeTiming();
        battle().frame();
    }
}

template <void (Battle::*reach)()>
void DrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        (battle().*reach)();
        // Done while the clock is paused: the list must be fresh, but only drawing it counts.
        battle().frame();
        state.ResumeTiming();
        battle().draw();
    }
}

// The cascade pair stays first, because benchmarks run in the order they are registered and
// reachStars needs the battle that reachCascade began.
BENCHMARK(GameFrame<&Battle::reachCascade>)->Name("CascadeGame")->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(DrawnFrame<&Battle::reachCascade>)->Name("CascadeDrawing")->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(GameFrame<&Battle::reachStars>)->Name("StarsGame")->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(DrawnFrame<&Battle::reachStars>)->Name("StarsDrawing")->Unit(benchmark::kMicrosecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    // The rows find their benchmarks by the names given above, so a renamed benchmark has to be
    // renamed here too.
    return runAndCompare(argc, argv,
                         {
                             {"a frame of a cascade / drawing it", "CascadeGame", "CascadeDrawing", 0.25},
                             {"a frame under the victory stars / drawing it", "StarsGame", "StarsDrawing", 0.25},
                         });
}
