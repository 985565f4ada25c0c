/*
 * Runs a whole battle without a player or a real clock. The fixture gives the engine pictures,
 * either drawn here or the game's own, puts a FightMngr on a fresh scene and feeds it from a
 * FakeBattleContext in place of the store. Time passes only through `run`, which moves the clock
 * and draws a frame, and the waits, drags and taps are built on it. A fight ends by setting
 * `result`, which `start` clears again. The search at the end finds drags that match stones, so
 * that a battle can be played through automatically.
 */
#include "tests/Battle/BattleFixture.h"

#include "Battle/CGameState.h"
#include "Data/RequestStatus.h"
#include "Rules/Element.h"

#include "engine/Bitmap.h"
#include "engine/Input.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

struct Art {
    const char* name = nullptr;
    int width = 0;
    int height = 0;
    Color colour;
};

// Only the sizes matter to the battle; the colours tell the parts apart in a picture.
constexpr Art kArt[] = {
    {"stone0.png", 96, 96, {240, 120, 170}},
    {"stone1.png", 96, 96, {60, 120, 240}},
    {"stone2.png", 96, 96, {230, 60, 40}},
    {"stone3.png", 96, 96, {60, 190, 70}},
    {"stone4.png", 96, 96, {240, 220, 80}},
    {"stone5.png", 96, 96, {140, 60, 180}},
    {"stonebk.png", 320, 265, {40, 30, 20}},
    {"bullet.png", 16, 16, {255, 255, 255}},
    {"zh0001.jpg", 512, 400, {70, 90, 120}},
    {"bloodfrm.png", 600, 30, {90, 20, 20}},
    {"playerblood.png", 500, 20, {220, 40, 40}},
    {"battle_title.png", 440, 160, {120, 80, 20}},
    {"bosscoming.png", 400, 120, {180, 20, 20}},
    {"success.png", 400, 200, {230, 200, 40}},
    {"fail.png", 400, 200, {90, 90, 90}},
    {"fr_window2.png", 260, 180, {60, 40, 30}},
    {"fr_button.png", 160, 70, {150, 110, 40}},
    {"commdlg.png", 270, 120, {50, 50, 70}},
    {"menu.png", 90, 50, {100, 100, 160}},
    {"triangle.png", 40, 40, {200, 200, 200}},
    {"user_coin.png", 40, 40, {250, 210, 40}},
    {"goldbox.png", 40, 40, {200, 150, 40}},
    {"aim.png", 80, 80, {255, 0, 0}},
    {"huihe.png", 40, 24, {200, 200, 200}},
    {"monsterblood3.png", 60, 14, {40, 40, 40}},
    {"monsterblood5.png", 110, 14, {40, 40, 40}},
    {"monsterblood8.png", 170, 14, {40, 40, 40}},
    {"monsterblood15.png", 300, 14, {40, 40, 40}},
    {"hand1.png", 60, 60, {255, 230, 200}},
    {"hand2.png", 60, 60, {255, 200, 170}},
    {"handprogrs.png", 80, 10, {80, 220, 80}},
    {"fightDlg.png", 220, 160, {40, 40, 60}},
    {"fr_frame.png", 220, 90, {40, 40, 60}},
    {"sheild.png", 28, 28, {120, 120, 255}},
    {"particle_stars.png", 16, 16, {255, 255, 255}},
};

// The first five are the team's cards by place and the sixth is the helper's, so teamCard takes
// places 0 to 5.
constexpr int kCardCids[] = {1, 2, 3, 4, 5, 6};
constexpr int kMonsterCids[] = {8, 101, 102, 103};
const char* const kDigitFonts[] = {"bluenum.png",   "rednum.png",    "greennum.png",
                                   "yellownum.png", "purplenum.png", "number.png"};

void savePicture(const std::string& path, int width, int height, Color colour) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            // Opaque pixels with red, green and blue from the high byte down. The black edge of
            // two pixels keeps neighbouring parts apart in a shot.
            const Uint32 shade =
                edge ? 0xFF000000
                     : 0xFF000000u | (Uint32{colour.red} << 16) | (Uint32{colour.green} << 8) | Uint32{colour.blue};
            bitmap.row(y)[x] = shade;
        }
    }
    IMG_SavePNG(bitmap.get(), path.c_str());
}

// The folder has to be fresh: copying the font throws if a file of that name is already there.
void writeArt(const TempFolder& folder) {
    for (const Art& art : kArt)
        savePicture(folder.path(art.name), art.width, art.height, art.colour);
    // The red of a head is cid * 40, which reaches 240 for cid 6; a cid of 7 would wrap round in
    // the byte to 24.
    for (const int cid : kCardCids)
        savePicture(folder.path(std::to_string(cid) + "_head.png"), 96, 96,
                    {static_cast<std::uint8_t>(cid * 40), 90, 90});
    for (const int cid : kMonsterCids)
        savePicture(folder.path(std::to_string(cid) + "_hero.png"), 180, 200,
                    {120, static_cast<std::uint8_t>(cid), 60});
    for (const char* font : kDigitFonts)
        savePicture(folder.path(font), 200, 28, {255, 255, 255});
    for (const char* font : {"lbhpnum.png", "fire_number.png"})
        savePicture(folder.path(font), 220, 24, {255, 255, 255});
    for (const char* font : {"lbcombo.png", "lbcombo2.png"})
        savePicture(folder.path(font), 225, 21, {255, 240, 120});
    for (int element = 0; element < 6; ++element)
        savePicture(folder.path("stone" + std::to_string(element) + "s.png"), 24, 24, {200, 200, 200});
    std::filesystem::copy_file(SG_FONT, folder.path("huakangfont.ttf"));
    // The engine keeps its books of a sound that is there, also without a device.
    std::ofstream(folder.path("clock.wav")) << "a looping tick";
}

CUserCardInfo teamCard(int place) {
    CUserCardInfo card;
    card.ucid = "u" + std::to_string(place);
    card.name = "card" + std::to_string(place);
    card.cid = kCardCids[place];
    card.hp = 500;
    card.recover = 100;
    card.attack = 200;
    // Places 0 to 4 give the types 1 to 5, one of each. Place 5 would come round to 1 again, but
    // the helper's type is set afterwards.
    card.ctype = static_cast<std::uint8_t>(place % 5 + 1);
    card.category = 1;
    return card;
}

// Length of a simulated frame in seconds.
constexpr double kFrame = 0.02;

} // namespace

FakeBattleContext::FakeBattleContext() {
    for (int place = 0; place < 5; ++place) {
        owned.push_back(teamCard(place));
        // A slot refers to its card by ucid, so it must carry the same one as the card in `owned`.
        teamSlots[place].ucid = owned.back().ucid;
    }
    helper = teamCard(5);
    helper->ucid = "h";
    helper->ctype = enElement_Water;
}

// Any positive cid has a base of three stars, whether or not a picture was drawn for it; zero and
// below stand for no card.
std::optional<CCardBaseInfo> FakeBattleContext::cardBase(int cid) {
    if (cid <= 0)
        return std::nullopt;
    CCardBaseInfo base;
    base.cid = static_cast<std::uint16_t>(cid);
    base.star = 3;
    return base;
}

bool FakeBattleContext::reviveRequest() {
    // The store refuses a request while another is in flight.
    if (status == kReqStatRequesting)
        return false;
    ++revivesSent;
    // The outcome chosen by the test takes effect at once, without a reply to wait for. If that
    // outcome is itself the requesting state, the next call is refused.
    status = reviveOutcome;
    return true;
}

// The answer callback is dropped, so the dialog cannot reply by itself; a test sees which type was
// asked for and goes on from there. The pause menu works the same way with its title.
Ref<Layer> FakeBattleContext::makeCommDlg(Answer<CommDlgRet> /*answer*/, int type) {
    commDialogType = type;
    return make<Layer>();
}

Ref<Node> FakeBattleContext::makePauseMenu(Answer<FightPauseMenuRet> /*answer*/, const std::string& title) {
    pauseTitle = title;
    return make<Layer>();
}

// A monster with 100 hp against cards of 200 attack, so that battles stay short. It carries gold
// and exp so that a win has something to count.
CDgMonsterInfo weakMonster(int cid) {
    CDgMonsterInfo monster;
    monster.cid = static_cast<std::int16_t>(cid);
    monster.hp = 100;
    monster.attack = 50;
    monster.attack_turn = 3;
    monster.init_attack_turn = 3;
    monster.drop_gold = 10;
    monster.drop_exp = 5;
    monster.ctype = enElement_Fire;
    return monster;
}

namespace {

/// The game's assets folder when the shots should show the real pictures, else none.
std::string realAssets() {
    // The variable merely has to be set, whatever its value, and the sheet must exist; otherwise
    // the drawn pictures are used.
    const char* wanted = std::getenv("BATTLE_ASSETS");
    const bool present = std::filesystem::exists(SG_ASSET_DIR "/fightAni.plist");
    return wanted && present ? SG_ASSET_DIR : "";
}

} // namespace

// Each step of the room gets one weak monster. Pictures and steps are prepared before the
// FightMngr is made, and one frame is run so that the fight is settled on the stage when the test
// begins.
BattleFixture::BattleFixture(int steps) : m_engine(realAssets()), m_realAssets(!realAssets().empty()) {
    if (m_realAssets) {
        for (const auto& entry : std::filesystem::directory_iterator(SG_ASSET_DIR)) {
            if (entry.path().extension() == ".plist")
                pictures().addSheet(entry.path().filename().string());
        }
    } else {
        writeArt(m_engine.folder);
    }
    for (int i = 0; i < steps; ++i)
        context.roomSteps.push_back({.monsters = {weakMonster()}});
    m_scene = make<Scene>();
    stage().replaceScene(m_scene);
    m_fight = m_scene->addChild(make<FightMngr>([this](const CFightRet& ret) { result = ret; }, context));
    run(kFrame);
}

BattleFixture::~BattleFixture() {
    // The nodes go while the engine and the context are still alive, and a last frame lets the
    // stage finish with them.
    m_scene->removeAllChildren();
    run(kFrame);
}

// Swaps the fight for one that reads another context. The new one reports to the same `result`,
// and a test has to call `start` again, since a fresh fight is not running.
void BattleFixture::readFrom(BattleContext& other) {
    m_fight->removeFromParent();
    m_fight = m_scene->addChild(make<FightMngr>([this](const CFightRet& ret) { result = ret; }, other));
    run(kFrame);
}

void BattleFixture::start(int background) {
    // A result left from an earlier battle would make fightToTheEnd return at once with no moves.
    result.reset();
    m_fight->startNewFight(background);
}

void BattleFixture::run(double seconds, double frame) {
    // The small tolerance keeps rounding in the summed frame times from adding a frame: run(0.1)
    // at 0.02 makes five. The frame length must be above zero or the loop does not end.
    for (double passed = 0; passed < seconds - 1e-9; passed += frame) {
        m_engine.clock.advance(frame);
        stage().runFrame();
    }
}

bool BattleFixture::runUntil(const std::function<bool()>& done, double limit) {
    // The condition is tested before each frame, so no time passes if it already holds, and once
    // more after the limit. The limit is in simulated seconds.
    for (double passed = 0; passed < limit; passed += kFrame) {
        if (done())
            return true;
        run(kFrame);
    }
    return done();
}

bool BattleFixture::runUntilPick(double limit) {
    // The phase outlives a battle, so a new one waits for its monsters too.
    return runUntil(
        [this] { return m_fight->enemyGroup() && CGameState::Instance()->getState() == enGameState_WaitTouch; }, limit);
}

// The path needs at least one cell. A frame runs after each move, so the board sees the stone
// enter every cell in turn rather than jump to the last.
void BattleFixture::drag(const std::vector<Cell>& path) {
    input().touchDown(cellCentre(path.front()));
    run(kFrame);
    for (std::size_t i = 1; i < path.size(); ++i) {
        input().touchMove(cellCentre(path[i]));
        run(kFrame);
    }
    input().touchUp(cellCentre(path.back()));
    run(kFrame);
}

void BattleFixture::tap(Vec2 point) {
    input().touchDown(point);
    run(kFrame);
    input().touchUp(point);
    run(kFrame);
}

// Returns the number of drags made. The loop ends with a result, with the victory dialog, after
// the most moves, or when nothing happens within the time limit, so a caller should check `result`
// as well.
int BattleFixture::fightToTheEnd(int mostMoves) {
    int moves = 0;
    while (!result && moves < mostMoves) {
        // Waits for whatever comes first: the end, the dialog grown to nearly its full size, or a
        // board ready for the next drag. The dialog is taken at 0.99 because its scale may not
        // land exactly on 1.
        if (!runUntil([this] {
                return result || m_fight->tipsDialog().scaleX() > 0.99F ||
                       (m_fight->enemyGroup() && CGameState::Instance()->getState() == enGameState_WaitTouch);
            })) {
            break;
        }
        if (m_fight->tipsDialog().scaleX() > 0.99F && !result) {
            if (std::getenv("BATTLE_SHOTS")) {
                run(1.2);
                shot("victory");
            }
            // Answers the dialog directly instead of by a tap.
            m_fight->tipsDialog().menuCallback();
            break;
        }
        if (result)
            break;
        const Stones& stones = player().board().stones();
        // With no matching drag in reach, a plain swap of the first two stones still spends the
        // move and changes the board, so the fight goes on.
        drag(findMatchingDrag(stones).value_or(std::vector<Cell>{{0, 0}, {1, 0}}));
        ++moves;
    }
    return moves;
}

void BattleFixture::shot(const std::string& name) {
    // Without the folder in the environment no picture is written, so tests may call this freely.
    const char* folder = std::getenv("BATTLE_SHOTS");
    if (folder)
        stage().savePng(std::string(folder) + "/" + name + ".png");
}

// Returns the cells of the drag, the start included, or nothing if no drag of up to `longest`
// steps makes a group. The board as given is not tested, so a group already on it is reported with
// the first step that leaves one standing.
std::optional<std::vector<Cell>> findMatchingDrag(const Stones& stones, int longest) {
    constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Breadth first, so the shortest drag wins.
    struct Trial {
        std::vector<Cell> path;
        // The board as it stands after the path, so a longer trial needs one more swap and no
        // replay.
        Stones stones;
    };
    std::vector<Trial> trials;
    trials.reserve(std::size(kAllCells));
    for (const Cell cell : kAllCells)
        trials.push_back({{cell}, stones});
    for (int length = 1; length <= longest; ++length) {
        std::vector<Trial> longer;
        for (const Trial& trial : trials) {
            for (const Cell step : kSteps) {
                const Cell from = trial.path.back();
                const Cell to{from.column + step.column, from.row + step.row};
                // Leaves out steps off the board and the step straight back, which would merely
                // undo the last swap. That leaves at most three ways on after the first step, so
                // the trials can triple with each length, and `longest` bounds the cost.
                if (!to.isOnBoard() || (trial.path.size() > 1 && to == trial.path[trial.path.size() - 2]))
                    continue;
                Trial next = trial;
                // The dragged stone trades places with each one it passes and is thus found at the
                // end of the path.
                std::swap(next.stones[from], next.stones[to]);
                next.path.push_back(to);
                if (!findGroups(next.stones).empty())
                    return next.path;
                longer.push_back(std::move(next));
            }
        }
        trials = std::move(longer);
    }
    return std::nullopt;
}
