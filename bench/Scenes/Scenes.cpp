#include "bench/Scenes/Scenes.h"

#include "Gacha/GachaGet.h"
#include "Gacha/GachaMain.h"
#include "Main/MainScene.h"

#include "Battle/CGameState.h"
#include "Battle/FightMngr.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <stdexcept>

namespace {

constexpr double kSettle = 1.5;
constexpr double kMostWait = 30;
constexpr engine::Vec2 kAnywhere{320, 480};
constexpr engine::Vec2 kPromptTouch{320, 800};
// The stars have filled the screen this long after the end dialog has opened.
constexpr double kStarsSettle = 1;
// A finger sweeps the list up and down between these heights, this far each frame.
constexpr float kSweepLow = 250;
constexpr float kSweepHigh = 650;
constexpr float kSweepStep = 12;

int phase() {
    return CGameState::Instance()->getState();
}

bool inCascade() {
    return phase() == enGameState_Resolve || phase() == enGameState_ComboCount;
}

/// The main screen and its news strip, on the dungeon tab.
class MainStrip : public BenchScene {
public:
    using BenchScene::BenchScene;
    std::string name() const override { return "main scene and news strip"; }
    void enter() override { veteran().choose("user_buttom0.png"); }
};

/// A normal room fought move after move; the frames measured are those of the stones being erased and falling.
class Cascade : public BenchScene {
public:
    using BenchScene::BenchScene;
    std::string name() const override { return "battle in a cascade"; }
    void enter() override { veteran().startBattle(); }
    void prepare() override {
        while (!inCascade()) {
            if (!Veteran::isFighting()) {
                veteran().finishBattle();
                veteran().startBattle();
            } else if (!playOn()) {
                // The end dialog.
                veteran().choose(localized("sureTip"), 1);
            }
        }
    }

protected:
    /// Touches the prompts away and moves whenever the board waits; false at the end dialog.
    bool playOn() {
        if (veteran().shows(localized("gameEnd")))
            return false;
        if (veteran().shows("click to continue.png"))
            drive().tap(kPromptTouch);
        else if (Veteran::awaitsMove())
            veteran().move();
        else
            drive().runFrames(1);
        return true;
    }
};

/// The stars that fly over a won room while its end dialog waits.
class Stars : public Cascade {
public:
    using Cascade::Cascade;
    std::string name() const override { return "victory stars"; }
    void enter() override {
        if (!Veteran::isFighting())
            veteran().startBattle();
        veteran().fightToEnd();
        veteran().wait(kStarsSettle);
    }
    // The stars go on by themselves.
    void prepare() override {}
    void leave() override {
        veteran().choose(localized("sureTip"), 1);
        veteran().finishBattle();
    }
};

/// A list swept up and down by a finger that stays on it.
class Sweep : public BenchScene {
public:
    using BenchScene::BenchScene;
    void frame() override {
        if (!m_touching) {
            drive().down({320, m_y});
            m_touching = true;
        }
        m_y += m_up ? kSweepStep : -kSweepStep;
        if (m_y >= kSweepHigh || m_y <= kSweepLow)
            m_up = !m_up;
        drive().move({320, m_y});
    }
    void leave() override {
        drive().up({320, m_y});
        m_touching = false;
        veteran().wait(kSettle);
    }

private:
    float m_y = kSweepLow;
    bool m_up = true;
    bool m_touching = false;
};

class CardBox : public Sweep {
public:
    using Sweep::Sweep;
    std::string name() const override { return "card box scrolling"; }
    void enter() override {
        veteran().choose("user_buttom1.png");
        veteran().choose("Card Box");
    }
};

class Album : public Sweep {
public:
    using Sweep::Sweep;
    std::string name() const override { return "album scrolling"; }
    void enter() override {
        veteran().choose("user_buttom5.png");
        veteran().choose("Album");
    }
};

GachaMain& drawTab() {
    return *static_cast<GachaMain*>(MainScene::Inst()->screen(enBottomTab_Gacha));
}

/// Friend-point draws of one card, one after the other; the frames measured are those of the reveal.
class Reveal : public BenchScene {
public:
    using BenchScene::BenchScene;
    std::string name() const override { return "draw reveal"; }
    void enter() override { veteran().choose("user_buttom2.png"); }
    void prepare() override {
        const GachaGet* reveal = drawTab().reveal();
        if (reveal && m_touched && reveal->revealState() == GachaGet::RevealState_Revealing)
            return;
        if (reveal && m_touched)
            closeReveal();
        veteran().choose(localized("gachaTip1"));
        veteran().choose(localized("prayfor1"));
        veteran().choose(localized("gachaTip2"), 0);
        // The reveal opens as a closed gate that waits for a touch.
        for (double waited = 0; waited < kMostWait && !waitsForTouch(); waited += hosts::Driver::kFrameSeconds)
            drive().runFrames(1);
        if (!waitsForTouch())
            throw std::runtime_error("no draw to reveal: " + hosts::compactJson(drive().dump()));
        drive().tap(kAnywhere);
        m_touched = true;
    }
    void leave() override {
        if (drawTab().reveal() && m_touched)
            closeReveal();
    }

private:
    static bool waitsForTouch() {
        return drawTab().reveal() && drawTab().reveal()->revealState() == GachaGet::RevealState_Waiting;
    }
    void closeReveal() {
        m_touched = false;
        while (drawTab().reveal()->revealState() != GachaGet::RevealState_Closable)
            drive().runFrames(1);
        // Once for the reveal, once for the card that it showed.
        drive().tap(kAnywhere);
        veteran().wait(kSettle);
        drive().tap(kAnywhere);
        veteran().wait(kSettle);
    }

    bool m_touched = false;
};

} // namespace

void BenchScene::frame() {
    drive().runFrames(1);
}

std::vector<std::unique_ptr<BenchScene>> benchScenes(Veteran& veteran) {
    std::vector<std::unique_ptr<BenchScene>> scenes;
    scenes.push_back(std::make_unique<MainStrip>(veteran));
    scenes.push_back(std::make_unique<Cascade>(veteran));
    scenes.push_back(std::make_unique<Stars>(veteran));
    scenes.push_back(std::make_unique<Reveal>(veteran));
    scenes.push_back(std::make_unique<Album>(veteran));
    scenes.push_back(std::make_unique<CardBox>(veteran));
    return scenes;
}
