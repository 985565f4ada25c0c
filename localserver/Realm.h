#pragma once

#include "localserver/Call.h"
#include "localserver/Db.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace localserver {

class Form;

// One game server: its own saves, its own players.
class Realm {
public:
    // `uidBase` keeps the uids of two realms apart.
    Realm(const std::string& path, std::int64_t uidBase, std::uint64_t seed, std::string offerSign);

    // The JSON reply to one request; the request's changes are kept exactly when its "rc" is 0.
    std::string answer(std::string_view methodName, const Form& form, std::int64_t now);

    // Credits a coin pack; false for an unknown player or pack.
    bool creditCoinPack(std::int64_t uid, int goodsIndex);
    bool hasPlayer(std::int64_t uid);

private:
    void createSchema();
    Json::Value run(std::string_view methodName, const Form& form, std::int64_t now);

    std::mutex m_mutex;
    Db m_db;
    std::int64_t m_uidBase;
    Random m_random;
    std::string m_offerSign;
};

} // namespace localserver
