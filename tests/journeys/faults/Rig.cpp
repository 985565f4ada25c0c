#include "tests/journeys/faults/Rig.h"

#include "tests/journeys/Journey.h"
#include "tests/journeys/faults/Interposer.h"
#include "tests/journeys/faults/Record.h"
#include "tests/journeys/faults/Recovery.h"

#include "hosts/common/PhoneStandIn.h"
#include "hosts/common/Session.h"
#include "localserver/LocalServer.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace faults {
namespace {

/// The salt that this process shares with its servers; any text will do.
constexpr const char* kSalt = "faults-salt";
constexpr const char* kOfferSign = "faults-offer";
/// The same as the drive program's, so that a journey meets the replies that it expects.
constexpr std::uint64_t kServerSeed = 1;

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::optional<Plan> planFromEnvironment() {
    const char* text = environment("FAULTS_PLAN");
    if (!text)
        return std::nullopt;
    std::istringstream words(text);
    Plan plan;
    std::string way;
    words >> plan.index >> way >> plan.seed;
    const Way* named = wayNamed(way);
    if (plan.index < 1 || !named)
        throw std::runtime_error(std::string("FAULTS_PLAN is \"INDEX WAY [SEED]\", not: ") + text);
    plan.way = *named;
    return plan;
}

Interposer& interposer() {
    static Interposer instance;
    return instance;
}

/// The gold, coins and friend points that a book line of a player holds, or empty for another uid.
std::string purseOf(const Books& books, const std::string& uid) {
    for (const std::string& line : books) {
        std::istringstream words(line);
        std::string realm, what, id, exp, gold, coins, points;
        words >> realm >> what >> id >> exp >> gold >> coins >> points;
        if (what == "player" && id == uid)
            return gold.append(" ").append(coins).append(" ").append(points);
    }
    return {};
}

/// What the game shows of the player's purse; empty before login.
std::string shownPurse() {
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.chkLogin() ? store.getUsrInfo() : std::nullopt;
    if (!player || player->uid.empty())
        return {};
    return std::to_string(player->gold) + " " + std::to_string(player->coin) + " " + std::to_string(player->gacha_pt);
}

std::string shownUid() {
    CGameData& store = *CGameData::Inst();
    const std::optional<CUserInfo> player = store.chkLogin() ? store.getUsrInfo() : std::nullopt;
    return player ? player->uid : std::string();
}

/// The ucids of the cards that a player's book lines hold.
std::set<long long> cardsOf(const Books& books, const std::string& uid) {
    std::set<long long> ucids;
    for (const std::string& line : books) {
        std::istringstream words(line);
        std::string realm, what, owner;
        long long ucid = 0;
        words >> realm >> what >> ucid >> owner;
        if (what == "card" && owner == uid)
            ucids.insert(ucid);
    }
    return ucids;
}

/// Empty when the game shows the player's purse as the server holds it now or held it before the request, and no
/// card that the server never held; else what is wrong. A list of cards may lag behind the server when the request
/// that failed was the one to renew it.
std::string shownProblem(const char* when, const Books& now, const Books& before, const Books& earlier) {
    const std::string uid = shownUid();
    const std::string shown = shownPurse();
    if (shown.empty())
        return {};
    const std::string held = purseOf(now, uid);
    if (shown != held && shown != purseOf(before, uid))
        return std::string(when) + " the game shows gold, coins and points " + shown + " where the server holds " +
               held;
    // The books before the request are among the earlier ones.
    std::set<long long> known = cardsOf(now, uid);
    known.merge(cardsOf(earlier, uid));
    for (const CUserCardInfo& card : CGameData::Inst()->getUserCards(true))
        if (!known.contains(std::atoll(card.ucid.c_str())))
            return std::string(when) + " the game shows the card " + card.ucid + ", which the server never held";
    return {};
}

/// What launches of the game in processes one after another share: the requests counted, and whether a verdict
/// has been given. Kept in the file that FAULTS_STATE names, if it names one.
struct Shared {
    int count = 0;
    bool judged = false;

    static Shared read() {
        Shared shared;
        if (const char* file = environment("FAULTS_STATE"))
            std::ifstream(file) >> shared.count >> shared.judged;
        return shared;
    }

    void write() const {
        if (const char* file = environment("FAULTS_STATE"))
            std::ofstream(file) << count << ' ' << judged;
    }
};

/// Once the verdict is given, whatever the process would go on to do no longer follows from the journey.
void endJudged() {
    std::fflush(nullptr);
    std::_Exit(0);
}

/// Tells what came of the run and ends it.
[[noreturn]] void verdict(const std::string& problem) {
    std::printf("\n%s%s\n", Rig::kVerdict, problem.empty() ? "clean" : problem.c_str());
    Shared{interposer().count(), true}.write();
    endJudged();
    std::abort();
}

} // namespace

bool active() {
    return environment("FAULTS_RECORD") != nullptr;
}

Rig::Rig(hosts::HostOptions& options, std::int64_t clock)
    : m_serverFolder(options.dataDir + "/localserver"), m_clock(clock) {
    std::string error;
    m_server = localserver::LocalServer::start({.dataDir = m_serverFolder,
                                                .port = 0,
                                                .salt = kSalt,
                                                .offerSign = kOfferSign,
                                                .clock = [this] { return now(); },
                                                .seed = kServerSeed},
                                               error);
    if (!m_server)
        throw std::runtime_error(error);
    m_lastBooks = readBooks(m_serverFolder);
    const Shared shared = Shared::read();
    if (shared.judged)
        endJudged();
    // A process that launched the game judged in another ends as it does.
    static const bool judgedAtExit = std::atexit([] {
                                         if (Shared::read().judged)
                                             endJudged();
                                     }) == 0;
    static_cast<void>(judgedAtExit);
    Interposer& between = interposer();
    between.setCount(std::max(between.count(), shared.count));
    between.setUpstream(m_server->url());
    const std::optional<Plan> plan = planFromEnvironment();
    if (plan)
        between.setPlan(*plan);
    else
        between.setObserver([this, file = std::string(environment("FAULTS_RECORD"))](int, const std::string& kind) {
            Books after = readBooks(m_serverFolder);
            appendStep(file, {kind, m_lastBooks, after});
            m_lastBooks = std::move(after);
        });
    options.configServer = between.url();
    // STONEGENERALS_VERBOSE turns the whole log on, its lines thrown away, so that the spoiled replies reach the
    // arguments of every debug line too. A journey that reads the log keeps its own.
    if (environment("STONEGENERALS_VERBOSE") && engine::detail::logThreshold == engine::LogPriority::Silent)
        engine::setLog(engine::LogPriority::Debug, [](engine::LogPriority, std::string_view, std::string_view) {});
    setenv("STONEGENERALS_SALT", kSalt, 1);
    setenv("STONEGENERALS_OFFER_SIGN", kOfferSign, 1);
}

Rig::~Rig() {
    interposer().setObserver(nullptr);
    Shared{interposer().count(), false}.write();
}

std::int64_t Rig::now() const {
    const engine::VirtualClock* clock = m_gameClock;
    return clock ? clock->wallTime() : m_clock;
}

void Rig::attach(Journey& journey) {
    m_journey = &journey;
    m_gameClock = &journey.drive().clock();
    journey.drive().session().phone().setPaymentServer(m_server.get());
}

bool Rig::fired() const {
    if (!interposer().struck())
        return false;
    // A refusal is known only once the game has tried to reach the server.
    const std::optional<Plan> plan = planFromEnvironment();
    return plan->way != Way::Refused || CGameData::Inst()->getReqStat() == kReqStatNetError;
}

void Rig::checkpoint() {
    if (!m_cutting && m_journey && fired())
        cut();
}

void Rig::finish() {
    checkpoint();
}

void Rig::cut() {
    m_cutting = true;
    const Plan plan = *planFromEnvironment();
    const std::vector<Step> record = readRecord(environment("FAULTS_RECORD"));
    if (plan.index > static_cast<int>(record.size()))
        verdict("the clean run made no request " + std::to_string(plan.index));
    const Step& failed = record[static_cast<std::size_t>(plan.index - 1)];
    // Every card line of the books before the request.
    Books earlier;
    for (std::size_t step = 0; step < static_cast<std::size_t>(plan.index); ++step)
        earlier.insert(record[step].before.begin(), record[step].before.end());
    Interposer& between = interposer();
    between.heal();
    const bool hostile = plan.way == Way::Mutated;
    if (!hostile) {
        if (std::string problem = shownProblem("after the failure", readBooks(m_serverFolder), failed.before, earlier);
            !problem.empty())
            verdict(problem);
    }
    const bool reached = reachTheTabs(*m_journey);
    if (hostile)
        verdict({});
    if (!reached)
        verdict("no tab could be reached by touches; on screen: " +
                hosts::compactJson(m_journey->drive().visibleNodes()));
    const Books books = readBooks(m_serverFolder);
    bool known = books == failed.before;
    for (std::size_t later = static_cast<std::size_t>(plan.index - 1); !known && later < record.size(); ++later)
        known = books == record[later].after;
    if (!known)
        verdict("after recovery the server's books are none that a clean run holds; against the books before the "
                "request:\n" +
                booksDifference(failed.before, books));
    verdict(shownProblem("after recovery", books, failed.before, earlier));
}

} // namespace faults
