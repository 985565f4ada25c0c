// Logging in, the login data and the configuration.
#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Dungeon.h"
#include "localserver/Gateway.h"
#include "localserver/Methods.h"
#include "localserver/Rewards.h"
#include "localserver/Veteran.h"

#include <array>

namespace localserver {
namespace {

// Each byte becomes two hex digits, so a token has 32 characters.
constexpr int kTokenBytes = 16;
constexpr std::array kSections{"card", "monster", "normal", "common", "card_level", "skill_level", "upgrade_skill"};

std::string newToken(Random& random) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int index = 0; index < kTokenBytes; ++index) {
        // Uses the low 8 bits of each draw and writes the high half first: 0xA7 becomes "a7".
        const auto byte = static_cast<unsigned>(random() & 0xFF);
        token += kHex[byte >> 4];
        token += kHex[byte & 0xF];
    }
    return token;
}

// An empty login keeps the one that account::fresh has set. The player is inserted before
// returning, so callers can use the uid in other tables at once.
Player createAccount(Call& call, const std::string& login, const std::string& platformAccount) {
    Player player = account::fresh(call.db, call.uidBase, call.now);
    if (!login.empty()) {
        player.login = login;
    }
    player.account = platformAccount;
    player.insert(call.db);
    return player;
}

// An unknown loginName is no error: it makes a new account on the spot.
void getSession(Call& call) {
    const std::string& login = call.form.text("loginName");
    std::optional<Player> player = Player::loadBy(call.db, "login", login);
    if (!player) {
        player = createAccount(call, login, {});
    }
    // Generated players can be found by their login like others, so without this check a client
    // could take one over.
    if (player->generated) {
        refuse(kRcNotYours, "That account is not yours.");
    }
    const std::string token = newToken(call.random);
    // Removing the old rows first leaves a player with one session at most; a new login replaces
    // the token of the one before.
    call.db.run("DELETE FROM sessions WHERE uid = ?", player->uid);
    // The table holds only the digest, while the token itself goes out in the reply. Whoever looks
    // up a session has to put the received token through sessionDigest first.
    call.db.run("INSERT INTO sessions (token, uid) VALUES (?, ?)", std::string_view(sessionDigest(token)), player->uid);
    call.reply["session"] = token;
    call.reply["loginName"] = player->login;
    call.reply["newbie"] = player->newbie != 0;
    call.reply["newbie_step"] = player->step;
}

// The platform's login hands over its account name; the game knows the player by the id it gets back.
void platformLogin(Call& call) {
    const std::string& name = call.form.text("sid");
    if (name.empty()) {
        refuse(kRcBadInput, "The platform login gave no account.");
    }
    std::optional<Player> player = Player::loadBy(call.db, "account", name);
    if (!player) {
        // The veteran is built on the first login under that name; later logins find the stored
        // account above and leave it as it was played.
        player = name == veteran::kAccount ? veteran::create(call) : createAccount(call, {}, name);
    }
    call.reply["data"]["ucid"] = static_cast<Json::Int64>(player->uid);
}

void sceneInit(Call& call) {
    Player& me = call.me();
    // Has to run before the reply is filled, because it sets the help counts that helpReward reads
    // below. It tells days apart by loginDay, so moving lastLogin afterwards does not disturb it.
    rewards::dailyLogin(call);
    me.lastLogin = call.now;
    call.reply["user_cards"] = cards::entries(call.db, me.uid);
    call.reply["user_deck"] = me.deckJson();
    call.reply["user_dungeon_info"] = dungeon::progress(call.db, me);
    // An explicit empty object, since a default Json::Value would be written as null.
    call.reply["invite_code_reward"]["info"] = Json::Value(Json::objectValue);
    call.reply["invite_code_reward"]["times"] = 0;
    call.reply["invite/d_award"] = "0";
    call.reply["login_award"] = "";
    call.reply["lend_info"] = "";
    call.reply["help_reward"] = rewards::helpReward(me);
}

// Passes on the text the client sent for each section it named. A section it did not send stays
// out of the map, so it can be told from one sent with an empty text.
void configGet(Call& call) {
    std::map<std::string, std::string> held;
    for (const char* section : kSections) {
        if (call.form.has(section)) {
            held[section] = call.form.text(section);
        }
    }
    Json::Value configurationReply = configuration(held, call.now);
    // Copies member by member instead of assigning the whole reply, so that fields already in
    // call.reply stay. The names are a copy of their own, which lets the values be moved out
    // during the loop.
    for (const std::string& name : configurationReply.getMemberNames()) {
        call.reply[name] = std::move(configurationReply[name]);
    }
    call.reply["help_reward"] = rewards::helpReward(call.me());
}

void languageVersionReply(Call& call) {
    call.reply["ver"] = languageVersion();
}

// Replaces the whole reply, so anything put into it earlier would be lost.
void languageReply(Call& call) {
    call.reply = languageBag();
}

void serverInfo(Call& call) {
    call.reply["app_url"] = "";
    for (const char* flag : {"qz_account", "qq_account", "sina_account", "fb_account"}) {
        call.reply[flag] = false;
    }
}

// An older credential that the game asks for but never uses.
void temporaryCredential(Call& call) {
    // Two independent values; neither is stored, so they cannot be looked up later.
    call.reply["oauth_token"] = newToken(call.random);
    call.reply["temp_sessionid"] = newToken(call.random);
}

void nothingToDo(Call&) {}

// The handlers entered with false do not use call.me(), while sceneInit and configGet do and keep
// the default. A new handler that reads the player belongs with those two.
constexpr std::array kMethods{
    Method{"User.getSession", getSession, false},
    Method{"Payment.ucLogin", platformLogin, false},
    Method{"Scene.init", sceneInit},
    Method{"Config.get", configGet},
    Method{"Config.langVer", languageVersionReply, false},
    Method{"Config.language", languageReply, false},
    Method{"info", serverInfo, false},
    Method{"language_version", languageReply, false},
    Method{"temporary_credential", temporaryCredential, false},
    // The older purchase-closing request has nothing left to close.
    Method{"main.get_config", nothingToDo, false},
};

} // namespace

// The array has static storage, so the span stays valid for as long as the program runs.
std::span<const Method> sessionMethods() {
    return kMethods;
}

} // namespace localserver
