/*
 * Answers the game requests of one realm, holding its lock for the whole request. run finds the
 * method, then in one transaction matches the session to a player, calls the method and saves the
 * player; a refusal or failure leaves by exception before the commit and becomes a reply with its
 * own "rc". creditCoinPack changes a player under the same lock, outside the requests. The
 * constructor prepares the tables and, in an empty save, the generated players.
 */
#include "localserver/Realm.h"

#include "localserver/Account.h"
#include "localserver/Cards.h"
#include "localserver/Gateway.h"
#include "localserver/JsonText.h"
#include "localserver/Methods.h"
#include "localserver/Npcs.h"
#include "localserver/Social.h"

#include <array>

namespace localserver {
namespace {

constexpr const char* kSessionEnded = "Your session has ended. Please log in again.";

// Coins of the play-money packs, by goods index 1 to 7.
constexpr std::array kCoinPacks{10, 60, 100, 310, 1050, 3200, 6500};

// The table holds digests, so the token has to go through sessionDigest before it can match. An
// empty token is turned away without a query.
std::optional<std::int64_t> sessionOwner(Db& db, const std::string& token) {
    if (token.empty()) {
        return std::nullopt;
    }
    Statement statement(db, "SELECT uid FROM sessions WHERE token = ?");
    statement.bind(1, std::string_view(sessionDigest(token)));
    if (!statement.step()) {
        return std::nullopt;
    }
    return statement.integer(0);
}

} // namespace

Realm::Realm(const std::string& path, std::int64_t uidBase, std::uint64_t seed, std::string offerSign)
    : m_db(path), m_uidBase(uidBase), m_random(seed), m_offerSign(std::move(offerSign)) {
    createSchema();
}

// Tables and generated players share one transaction. If half of the players were kept after a
// failure, the count below would no longer be 0 and the rest would not be made.
void Realm::createSchema() {
    Transaction transaction(m_db);
    Player::createTable(m_db);
    cards::createTables(m_db);
    social::createTables(m_db);
    m_db.exec("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, uid INTEGER NOT NULL)");
    m_db.exec("CREATE TABLE IF NOT EXISTS rooms (uid INTEGER NOT NULL, kind TEXT NOT NULL, floor INTEGER NOT NULL, "
              "room INTEGER NOT NULL, status INTEGER NOT NULL, PRIMARY KEY (uid, kind, floor, room))");
    m_db.exec("CREATE TABLE IF NOT EXISTS claims (uid INTEGER NOT NULL, what TEXT NOT NULL, PRIMARY KEY (uid, what))");
    m_db.exec("CREATE TABLE IF NOT EXISTS draw_notices (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, "
              "cid INTEGER NOT NULL, name TEXT NOT NULL)");
    // A save that already has players keeps them. Generating also draws from m_random, so with the
    // same seed a new save and a reopened one go on from different points of the sequence.
    if (m_db.scalar("SELECT COUNT(*) FROM players", 0) == 0) {
        npcs::generate(m_db, m_uidBase, m_random);
    }
    transaction.commit();
}

// run takes no lock itself, though it uses the database and the random engine that other threads
// may want.
std::string Realm::answer(std::string_view methodName, const Form& form, std::int64_t now) {
    const std::lock_guard lock(m_mutex);
    return compactJson(run(methodName, form, now));
}

Json::Value Realm::run(std::string_view methodName, const Form& form, std::int64_t now) {
    Json::Value reply(Json::objectValue);
    try {
        const Method* method = findMethod(methodName);
        if (!method) {
            refuse(kRcUnknownMethod, "The server does not know that request.");
        }
        Transaction transaction(m_db);
        std::optional<Player> player;
        if (method->needsSession) {
            // The token may come under either name; "session" wins when the form has it.
            const std::string& token = form.has("session") ? form.text("session") : form.text("sessionid");
            const std::optional<std::int64_t> owner = sessionOwner(m_db, token);
            if (!owner) {
                refuse(kRcSession, kSessionEnded);
            }
            const std::string& uid = form.text("uid");
            // The uid may be left out, but one that is sent must match as text: "010001" is not
            // taken for 10001.
            if (!uid.empty() && uid != std::to_string(*owner)) {
                refuse(kRcNotYours, "That account is not yours.");
            }
            player = Player::load(m_db, *owner);
            if (!player) {
                refuse(kRcSession, kSessionEnded);
            }
            // Done before the method runs, so that it spends from the stamina as of now.
            account::refreshStamina(*player, now);
        }
        // The call points at the local player, so what the method changes through it is what save
        // writes below. Methods that need no session get a null pointer.
        Call call{form, m_db, now, m_random, player ? &*player : nullptr, reply, m_uidBase, m_offerSign};
        method->run(call);
        if (player) {
            // The whole row is written, so a method must change its player through the call: an
            // SQL update of that row would be overwritten here.
            player->save(m_db);
            reply["user_info"] = account::userInfo(m_db, *player, now);
        }
        transaction.commit();
        // A method may set its own "rc" and still have its changes committed; only an exception
        // drops them.
        if (!reply.isMember("rc")) {
            reply["rc"] = 0;
        }
    } catch (const Refusal& refusal) {
        // Starting afresh removes whatever the method had put into the reply before it refused.
        reply = Json::Value(Json::objectValue);
        reply["rc"] = refusal.rc;
        reply["msg"] = refusal.message;
    } catch (const std::exception&) {
        // A failure of the saves, or a request that the rules did not foresee: nothing of it is kept.
        reply = Json::Value(Json::objectValue);
        reply["rc"] = kRcNotAccepted;
        reply["msg"] = "The server could not keep that change.";
    }
    reply["server_now"] = static_cast<Json::Int64>(now);
    return reply;
}

bool Realm::hasPlayer(std::int64_t uid) {
    const std::lock_guard lock(m_mutex);
    return m_db.scalar("SELECT COUNT(*) FROM players WHERE uid = ? AND generated = 0", 0, uid) > 0;
}

// Under the lock no request can be holding an older copy of the player and save it over the
// credit. An unknown or generated player gives false before anything is written.
bool Realm::creditCoinPack(std::int64_t uid, int goodsIndex) {
    if (goodsIndex < 1 || goodsIndex > static_cast<int>(kCoinPacks.size())) {
        return false;
    }
    const std::lock_guard lock(m_mutex);
    Transaction transaction(m_db);
    std::optional<Player> player = Player::load(m_db, uid);
    if (!player || player->generated) {
        return false;
    }
    // The first purchase brings twice the coins, as the coin list's banner promises while the offer stands.
    const int coins = kCoinPacks[static_cast<std::size_t>(goodsIndex - 1)] * (player->firstCharge ? 2 : 1);
    // Index 3 stands for 100 coins, or 200 while firstCharge is 1. The doubled figure counts in
    // both sums, and clearing the flag makes the next pack a plain one.
    player->coins += coins;
    player->bought += coins;
    player->firstCharge = 0;
    player->save(m_db);
    transaction.commit();
    return true;
}

} // namespace localserver
