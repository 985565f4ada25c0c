#pragma once

#include <string>

struct CLoginRewardInfo {
    int login_days = 0;
    int total_logins = 0;
    int id = 0;
    int prizeCoin = 0;
    int prizeGold = 0;
    int prizePoint = 0;
    int friendTimes = 0;
    int friendPoint = 0;
    int otherTimes = 0;
    int otherPoint = 0;
};

struct InviteReward {
    int fid = 0;  ///< The inviter.
    int coin = 0; ///< The coins for having been invited.
    int times = 0;
    std::string award; ///< For the player's own invitations: a number, as the server wrote it.
    bool hasAward = false;
    bool hasInviter = false;
};

/// The result of a gift code, or the announcement of a top card that someone drew.
struct ActiveCode {
    int cardId = 0;
    int level = 0;    ///< The prize level, 1 or more on success; of an announcement, its type.
    std::string name; ///< The prize card's name; of an announcement, the player's nickname.
    int coin = 0;
    int gold = 0;
    int rc = 0;
};

/// Values of `ActivityOffer::reward`; any other means that the goal is still ahead.
constexpr int kRewardClaimable = 0;
constexpr int kRewardClaimed = 1;

/// A prize for coins spent.
struct ActivityOffer {
    int id = 0;
    std::string desc; ///< May be a key of the language bag.
    int paidCoin = 0; ///< The coins required.
    int prizeCard = 0;
    int prizeCardNum = 0;
    std::string prizeDesc;
    int currCoin = 0; ///< The coins spent so far.
    int reward = 0;
};

/// A consumption or gift-pack activity.
struct Activityconsume : ActivityOffer {
    std::string startTime;
    std::string endTime;
};

struct CPropShop : ActivityOffer {};

struct PushInfo {
    std::string msg;
    int time = 0;
};

/// A login notice for the web view.
struct CWebInfo {
    int type = 0;
    std::string data;
    std::string title;
};
