/*
 * Starts the game behind the windowless driver, plays it by finding nodes in the driver's dump,
 * and judges the whole run when the journey ends. The constructor prepares the options, then the
 * failing servers or a server of its own, and opens the driver last, since the game must start
 * with all of them in place. While it runs, an observer collects the keys that had no text; the
 * destructor reports those and the missing assets as test failures. The observer and its set are
 * shared by the process, so journeys must run one after another.
 */
#include "tests/journeys/Journey.h"

#include "hosts/common/PhoneStandIn.h"
#include "hosts/common/Session.h"

#include "Data/CGameData.h"
#include "Data/Protocol/GameData.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace {
constexpr engine::Size kDesign{640, 960};
constexpr engine::Vec2 kEnterGame{320, 50};
constexpr double kLoadingSeconds = 2.5;
constexpr double kLoginSeconds = 3;
// Bounds readNotices, so a notice board that never closes cannot keep it looping.
constexpr int kMostNotices = 20;
/// What the game shares with a server of the journey's own; any texts will do.
constexpr const char* kOwnServerSalt = "journey-salt";
constexpr const char* kOwnServerOfferSign = "journey-offer";
/// The same as the drive program's, so that a journey meets the replies that it expects.
constexpr std::uint64_t kOwnServerSeed = 1;

/// Screens also pass texts through the lookup that are no keys: what they composed from looked-up texts, numbers, and
/// the names and titles that the servers send, which show as they stand. A key is one word without blanks; in Latin
/// letters it holds only letters, digits, "_" and "%".
bool looksLikeKey(const std::string& text) {
    // The bytes are taken as unsigned because std::isalnum and std::isdigit are undefined for
    // negative values, which bytes of UTF-8 text can be.
    const auto isAscii = [](unsigned char c) { return c < 0x80; };
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '%'; };
    if (text.empty() || text.find(' ') != std::string::npos ||
        std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); }))
        return false;
    // A single byte outside ASCII makes any text without blanks a key. Otherwise "title_hudong" is
    // one, while "8-1" is not because of its dash, and "123" was turned away above.
    return !std::ranges::all_of(text, isAscii) || std::ranges::all_of(text, isWordCharacter);
}

/// The keys that the run asked for while the bag had no text for them.
std::set<std::string>& missedKeys() {
    static std::set<std::string> keys;
    return keys;
}

std::set<std::string> textsFromTheServers() {
    const GameData& protocol = CGameData::Inst()->protocol();
    std::set<std::string> texts;
    for (const JsonReader realm : protocol.getRealms()["servers"].elements())
        texts.insert(realm["name"].asText());
    for (const JsonReader notice : protocol.getNoticeDic()["web"].elements())
        texts.insert(notice["title"].asText());
    return texts;
}
} // namespace

Journey::Journey(const std::string& account, engine::Size size) : Journey(account, size, {}) {}

Journey::Journey(const std::string& account, const std::string& dataDir) : Journey(account, {640, 960}, dataDir) {}

Journey::Journey(const std::string& account, const std::string& dataDir, std::int64_t clock)
    : Journey(account, {640, 960}, dataDir, clock) {}

Journey::Journey(const std::string& account, localserver::TurnDownRule turnDown)
    : Journey(account, {640, 960}, {}, kStart, std::move(turnDown)) {}

Journey::Journey(const std::string& account, engine::Size size, const std::string& dataDir, std::int64_t clock,
                 localserver::TurnDownRule turnDown)
    : m_size(size) {
    hosts::HostOptions options;
    // Without a folder from the test, the run lives in the journey's own temporary one and starts
    // with no earlier data.
    options.dataDir = dataDir.empty() ? m_data.path() : dataDir;
    options.account = account;
    options.size = size;
    options.clock = clock;
    // The set outlives each journey, so keys from an earlier one in this process would otherwise
    // be blamed on this one.
    missedKeys().clear();
    // Installed before the driver opens, so that keys missed during the start are recorded too.
    // The key is copied, as the view need not outlast the call.
    GameData::missingTextObserver = [](std::string_view key) { missedKeys().emplace(key); };
    if (turnDown && faults::active())
        throw std::logic_error("a journey against a server of its own cannot run behind the failing servers");
    if (faults::active())
        m_faults = std::make_unique<faults::Rig>(options, clock);
    std::string error;
    if (turnDown) {
        m_server = localserver::LocalServer::start({.dataDir = options.dataDir + "/localserver",
                                                    .port = 0,
                                                    .salt = kOwnServerSalt,
                                                    .offerSign = kOwnServerOfferSign,
                                                    .clock =
                                                        [this, clock] {
                                                            // The pointer is loaded once, so the check and the
                                                            // use see the same value. Until the driver has
                                                            // opened there is no game clock, and requests get
                                                            // the starting time.
                                                            const engine::VirtualClock* game = m_gameClock;
                                                            return game ? game->wallTime() : clock;
                                                        },
                                                    .seed = kOwnServerSeed,
                                                    .turnDown = std::move(turnDown)},
                                                   error);
        if (!m_server)
            throw std::runtime_error(error);
        // The address is taken from the running server, as port 0 names no fixed one.
        options.configServer = m_server->url();
        // Set before the game opens, replacing values already in the environment, so that both
        // sides share the same texts.
        setenv("STONEGENERALS_SALT", kOwnServerSalt, 1);
        setenv("STONEGENERALS_OFFER_SIGN", kOwnServerOfferSign, 1);
    }
    m_driver = hosts::Driver::open({options, SG_ASSET_DIR}, error);
    if (!m_driver)
        throw std::runtime_error(error);
    // From here on the server's time follows the game's, including the jumps that waiting makes.
    m_gameClock = &m_driver->clock();
    if (m_server)
        m_driver->session().phone().setPaymentServer(m_server.get());
    if (m_faults)
        m_faults->attach(*this);
}

Journey::~Journey() {
    // The failing servers are finished before the run is judged. The game still exists in this
    // body, since members are destroyed after it.
    if (m_faults)
        m_faults->finish();
    for (const std::string& asset : engine::files().missingAssets())
        ADD_FAILURE() << "the run missed the asset " << asset;
    GameData::missingTextObserver = nullptr;
    const std::set<std::string> fromTheServers = textsFromTheServers();
    // What was asked for before the server's bag came is judged by that bag.
    const JsonReader bag = CGameData::Inst()->protocol().getLanguageBagDic();
    for (const std::string& key : missedKeys()) {
        // A missed key counts only if it has the form of a key, is no realm name or notice title,
        // and is still empty in the final bag.
        if (looksLikeKey(key) && !fromTheServers.contains(key) && bag[key].asView().empty())
            ADD_FAILURE() << "the run asked for the key " << key << ", which the language bag lacks";
    }
}

std::optional<engine::Vec2> Journey::find(const std::string& textOrImage) {
    // Kept in a variable because the loop refers into it; the dump would otherwise be gone while
    // its nodes are read.
    const Json::Value seen = dump();
    // Text and picture must match exactly, and the first match in the dump's order wins, so a
    // repeated button means its first one.
    for (const Json::Value& node : seen["nodes"])
        if (node["text"].asString() == textOrImage || node["image"].asString() == textOrImage)
            return engine::Vec2{node["x"].asFloat(), node["y"].asFloat()};
    return std::nullopt;
}

bool Journey::tap(const std::string& textOrImage) {
    const std::optional<engine::Vec2> at = find(textOrImage);
    // The position goes to the driver as it is, without surfacePoint, because the dump already
    // gives it in surface coordinates.
    if (at)
        m_driver->tap(*at);
    return at.has_value();
}

std::optional<std::string> Journey::webView() {
    const Json::Value view = dump()["webView"];
    return view.isString() ? std::optional(view.asString()) : std::nullopt;
}

void Journey::tapDesign(engine::Vec2 point) {
    // Taken here because this tap does not go through dump, which makes the checkpoint for the
    // others.
    step();
    m_driver->tap(surfacePoint(point));
}

engine::Vec2 Journey::surfacePoint(engine::Vec2 designPoint) const {
    // The smaller ratio makes the whole design fit, and the space left over is split evenly. On
    // 1280 x 2000 the scale is 2 and the margins are 0 and 40, so (320, 50) lands on (640, 140).
    const float scale = std::min(m_size.width / kDesign.width, m_size.height / kDesign.height);
    const engine::Vec2 margin{(m_size.width - kDesign.width * scale) / 2, (m_size.height - kDesign.height * scale) / 2};
    return margin + designPoint * scale;
}

void Journey::enterGame() {
    wait(1);
    tapDesign(kEnterGame);
    wait(kLoadingSeconds);
}

void Journey::logIn() {
    // Fails the test when no login button shows, so a launch that logs in by itself must skip this
    // step.
    ASSERT_TRUE(tap("noaccountlogin.png"));
    wait(kLoginSeconds);
}

int Journey::readNotices() {
    int shown = 0;
    // The board is looked for again after each OK, as another notice may follow. A result of 20
    // can mean that the limit was reached.
    while (shows("noticeBoard.png") && shown < kMostNotices) {
        ++shown;
        tap("fr_button.png");
        wait(0.5);
    }
    return shown;
}

void Journey::reachMainScreen() {
    enterGame();
    logIn();
    readNotices();
}

bool aLoggedFolderHolds(const std::string& text, const std::vector<std::string>& more) {
    std::vector<std::string> folders = more;
    folders.push_back(SG_ASSET_DIR);
    folders.push_back(std::filesystem::temp_directory_path().string());
    return std::ranges::any_of(folders,
                               [&text](const std::string& folder) { return folder.find(text) != std::string::npos; });
}

std::string accountNoFolderHolds(const std::string& name, const std::vector<std::string>& more) {
    std::string account = name;
    // The number goes after the original name, not after the last try: if "player" and "player2"
    // are both held, the next is "player3".
    for (int number = 2; aLoggedFolderHolds(account, more); ++number)
        account = name + std::to_string(number);
    return account;
}
