#include "bench/Scenes/Veteran.h"

#include "tests/Battle/BattleFixture.h"

#include "Main/MainScene.h"

#include "Arena/CArenaLayer.h"
#include "Arena/CashInLayer.h"

#include "Battle/CGameState.h"
#include "Battle/FightMngr.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr const char* kAccount = "veteran";
// A Monday, 09:30 local time, and a minute later, as a player who comes back.
constexpr std::int64_t kFirstLaunch = 1'798'529'400;
constexpr std::int64_t kLaterLaunch = kFirstLaunch + 60;
// The first realm, where the game logs in unless told otherwise.
constexpr const char* kRealmFile = "/localserver/realm1.db";
constexpr engine::Vec2 kEnterGame{320, 50};
constexpr double kLoadingSeconds = 2.5;
constexpr double kLoginSeconds = 3;
constexpr int kMostNotices = 20;
constexpr engine::Vec2 kPromptTouch{320, 800};
constexpr const char* kTouchTip = "click to continue.png";
constexpr double kStepSeconds = 0.1;
constexpr double kMostWait = 30;

constexpr const char* kVeteranUid = "(SELECT uid FROM players WHERE account = 'veteran')";
// The server may be busy with the same file for this long.
constexpr int kBusyMilliseconds = 5000;

void run(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("cannot change the server's books: " + why);
    }
}

/// The realm's database, open for the length of the object.
class Books {
public:
    explicit Books(const std::string& file) {
        if (sqlite3_open(file.c_str(), &m_db) != SQLITE_OK) {
            sqlite3_close(m_db);
            throw std::runtime_error("cannot open " + file);
        }
        sqlite3_busy_timeout(m_db, kBusyMilliseconds);
    }
    Books(const Books&) = delete;
    Books& operator=(const Books&) = delete;
    ~Books() { sqlite3_close(m_db); }

    void run(const std::string& sql) { ::run(m_db, sql); }
    /// The first column of the first row.
    std::int64_t number(const std::string& sql) {
        std::int64_t value = 0;
        const auto keep = [](void* into, int, char** columns, char**) {
            *static_cast<std::int64_t*>(into) = columns[0] ? std::stoll(columns[0]) : 0;
            return 0;
        };
        if (sqlite3_exec(m_db, sql.c_str(), keep, &value, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot read the server's books");
        return value;
    }

private:
    sqlite3* m_db = nullptr;
};

/// Copies the veteran's cards over again until they own `cards`, with room in the box for all.
void fillBox(const std::string& realmFile, int cards) {
    Books books(realmFile);
    const std::string veteran = kVeteranUid;
    const std::string owned = "(SELECT COUNT(*) FROM cards WHERE uid = " + veteran + ")";
    // Each copy takes one of the first cards in turn, so that the box holds every kind that the veteran has.
    constexpr int kKindsCopied = 50;
    books.run("BEGIN");
    // The copy stops once the veteran owns `cards`; only the offset changes from one copy to the next.
    const std::string copyOne =
        "INSERT INTO cards (ucid, uid, cid, lv, exp, sk_lv, upd_time) "
        "SELECT (SELECT MAX(ucid) + 1 FROM cards), uid, cid, lv, exp, sk_lv, upd_time FROM cards WHERE uid = " +
        veteran + " AND " + owned + " < " + std::to_string(cards) + " ORDER BY ucid LIMIT 1 OFFSET ";
    for (int card = 0; card < cards; ++card)
        books.run(copyOne + std::to_string(card % kKindsCopied));
    books.run("UPDATE players SET box = " + std::to_string(cards + 100) + " WHERE uid = " + veteran);
    books.run("COMMIT");
}

} // namespace

Veteran::Veteran(int cards) {
    // The first launch runs in a process of its own, since the game keeps its servers' addresses for the life of
    // the process.
    const pid_t first = fork();
    if (first == 0) {
        m_driver = launch(m_data.path(), kFirstLaunch);
        reachMainScreen();
        std::_Exit(0);
    }
    int status = 0;
    if (first < 0 || waitpid(first, &status, 0) != first || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the first launch failed");
    if (cards > 0)
        fillBox(realmFile(), cards);
    m_lastUcid = Books(realmFile()).number("SELECT MAX(ucid) FROM cards WHERE uid = " + std::string(kVeteranUid));
    m_driver = launch(m_data.path(), kLaterLaunch);
    reachMainScreen();
}

std::string Veteran::realmFile() const {
    return m_data.path() + kRealmFile;
}

void Veteran::restock() {
    // Enough for any normal room, and no more than a veteran holds.
    constexpr int kStamina = 30;
    Books books(realmFile());
    books.run("UPDATE players SET stamina = MAX(stamina, " + std::to_string(kStamina) + ") WHERE uid = " + kVeteranUid);
    books.run("DELETE FROM cards WHERE uid = " + std::string(kVeteranUid) + " AND ucid > " +
              std::to_string(m_lastUcid));
}

std::unique_ptr<hosts::Driver> Veteran::launch(const std::string& dataDir, std::int64_t clock) {
    hosts::HostOptions options;
    options.dataDir = dataDir;
    options.account = kAccount;
    options.clock = clock;
    std::string error;
    std::unique_ptr<hosts::Driver> driver = hosts::Driver::open({options, SG_ASSET_DIR}, error);
    if (!driver)
        throw std::runtime_error(error);
    return driver;
}

void Veteran::reachMainScreen() {
    wait(1);
    m_driver->tap(kEnterGame);
    wait(kLoadingSeconds);
    if (!choose("noaccountlogin.png", kLoginSeconds))
        throw std::runtime_error("no login button: " + hosts::compactJson(m_driver->dump()));
    for (int notice = 0; notice < kMostNotices && shows("noticeBoard.png"); ++notice)
        choose("fr_button.png", 0.5);
}

bool Veteran::choose(const std::string& textOrImage, double settle) {
    const bool found = m_driver->tapOn(textOrImage);
    wait(settle);
    return found;
}

bool Veteran::startBattle() {
    choose("user_buttom0.png");
    if (!choose("Floor 8") || !choose("Room 8-1"))
        return false;
    auto& arena = *static_cast<CArenaLayer*>(MainScene::Inst()->screen(enBottomTab_Arena));
    return !arena.helpers().empty() && choose(arena.helpers().front().name) && choose("button_choose.png", 2);
}

bool Veteran::isFighting() {
    return CGameData::Inst()->isFighting();
}

FightMngr& Veteran::fight() {
    return static_cast<CArenaLayer*>(MainScene::Inst()->screen(enBottomTab_Arena))->fight();
}

bool Veteran::awaitsMove() {
    return fight().enemyGroup() && fight().player() && CGameState::Instance()->getState() == enGameState_WaitTouch;
}

void Veteran::move() {
    const StoneGrid& board = fight().player()->board();
    const std::vector<Cell> path = findMatchingDrag(board.stones()).value_or(std::vector<Cell>{{0, 0}, {1, 0}});
    const auto at = [&](Cell cell) { return board.toSurfaceSpace(cellCentre(cell)); };
    m_driver->down(at(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i)
        m_driver->move(at(path[i]));
    m_driver->up(at(path.back()));
}

bool Veteran::fightToEnd() {
    const std::string end = localized("gameEnd");
    while (isFighting()) {
        if (awaitsMove()) {
            move();
            continue;
        }
        wait(kStepSeconds);
        if (shows(end))
            return true;
        if (shows(kTouchTip))
            m_driver->tap(kPromptTouch);
    }
    return false;
}

void Veteran::finishBattle() {
    CashInLayer& spoils = static_cast<CArenaLayer*>(MainScene::Inst()->screen(enBottomTab_Arena))->cashIn();
    const std::string title = localized("title_reward");
    const std::string ok = localized("sureTip");
    // The spoils count up page by page, each taking the touch that turns it, and the helper's pop-up may come
    // before them or after.
    for (double waited = 0; (!shows("Floor 8") || shows(ok)) && waited < kMostWait; waited += kStepSeconds) {
        if (shows(title)) {
            if (spoils.isTouchEnabled())
                m_driver->tap(kPromptTouch);
        } else if (shows(ok)) {
            m_driver->tapOn(ok);
        }
        wait(kStepSeconds);
    }
    wait(1);
}
