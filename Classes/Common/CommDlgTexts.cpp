/*
 * Finds the text for a server failure by the codes in its message, and exchanges the stored
 * account names when one particular code decides. The message is split into whole numbers, which
 * are compared with a fixed table in table order. The text lookup and the account check share that
 * search, so they agree on which code counts.
 */
#include "Common/CommDlg.h"

#include "engine/Log.h"
#include "engine/Settings.h"

#include <array>
#include <cctype>
#include <set>

namespace {
struct CodeText {
    std::string_view code;
    const char* key;
};

// Used by both the table and the account check, so the two cannot drift apart.
constexpr std::string_view kAccountSwapCode = "214";

// The first code of this list that the message carries decides its text.
constexpr std::array<CodeText, 29> kCodeTexts{{
    {"100", "Retry1"},
    {"101", "Retry2"},
    {"200", "Retry3"},
    {"201", "Retry4"},
    {"202", "Retry5"},
    {"203", "Retry6"},
    {"204", "Retry7"},
    {"205", "Retry8"},
    {"206", "Retry9"},
    {"207", "Retry10"},
    {"209", "Retry11"},
    {kAccountSwapCode, "该微博登录账号已存在或已被绑定,仍然使用快速登录数据"},
    {"250", "Retry12"},
    {"300", "Retry13"},
    {"301", "Retry14"},
    {"303", "Retry15"},
    {"400", "Retry16"},
    {"401", "Retry17"},
    {"402", "Retry18"},
    {"600", "Retry19"},
    {"601", "Retry20"},
    {"602", "Retry21"},
    {"603", "Retry22"},
    {"604", "Retry23"},
    {"605", "Retry24"},
    {"215", "Retry25"},
    {"216", "Retry26"},
    {"219", "Retry27"},
    {"251", "該帳號已被禁止登入遊戲"},
}};

/// The whole numbers that the message holds, so that 201 is not read out of the year 2015.
std::set<std::string_view, std::less<>> numbersIn(std::string_view message) {
    // The views point into the message and must not outlive it.
    std::set<std::string_view, std::less<>> numbers;
    std::size_t at = 0;
    while (at < message.size()) {
        // The cast matters: isdigit is undefined for negative values, which bytes of non-ASCII
        // text can be where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(message[at]))) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < message.size() && std::isdigit(static_cast<unsigned char>(message[at])))
            ++at;
        // From "201 at 2015" the set gets 201 and 2015, and 2015 matches no row.
        numbers.insert(message.substr(start, at - start));
    }
    return numbers;
}

const CodeText* firstCode(std::string_view message) {
    const auto numbers = numbersIn(message);
    // Table order wins over message order: "401, 100" gives the row of 100.
    for (const CodeText& entry : kCodeTexts)
        if (numbers.contains(entry.code))
            return &entry;
    return nullptr;
}

constexpr const char* kBoundPlatform = "qz";
} // namespace

const char* commDlgTextKey(std::string_view message) {
    const CodeText* entry = firstCode(message);
    return entry ? entry->key : nullptr;
}

bool commDlgSwapsAccount(std::string_view message) {
    const CodeText* entry = firstCode(message);
    // A message with both 100 and 214 is decided by 100 and swaps nothing.
    return entry && entry->code == kAccountSwapCode;
}

void CommDlg::swapStoredAccount() {
    engine::Settings& stored = engine::settings();
    // Both names are read before either is written, or one would be lost.
    const std::string loginName = stored.getString("loginName");
    const std::string bindName = stored.getString("bindName");
    stored.setString("loginName", bindName);
    stored.setString("bindName", loginName);
    stored.setString("platform", kBoundPlatform);
    stored.flush();
    LOG_DEBUG("GameData", "loginName:%s, bindName:%s, platform:%s",
              engine::masked(stored.getString("loginName")).c_str(),
              engine::masked(stored.getString("bindName")).c_str(), stored.getString("platform").c_str());
}
