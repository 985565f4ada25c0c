/*
 * Applies the rules for a player's stamina, purse and level to a Player in memory; storing the
 * result is left to the caller. Level is not kept but derived from the experience, and the maximum
 * stamina, cost and friend limits follow from it through the content tables. Stamina is worked out
 * on demand from a time stamp, so spending and reporting bring it up to date first. The last two
 * functions build the reply's view of a player and a new account.
 */
#include "localserver/Account.h"

#include "localserver/Call.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"

#include <algorithm>
#include <ctime>

namespace localserver::account {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerDay = 86400;
constexpr int kInviteCodeLength = 8;

int staminaSeconds() {
    return Content::get().common().staminaMinutes * kSecondsPerMinute;
}

Json::Value leaderCard(Db& db, const Player& player) {
    // Starts out as the answer for an empty first deck slot or a card that is gone: the key of
    // card 0 at level 0.
    Json::Value leader;
    leader["cid"] = cardKey(0);
    leader["lv"] = 0;
    const std::optional<OwnedCard> card = cards::find(db, player.uid, player.deckSlots()[0]);
    if (card) {
        leader["cid"] = cardKey(card->cid);
        leader["lv"] = card->level;
    }
    return leader;
}

// Writes the scrambled uid in base 23, lowest digit first, with the letters as digits. The
// multiplier shares no factor with 23, so uids less than 23^8 (about 78 billion) apart get
// different codes as long as the product fits 64 bits, up to a uid of about 6.9 billion. Uid 1
// gives 2654435761, whose remainder 11 is N, then 22, which is Z.
std::string inviteCode(std::int64_t uid) {
    // Letters that cannot be mistaken for digits; the code only has to be unique, not secret.
    static constexpr char kLetters[] = "ABCDEFGHJKMNPQRSTUVWXYZ";
    std::string code;
    std::uint64_t value = static_cast<std::uint64_t>(uid) * 2654435761U;
    for (int index = 0; index < kInviteCodeLength; ++index) {
        // sizeof counts the terminating zero too; without the -1 it could end up in a code.
        code += kLetters[value % (sizeof kLetters - 1)];
        value /= sizeof kLetters - 1;
    }
    return code;
}

} // namespace

int level(const Player& player) {
    return Content::get().playerLevelAt(static_cast<int>(player.exp));
}

int maxStamina(const Player& player) {
    return Content::get().playerLevel(level(player)).stamina;
}

int costLimit(const Player& player) {
    return Content::get().playerLevel(level(player)).cost;
}

int maxFriends(const Player& player) {
    return Content::get().playerLevel(level(player)).friends + player.friendSlots;
}

int dayNumber(std::int64_t now) {
    const std::time_t time = now;
    std::tm date{};
    localtime_r(&time, &date);
    // Adding the zone's offset makes the day turn at local midnight. At UTC+2, 22:00 UTC on the
    // first day is 79200 + 7200 = 86400 seconds, which is already day 1. The offset is the one in
    // force at that moment, summer time included.
    return static_cast<int>((now + date.tm_gmtoff) / kSecondsPerDay);
}

void refreshStamina(Player& player, std::int64_t now) {
    const int most = maxStamina(player);
    // A full bar gathers no time, so the count starts over from now. It also starts over when the
    // clock has gone back behind the stamp. Stamina above the maximum is left as it is.
    if (player.stamina >= most || now < player.staminaTime) {
        player.staminaTime = now;
        return;
    }
    const std::int64_t points = (now - player.staminaTime) / staminaSeconds();
    player.stamina = static_cast<int>(std::min<std::int64_t>(most, player.stamina + points));
    // Moves the stamp on by whole points only, so the started one is not lost. At 5 minutes a
    // point, 700 seconds give 2 points and move the stamp by 600; the other 100 count towards the
    // third.
    player.staminaTime = player.stamina >= most ? now : player.staminaTime + points * staminaSeconds();
}

void spendStamina(Player& player, int amount, std::int64_t now) {
    // Must come first, so that points recovered since the last call can be spent.
    refreshStamina(player, now);
    if (player.stamina < amount) {
        refuse(kRcTooLittle, "Not enough stamina.");
    }
    if (player.stamina >= maxStamina(player)) {
        player.staminaTime = now; // recovery starts with the first point spent
    }
    player.stamina -= amount;
}

void refillStamina(Player& player, std::int64_t now) {
    // max keeps stamina that is already above the bar instead of cutting it down.
    player.stamina = std::max(player.stamina, maxStamina(player));
    player.staminaTime = now;
}

void spendCoins(Player& player, std::int64_t amount) {
    // A negative amount is refused as well, since subtracting it would add coins.
    if (amount < 0 || player.coins < amount) {
        refuse(kRcTooLittle, "Not enough coins.");
    }
    player.coins -= amount;
    // The running total that the spend rewards are measured against; gold and friend points have
    // no such count.
    player.spent += amount;
}

void spendGold(Player& player, std::int64_t amount) {
    if (amount < 0 || player.gold < amount) {
        refuse(kRcTooLittle, "Not enough gold.");
    }
    player.gold -= amount;
}

void spendPoints(Player& player, std::int64_t amount) {
    if (amount < 0 || player.points < amount) {
        refuse(kRcTooLittle, "Not enough friend points.");
    }
    player.points -= amount;
}

void addPoints(Player& player, std::int64_t amount) {
    // What goes beyond the ceiling is lost, not refused.
    player.points = std::min<std::int64_t>(Content::get().common().maxPoints, player.points + amount);
}

int gainExp(Player& player, int amount, std::int64_t now) {
    const int before = level(player);
    const Content& content = Content::get();
    // Experience stops where the last level begins. The ceiling is an int, which also keeps the
    // sum within what level() can convert.
    const int ceiling = content.playerLevel(content.maxPlayerLevel()).exp;
    player.exp = std::min<std::int64_t>(ceiling, player.exp + amount);
    int coins = 0;
    // level() reads the experience just raised, so a jump over several levels pays for each: from
    // 3 to 5 it adds the coins of levels 4 and 5.
    for (int reached = before + 1; reached <= level(player); ++reached) {
        coins += content.playerLevel(reached).coins;
    }
    if (level(player) > before) {
        refillStamina(player, now); // a new level comes with a full stamina bar
    }
    player.coins += coins;
    return coins;
}

Json::Value userInfo(Db& db, const Player& player, std::int64_t now) {
    // Works on a copy: the reply shows the stamina as of now while the caller's player stays
    // untouched.
    Player current = player;
    refreshStamina(current, now);
    const Content& content = Content::get();
    const int lv = level(current);
    const int thisLevel = content.playerLevel(lv).exp;
    // At the last level there is no next one; using the same value makes the missing experience
    // come out as 0.
    const int nextLevel = lv < content.maxPlayerLevel() ? content.playerLevel(lv + 1).exp : thisLevel;
    Json::Value info;
    info["uid"] = std::to_string(current.uid);
    info["username"] = current.name;
    info["invite_code"] = current.inviteCode;
    info["first_charge"] = current.firstCharge != 0;
    info["gacha_pt"] = static_cast<Json::Int64>(current.points);
    info["coin"] = static_cast<Json::Int64>(current.coins);
    info["gold"] = static_cast<Json::Int64>(current.gold);
    info["country"] = current.country;
    info["stamina"] = current.stamina;
    info["max_stamina"] = maxStamina(current);
    // The moment the next point arrives, not the last update; a full bar gives now.
    info["stamina_upd_time"] =
        static_cast<Json::Int64>(current.stamina >= maxStamina(current) ? now : current.staminaTime + staminaSeconds());
    info["max_card_num"] = current.box;
    info["cost"] = costLimit(current);
    info["exp"] = static_cast<Json::Int64>(current.exp);
    // Experience counted from the level's start. If the level begins at 100, the next at 250 and
    // the player has 180, this is 80 and the missing part is 70.
    info["this_lv_now_exp"] = static_cast<Json::Int64>(current.exp - thisLevel);
    // What is still missing: the panel shows the level's span as the two together.
    info["next_lv_need_exp"] = static_cast<Json::Int64>(std::max<std::int64_t>(0, nextLevel - current.exp));
    info["lv"] = lv;
    info["leader_card"] = leaderCard(db, current);
    info["max_friend_num"] = maxFriends(current);
    info["free_draw_time"] = static_cast<Json::Int64>(current.freeDrawTime);
    info["newbie"] = current.newbie != 0;
    info["newbie_step"] = current.step;
    info["login_days"] = current.loginDays;
    info["total_logins"] = current.totalLogins;
    return info;
}

Player fresh(Db& db, std::int64_t uidBase, std::int64_t now) {
    const Tutorial& tutorial = Content::get().tutorial();
    Player player;
    // uidBase is the lowest number given out; after that each account goes one above the highest
    // stored.
    player.uid = std::max(uidBase, db.scalar("SELECT MAX(uid) FROM players", 0) + 1);
    // An account made for a login name of digits may already go by the text of this uid.
    while (db.scalar("SELECT COUNT(*) FROM players WHERE login = ?", 0, std::string_view(std::to_string(player.uid))) >
           0) {
        ++player.uid;
    }
    player.login = std::to_string(player.uid);
    // Derived from the uid, so it has to wait until the loop above has settled on one.
    player.inviteCode = inviteCode(player.uid);
    player.gold = tutorial.gold;
    player.coins = tutorial.coins;
    player.points = tutorial.points;
    player.box = tutorial.boxSlots;
    player.stamina = Content::get().playerLevel(1).stamina;
    player.staminaTime = now;
    player.setDeckSlots({});
    player.created = now;
    return player;
}

} // namespace localserver::account
